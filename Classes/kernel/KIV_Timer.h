// A repeating call of a delegator that its owner starts and stops at will; each start counts from 0.
// The callee gets a Double with the seconds counted since its previous call, so it can keep a running time.
#pragma once

#include "KIV_Double.h"
#include "KIV_TimedActivity.h"

namespace Kiv {

class Timer : public TimedActivity {
public:
    // Not started; interval 1 s until SetInterval.
    Timer(Delegator* delegator, int flags);

    double GetInterval() const { return GetTimerInterval(); }
    // Only while stopped.
    void SetInterval(double seconds) { SetTimerInterval(seconds); }
    void Start() { StartTimer(); }

protected:
    void RegisterActivity() override;
    void UnregisterActivity() override;
    // Hands the callee the time counted since the previous tick, which restarts the count.
    void HandleTick() override;

private:
    Ptr<Double> seconds;
};

}  // namespace Kiv
