// The common part of the instant actions that set one thing on a layer: the target, required at
// construction and held weakly (once it is destroyed the action does nothing).
#pragma once

#include "KIV_InstantAction.h"
#include "KIV_Layer.h"

namespace Kiv {

class LayerInstantAction : public InstantAction {
public:
    void Cleanup() override;

protected:
    // The layer is required.
    explicit LayerInstantAction(Layer* layer);
    // The target, or null once it is gone.
    Ptr<Layer> GetTarget() const;

private:
    Ptr<WeakRef<Layer>> target;
};

}  // namespace Kiv
