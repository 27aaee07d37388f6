// The common core of delayed calls, repeated calls and timers: a call that ticks once its owner's scaled
// time reaches an interval. The activity manager advances it from every device frame.
#pragma once

#include "KIV_CallActivity.h"

namespace Kiv {

class TimedActivity : public CallActivity {
public:
    // The count reaches its interval within this much: frame times that add up to the interval (0.35 s and
    // 0.05 s to 0.4 s) may fall short of it by the last bit of a double.
    static constexpr double ROUNDING = 1e-9;

    // --- Timing ---
    double GetTimerInterval() const { return interval; }
    // Only while stopped; never negative.
    void SetTimerInterval(double seconds);
    double GetElapsedTime();
    // The time until the next tick, at least 0.
    double GetLeftTime();
    // Restarts the count from 0 and registers the activity with its owner and the manager.
    void StartTimer();
    // Unregisters a running activity; aborted tells whether the stop was forced.
    void StopTimer(bool aborted) { End(aborted); }
    // The time counted since the start or the last tick; the count restarts from 0.
    double CalcFSec();
    // Counts dt unless paused; ticks once the interval is reached. The surplus is not carried over.
    void Process(double dt);

protected:
    // Not running until StartTimer; interval 1 s.
    TimedActivity(Delegator* delegator, Array<Object*>* parameters, int flags);

    virtual void HandleTick() = 0;

private:
    double interval = 1.0;
    double elapsed = 0.0;
};

}  // namespace Kiv
