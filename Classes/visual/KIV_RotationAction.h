// Turns a layer between two given angles (radians, clockwise on screen), about its centre or so that a
// point of the layer stays on a point of the parent.
#pragma once

#include "KIV_LayerIntervalAction.h"

namespace Kiv {

class RotationAction : public LayerIntervalAction {
public:
    RotationAction(Layer* layer, double from, double to, double seconds);
    // At every update the layer's local point (px, py), turned by the angle, lands on (x, y) of the parent.
    RotationAction(Layer* layer, double from, double to, double x, double y, double px, double py,
                   double seconds);

protected:
    void Update(double progress) override;

private:
    double from;
    double to;
    bool pivoted = false;
    double pivot[4] = {0.0, 0.0, 0.0, 0.0};  // x, y, px, py
};

}  // namespace Kiv
