// Switches a layer's resizing mode when its time comes; ends the deferred work of an animated re-layout.
#pragma once

#include "KIV_LayerInstantAction.h"

namespace Kiv {

class ResizingModeAction : public LayerInstantAction {
public:
    ResizingModeAction(Layer* layer, bool value) : LayerInstantAction(layer), on(value) {}

protected:
    void Perform() override;

private:
    bool on;
};

}  // namespace Kiv
