/*
 * Interpolates between the corner stored by FirstHit and the target, leaving the layer's size
 * alone.
 */
#include "KIV_MoveToAction.h"

namespace Kiv {

MoveToAction::MoveToAction(Layer* layer, double left, double top, double seconds)
    : LayerIntervalAction(layer, seconds), targetLeft(left), targetTop(top) {}

// Reads the layer during construction, so it must not be null.
MoveToAction::MoveToAction(Layer* layer, double seconds)
    : MoveToAction(layer, layer->GetLeft(), layer->GetTop(), seconds) {}

void MoveToAction::FirstHit() {
    Ptr<Layer> layer = GetTarget();
    if (!layer) return;
    startLeft = layer->GetLeft();
    startTop = layer->GetTop();
}

void MoveToAction::Update(double progress) {
    Ptr<Layer> layer = GetTarget();
    if (!layer) return;
    // With left going from 10 to 50, progress 0.5 gives 30.
    layer->SetLocation(startLeft + (targetLeft - startLeft) * progress,
                       startTop + (targetTop - startTop) * progress);
}

}  // namespace Kiv
