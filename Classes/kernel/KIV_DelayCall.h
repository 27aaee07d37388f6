// A call of a delegator after a delay of its owner's scaled time, made once; started at creation: a short
// deferral (ActivityManager::DelayCall and its variants).
#pragma once

#include "KIV_Array.h"
#include "KIV_Delegator.h"
#include "KIV_TimedActivity.h"

namespace Kiv {

class DelayCall : public TimedActivity {
public:
    // The delegator is required; parameters may be null.
    DelayCall(Delegator* delegator, Array<Object*>* parameters, double delay, int flags);

    double GetDelay() const { return GetTimerInterval(); }
    Delegator* GetDelegator() const { return delegator; }
    Array<Object*>* GetParameters() const { return parameters; }

    // Finishing a running call performs it now.
    void Finish() override;
    void Cleanup() override;

protected:
    void RegisterActivity() override;
    void UnregisterActivity() override;
    void HandleTick() override;

private:
    Ptr<Delegator> delegator;
    Ptr<Array<Object*>> parameters;
};

}  // namespace Kiv
