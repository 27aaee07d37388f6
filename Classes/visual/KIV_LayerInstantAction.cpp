/*
 * Turns the weak reference back into a layer on each request, and gives null after Cleanup as
 * well.
 */
#include "KIV_LayerInstantAction.h"

namespace Kiv {

LayerInstantAction::LayerInstantAction(Layer* layer) {
    KIV_ASSERT(layer != nullptr);
    target = new WeakRef<Layer>(layer);
}

Ptr<Layer> LayerInstantAction::GetTarget() const {
    return target ? target->GetObject() : nullptr;
}

void LayerInstantAction::Cleanup() {
    InstantAction::Cleanup();
    target = nullptr;
}

}  // namespace Kiv
