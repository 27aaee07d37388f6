/*
 * Blends the four bounds values linearly. FirstHit stores the starting bounds once, and Update
 * computes from them rather than from the current bounds, so steps do not accumulate.
 */
#include "KIV_MoveSizeToAction.h"

namespace Kiv {

// Here target holds left, top, width and height; it hides the base class's member of that name,
// and the layer comes from GetTarget.
MoveSizeToAction::MoveSizeToAction(Layer* layer, double left, double top, double width, double height,
                                   double seconds)
    : LayerIntervalAction(layer, seconds), target{left, top, width, height} {}

MoveSizeToAction::MoveSizeToAction(Layer* layer, Rect* bounds, double seconds)
    : MoveSizeToAction(layer, bounds->GetX(), bounds->GetY(), bounds->GetWidth(), bounds->GetHeight(),
                       seconds) {}

MoveSizeToAction::MoveSizeToAction(Layer* layer, double seconds)
    : MoveSizeToAction(layer, layer->GetLeft(), layer->GetTop(), layer->GetWidth(), layer->GetHeight(),
                       seconds) {}

void MoveSizeToAction::FirstHit() {
    Ptr<Layer> layer = GetTarget();
    if (!layer) return;
    start[0] = layer->GetLeft();
    start[1] = layer->GetTop();
    start[2] = layer->GetWidth();
    start[3] = layer->GetHeight();
}

void MoveSizeToAction::Update(double progress) {
    Ptr<Layer> layer = GetTarget();
    if (!layer) return;
    double v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = start[i] + (target[i] - start[i]) * progress;
    layer->SetBounds(v[0], v[1], v[2], v[3]);
}

}  // namespace Kiv
