/*
 * Creates a new engine-backed object for each kind of drawing layer, so callers work with the
 * abstract layer types alone. The window keeps no reference to what it hands out.
 */
#include "KIV_PDDrawingWindowImpl.h"

#include "KIV_PDClippingLayerImpl.h"
#include "KIV_PDImageLayerImpl.h"
#include "KIV_PDPainterLayerImpl.h"
#include "KIV_PDSheetLayerImpl.h"
#include "KIV_PDVorraParticlesLayerImpl.h"

namespace Kiv {

PDImageLayer* PDDrawingWindowImpl::CreateImageLayer() {
    return new PDImageLayerImpl();
}

PDSpriteSheet* PDDrawingWindowImpl::CreateSheetLayer() {
    return new PDSheetLayerImpl();
}

PDLayer* PDDrawingWindowImpl::CreateClippingLayer() {
    return new PDClippingLayerImpl();
}

PDPainterLayer* PDDrawingWindowImpl::CreatePainterLayer() {
    return new PDPainterLayerImpl();
}

PDVorraParticlesLayer* PDDrawingWindowImpl::CreateVorraParticlesLayer() {
    return new PDVorraParticlesLayerImpl();
}

}  // namespace Kiv
