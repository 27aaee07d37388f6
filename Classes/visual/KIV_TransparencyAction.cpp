/*
 * Fades a layer by interpolating linearly from one transparency to the other.
 */
#include "KIV_TransparencyAction.h"

namespace Kiv {

TransparencyAction::TransparencyAction(Layer* layer, int fromValue, int toValue, double seconds)
    : LayerIntervalAction(layer, seconds), from(fromValue), to(toValue) {
    KIV_ASSERT(from >= 0 && from <= 255);
    KIV_ASSERT(to >= 0 && to <= 255);
}

// Truncated toward zero: half-way from 255 to 0 is 127.
void TransparencyAction::Update(double progress) {
    // The target may be gone by now; the fade then has no effect.
    Ptr<Layer> layer = GetTarget();
    if (!layer) return;
    layer->SetTransparency(static_cast<int>(from + (to - from) * progress));
}

}  // namespace Kiv
