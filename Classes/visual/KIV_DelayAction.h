// An action that changes nothing: it occupies its time in a sequence.
#pragma once

#include "KIV_IntervalAction.h"

namespace Kiv {

class DelayAction : public IntervalAction {
public:
    explicit DelayAction(double seconds) : IntervalAction(seconds) {}

protected:
    void Update(double) override {}
};

}  // namespace Kiv
