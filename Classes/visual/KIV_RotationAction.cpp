/*
 * Moves linearly from one angle to the other and sets the result on the target at each update;
 * without a target it does nothing.
 */
#include "KIV_RotationAction.h"

#include "KIV_Placement.h"

namespace Kiv {

RotationAction::RotationAction(Layer* layer, double fromAngle, double toAngle, double seconds)
    : LayerIntervalAction(layer, seconds), from(fromAngle), to(toAngle) {}

RotationAction::RotationAction(Layer* layer, double fromAngle, double toAngle, double x, double y, double px,
                               double py, double seconds)
    : LayerIntervalAction(layer, seconds), from(fromAngle), to(toAngle), pivoted(true), pivot{x, y, px, py} {}

void RotationAction::Update(double progress) {
    Ptr<Layer> layer = GetTarget();
    if (!layer) return;
    // From 1 to 3, progress 0.25 gives 1.5; a smaller end angle turns the other way.
    double angle = from + (to - from) * progress;
    if (pivoted) {
        Placement::SetRotation(layer, angle, pivot[0], pivot[1], pivot[2], pivot[3]);
    } else {
        layer->SetRotation(angle);
    }
}

}  // namespace Kiv
