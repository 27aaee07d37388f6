// The image backend: an engine sprite node that stretches the image's rectangle of its texture over the
// layer's whole box, faded by the layer's effective transparency. Child backends draw above the picture,
// since a node draws its own content before its children.
#pragma once

#include "KIV_PDImageLayer.h"
#include "KIV_PDLayerImpl.h"
#include "vorra/SpriteNode.h"

namespace Kiv {

class PDImageLayerImpl : public PDLayerImpl, public PDImageLayer {
public:
    PDImageLayerImpl();

    void SetImage(Image* image) override;
    // The engine samples the nearest texel, so edges never blend with their outside.
    void SetEdgeInterpolation(bool) override {}

    Image* GetImage() const { return image; }

private:
    vorra::SpriteNode* sprite;
    Ptr<Image> image;
};

}  // namespace Kiv
