// An action of duration 0 that performs one step when its progress is exactly 1.0: a cancelling update at
// 0.0 leaves it without effect. In a parallel action it is updated at 1.0 on every later frame too, so a
// step with a one-time effect drops its payload once done.
#pragma once

#include "KIV_Action.h"

namespace Kiv {

class InstantAction : public Action {
public:
    double GetDurationTime() override { return 0.0; }

protected:
    InstantAction() = default;
    virtual void Perform() = 0;

private:
    void Update(double progress) final {
        if (progress == 1.0) Perform();
    }
};

}  // namespace Kiv
