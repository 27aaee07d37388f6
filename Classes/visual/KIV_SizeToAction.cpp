/*
 * Interpolates a layer's width and height from the size FirstHit records to a target, holding the
 * centre in place.
 */
#include "KIV_SizeToAction.h"

namespace Kiv {

SizeToAction::SizeToAction(Layer* layer, double width, double height, double seconds)
    : LayerIntervalAction(layer, seconds), targetWidth(width), targetHeight(height) {}

SizeToAction::SizeToAction(Layer* layer, double sizeScale, double seconds)
    : LayerIntervalAction(layer, seconds), targetWidth(0.0), targetHeight(0.0), scale(sizeScale) {}

SizeToAction::SizeToAction(Layer* layer, double seconds)
    : SizeToAction(layer, layer->GetWidth(), layer->GetHeight(), seconds) {}

void SizeToAction::FirstHit() {
    Ptr<Layer> layer = GetTarget();
    if (!layer) return;
    startWidth = layer->GetWidth();
    startHeight = layer->GetHeight();
    // Below 0 the target came from the constructor; otherwise a scale of 1.5 turns a width of 100
    // into 150.
    if (scale < 0) return;
    targetWidth = startWidth * scale;
    targetHeight = startHeight * scale;
}

void SizeToAction::Update(double progress) {
    Ptr<Layer> layer = GetTarget();
    if (!layer) return;
    double w = startWidth + (targetWidth - startWidth) * progress;
    double h = startHeight + (targetHeight - startHeight) * progress;
    // Left 10 and width 100 put the centre at 60; growing to 150 gives left -15, and the centre
    // stays at 60.
    double left = layer->GetLeft() + layer->GetWidth() * 0.5 - w * 0.5;
    double top = layer->GetTop() + layer->GetHeight() * 0.5 - h * 0.5;
    layer->SetBounds(left, top, w, h);
}

}  // namespace Kiv
