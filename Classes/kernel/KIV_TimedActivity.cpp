/*
 * Counts the owner's time in Process and ticks at the interval. Process never resets the count
 * itself, so a HandleTick that neither stops the activity nor calls CalcFSec ticks again on the
 * next frame.
 */
#include "KIV_TimedActivity.h"

#include "KIV_Assert.h"

namespace Kiv {

TimedActivity::TimedActivity(Delegator* callee, Array<Object*>* callParameters, int flags)
    : CallActivity(callee, callParameters, flags) {}

void TimedActivity::SetTimerInterval(double seconds) {
    KIV_ASSERT(seconds >= 0);
    KIV_ASSERT(!IsRunning());
    interval = seconds;
}

double TimedActivity::GetElapsedTime() {
    KIV_ASSERT(IsRunning());
    return elapsed;
}

double TimedActivity::GetLeftTime() {
    KIV_ASSERT(IsRunning());
    return interval > elapsed ? interval - elapsed : 0.0;
}

void TimedActivity::StartTimer() {
    StopTimer(false);
    elapsed = 0.0;
    Begin();
}

double TimedActivity::CalcFSec() {
    KIV_ASSERT(IsRunning());
    double seconds = elapsed;
    elapsed = 0.0;
    return seconds;
}

void TimedActivity::Process(double dt) {
    KIV_ASSERT(IsRunning());
    if (!CanProceed()) return;
    elapsed += dt;
    // One call ticks at most once: with an interval of 1 s, a dt of 3 s gives one tick, not three.
    if (elapsed >= interval - ROUNDING) HandleTick();
}

}  // namespace Kiv
