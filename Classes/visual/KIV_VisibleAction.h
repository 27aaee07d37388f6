// Shows or hides a layer when its time comes (again at every final update; repeats are harmless).
#pragma once

#include "KIV_LayerInstantAction.h"

namespace Kiv {

class VisibleAction : public LayerInstantAction {
public:
    VisibleAction(Layer* layer, bool value) : LayerInstantAction(layer), visible(value) {}

protected:
    void Perform() override;

private:
    bool visible;
};

}  // namespace Kiv
