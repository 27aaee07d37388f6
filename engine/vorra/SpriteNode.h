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
    void SetTexture(TexturePtr newTexture, float x = 0, float y = 0, float width = 0, float height = 0);
    void SetTexture(const TextureRegion& region) {
        SetTexture(region.texture, region.x, region.y, region.w, region.h);
    }
    const TexturePtr& GetTexture() const { return texture; }
    void SetFit(Fit newFit) { fit = newFit; }
    void SetBlend(Blend newBlend) { blend = newBlend; }

    void DrawContent(DrawList& out, const Affine& toFrame) override;

private:
    TexturePtr texture;
    float rx = 0, ry = 0, rw = 0, rh = 0;
    Fit fit = Fit::Stretch;
    Blend blend = Blend::Normal;
};

}  // namespace vorra
