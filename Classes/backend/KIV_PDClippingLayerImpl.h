// The clipping backend: a node that limits what its subtree draws to its box on the screen.
#pragma once

#include "KIV_PDLayerImpl.h"

namespace Kiv {

class PDClippingLayerImpl : public PDLayerImpl {
public:
    PDClippingLayerImpl() : PDLayerImpl(std::make_unique<vorra::Node>()) { GetNode()->SetClipChildren(true); }
};

}  // namespace Kiv
