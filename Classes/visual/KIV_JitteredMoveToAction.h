// A move that overshoots its target several times with shrinking amplitude, alternately beyond the target
// and short of it, at one constant speed along the whole path; it ends exactly on the target bounds.
#pragma once

#include "KIV_LayerIntervalAction.h"

namespace Kiv {

class JitteredMoveToAction : public LayerIntervalAction {
public:
    // amplitude (pixels) and count at least 0; a target width or height of -1.0 keeps the start value.
    JitteredMoveToAction(Layer* layer, double left, double top, double width, double height, double amplitude,
                         int count, double seconds);
    JitteredMoveToAction(Layer* layer, double left, double top, double amplitude, int count, double seconds);
    // The target is where the layer is now.
    JitteredMoveToAction(Layer* layer, double amplitude, int count, double seconds);

protected:
    void FirstHit() override;
    void Update(double progress) override;

private:
    void SetAlongLine(Layer* layer, double k);
    void SetOvershoot(Layer* layer, double beyond);

    double start[4] = {0.0, 0.0, 0.0, 0.0};
    double target[4];                      // as given: -1.0 width or height keeps the start value
    double end[4] = {0.0, 0.0, 0.0, 0.0};  // the target resolved at the first update
    double jitterAmplitude;
    int jitterCount;
    double distance = 0.0;
    double pathLength = 0.0;
};

}  // namespace Kiv
