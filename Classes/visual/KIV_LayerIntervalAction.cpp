/*
 * Keeps the layer behind a weak reference, which both Start forms resolve so that Begin gets the
 * layer as owner.
 */
#include "KIV_LayerIntervalAction.h"

namespace Kiv {

LayerIntervalAction::LayerIntervalAction(Layer* layer, double seconds)
    : IntervalAction(seconds), target(new WeakRef<Layer>(layer)) {}

void LayerIntervalAction::Start() {
    Start(ACTIVITY_PAUSE_WHEN_INACTIVE);
}

void LayerIntervalAction::Start(int flags) {
    Begin(GetTarget(), flags, true);
}

// Also null after Cleanup, which drops the reference itself.
Ptr<Layer> LayerIntervalAction::GetTarget() const {
    return target ? target->GetObject() : nullptr;
}

void LayerIntervalAction::Cleanup() {
    IntervalAction::Cleanup();
    target = nullptr;
}

}  // namespace Kiv
