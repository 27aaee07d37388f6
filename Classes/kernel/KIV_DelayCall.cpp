/*
 * Starts its timer at construction and calls the delegator on the tick, or early through Finish.
 * Both paths stop the timer before Invoke, so it is already stopped when the callee runs.
 */
#include "KIV_DelayCall.h"

#include "KIV_ActivityManager.h"

namespace Kiv {

DelayCall::DelayCall(Delegator* callee, Array<Object*>* callParameters, double delay, int flags)
    : TimedActivity(callee, callParameters, flags) {
    SetTimerInterval(delay);
    StartTimer();
}

void DelayCall::Finish() {
    if (!IsRunning()) return;
    StopTimer(true);
    Invoke();
}

void DelayCall::RegisterActivity() {
    ActivityManager::RegisterDelayCall(this);
}

void DelayCall::UnregisterActivity() {
    ActivityManager::UnregisterDelayCall(this);
}

void DelayCall::HandleTick() {
    StopTimer(false);
    Invoke();
}

}  // namespace Kiv
