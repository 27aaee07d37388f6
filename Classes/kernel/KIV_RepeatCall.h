// A call of a delegator every interval of its owner's scaled time, started at creation; the callee gets a
// Double with the seconds counted since its previous call, for work that advances with time.
#pragma once

#include "KIV_Array.h"
#include "KIV_Delegator.h"
#include "KIV_Double.h"
#include "KIV_TimedActivity.h"

namespace Kiv {

class RepeatCall : public TimedActivity {
public:
    RepeatCall(Delegator* delegator, double interval, int flags);

    double GetInterval() const { return GetTimerInterval(); }
    Delegator* GetDelegator() const { return delegator; }
    void Cleanup() override;

protected:
    void RegisterActivity() override;
    void UnregisterActivity() override;
    void HandleTick() override;

private:
    Ptr<Delegator> delegator;
    Ptr<Double> seconds;
    Ptr<Array<Object*>> parameters;
};

}  // namespace Kiv
