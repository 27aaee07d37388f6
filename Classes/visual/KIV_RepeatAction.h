// Runs its child a number of times in a row. Every cycle replays from the start values the child captured
// in the first one; a count of 100000 animates until stopped.
#pragma once

#include "KIV_EffectAction.h"

namespace Kiv {

class RepeatAction : public EffectAction {
public:
    RepeatAction(Action* action, int repeatCount) : EffectAction(action), count(repeatCount) {}

    // The child's duration times the count, fixed at Begin.
    double GetDurationTime() override { return duration; }
    void Begin(FrameworkObject* owner, int flags, bool registerAction) override;
    int GetCount() const { return count; }

protected:
    void Update(double progress) override;

private:
    int count;
    double duration = 0.0;
};

}  // namespace Kiv
