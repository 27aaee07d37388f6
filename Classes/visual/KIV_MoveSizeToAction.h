// Moves and resizes a layer to target bounds, from its bounds at the first update. Used to animate children
// into the places a re-layout gave them.
#pragma once

#include "KIV_LayerIntervalAction.h"
#include "KIV_Rect.h"

namespace Kiv {

class MoveSizeToAction : public LayerIntervalAction {
public:
    MoveSizeToAction(Layer* layer, double left, double top, double width, double height, double seconds);
    // bounds is required.
    MoveSizeToAction(Layer* layer, Rect* bounds, double seconds);
    // The target is the layer's bounds now.
    MoveSizeToAction(Layer* layer, double seconds);

protected:
    void FirstHit() override;
    void Update(double progress) override;

private:
    double target[4];
    double start[4] = {0.0, 0.0, 0.0, 0.0};
};

}  // namespace Kiv
