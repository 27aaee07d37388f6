/*
 * Passes the layer's colour to its rectangle node, each channel clamped to 0..255 first, since a
 * bare cast would wrap 256 to 0. The colour must not be null.
 */
#include "KIV_PDRectLayerImpl.h"

#include "KIV_Assert.h"

namespace Kiv {

namespace {

std::uint8_t Channel(int value) {
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

}  // namespace

PDRectLayerImpl::PDRectLayerImpl()
    : PDLayerImpl(std::make_unique<vorra::RectNode>()), rect(static_cast<vorra::RectNode*>(GetNode())) {}

void PDRectLayerImpl::SetColor(Color* color) {
    KIV_ASSERT(color != nullptr);
    rect->SetColor(Channel(color->GetR()), Channel(color->GetG()), Channel(color->GetB()),
                   Channel(color->GetA()));
}

}  // namespace Kiv
