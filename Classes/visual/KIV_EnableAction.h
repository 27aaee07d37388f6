// Enables or disables a layer when its time comes (again at every final update; repeats are harmless).
#pragma once

#include "KIV_LayerInstantAction.h"

namespace Kiv {

class EnableAction : public LayerInstantAction {
public:
    EnableAction(Layer* layer, bool value) : LayerInstantAction(layer), enabled(value) {}

protected:
    void Perform() override;

private:
    bool enabled;
};

}  // namespace Kiv
