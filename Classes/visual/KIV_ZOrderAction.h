// Moves a layer to another z-order among its siblings when its time comes.
#pragma once

#include "KIV_LayerInstantAction.h"

namespace Kiv {

class ZOrderAction : public LayerInstantAction {
public:
    ZOrderAction(Layer* layer, int value) : LayerInstantAction(layer), zOrder(value) {}

protected:
    void Perform() override;

private:
    int zOrder;
};

}  // namespace Kiv
