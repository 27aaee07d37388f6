// A call of a delegator after a delay of its owner's scaled time, made once; started at creation: a short
// deferral (ActivityManager::DelayCall and its variants).
#pragma once

#include "KIV_TimedActivity.h"

namespace Kiv {

class DelayCall : public TimedActivity {
public:
    // The delegator is required; parameters may be null.
    DelayCall(Delegator* delegator, Array<Object*>* parameters, double delay, int flags);

    double GetDelay() const { return GetTimerInterval(); }
    using TimedActivity::GetParameters;

    // Finishing a running call performs it now.
    void Finish() override;

protected:
    void RegisterActivity() override;
    void UnregisterActivity() override;
    void HandleTick() override;
};

}  // namespace Kiv
