// Takes a layer out of its parent, or out of its window when it is a top-level layer, when its time comes:
// the last step of an animation that removes what it showed.
#pragma once

#include "KIV_LayerInstantAction.h"

namespace Kiv {

class RemoveParentAction : public LayerInstantAction {
public:
    explicit RemoveParentAction(Layer* layer) : LayerInstantAction(layer) {}

protected:
    void Perform() override;
};

}  // namespace Kiv
