// The rectangle backend: an engine rectangle node in the layer's colour, its alpha multiplied by the
// layer's effective transparency.
#pragma once

#include "KIV_PDLayerImpl.h"
#include "KIV_PDRectLayer.h"
#include "vorra/RectNode.h"

namespace Kiv {

class PDRectLayerImpl : public PDLayerImpl, public PDRectLayer {
public:
    PDRectLayerImpl();

    void SetColor(Color* color) override;

private:
    vorra::RectNode* rect;
};

}  // namespace Kiv
