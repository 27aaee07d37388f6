// A node that shows a rectangle of a texture: the image, sheet-item and text backends' node. Tint and
// opacity go into the vertex colours.
#pragma once

#include "vorra/Node.h"
#include "vorra/Texture.h"

namespace vorra {

class SpriteNode : public Node {
public:
    enum class Fit {
        Stretch,  // fills the node's box
        Natural,  // unscaled at the box's top-left (text: stretching would hide measuring faults)
    };

    // The rectangle is in texture pixels; a width or height of 0 takes the whole texture.
    void SetTexture(TexturePtr texture, float x = 0, float y = 0, float w = 0, float h = 0);
    void SetTexture(const TextureRegion& region) {
        SetTexture(region.texture, region.x, region.y, region.w, region.h);
    }
    const TexturePtr& GetTexture() const { return texture_; }
    void SetFit(Fit fit) { fit_ = fit; }
    void SetBlend(Blend blend) { blend_ = blend; }

    void DrawContent(DrawList& out, const Affine& toFrame) override;

private:
    TexturePtr texture_;
    float rx_ = 0, ry_ = 0, rw_ = 0, rh_ = 0;
    Fit fit_ = Fit::Stretch;
    Blend blend_ = Blend::Normal;
};

}  // namespace vorra
