// Moves a layer's top-left corner in a straight line to a target, from wherever it is at the first update.
#pragma once

#include "KIV_LayerIntervalAction.h"

namespace Kiv {

class MoveToAction : public LayerIntervalAction {
public:
    MoveToAction(Layer* layer, double left, double top, double seconds);
    // The target is where the layer is now: move it away afterwards and this brings it back.
    MoveToAction(Layer* layer, double seconds);

protected:
    void FirstHit() override;
    void Update(double progress) override;

private:
    double targetLeft;
    double targetTop;
    double startLeft = 0.0;
    double startTop = 0.0;
};

}  // namespace Kiv
