// The common part of the actions that change one property of a layer over time: the target, held weakly
// (once it is destroyed the updates do nothing and the action still ends normally), and the starts that
// make the target its own owner.
#pragma once

#include "KIV_IntervalAction.h"
#include "KIV_Layer.h"

namespace Kiv {

class LayerIntervalAction : public IntervalAction {
public:
    using Action::Start;
    // Begins with the target as owner (ACTIVITY_PAUSE_WHEN_INACTIVE unless given); the target must exist.
    void Start();
    void Start(int flags);
    void Cleanup() override;

protected:
    // The layer is required.
    LayerIntervalAction(Layer* layer, double seconds);
    // The target, or null once it is gone.
    Ptr<Layer> GetTarget() const;

private:
    Ptr<WeakRef<Layer>> target;
};

}  // namespace Kiv
