// An action that lasts a settable number of seconds (1.0 unless given): delays and the interpolating
// actions that move, size, turn, recolour and fade a layer.
#pragma once

#include "KIV_Action.h"

namespace Kiv {

class IntervalAction : public Action {
public:
    double GetDurationTime() override { return duration; }
    // Only while stopped; never negative.
    void SetDuration(double seconds);

protected:
    explicit IntervalAction(double seconds) : duration(seconds) {}

private:
    double duration;
};

}  // namespace Kiv
