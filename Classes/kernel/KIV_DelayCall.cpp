#include "KIV_DelayCall.h"

#include "KIV_ActivityManager.h"

namespace Kiv {

DelayCall::DelayCall(Delegator* callee, Array<Object*>* callParameters, double delay, int flags)
    : TimedActivity(ActivityManager::OwnerFromDelegator(callee), flags),
      delegator(callee),
      parameters(callParameters) {
    SetTimerInterval(delay);
    StartTimer();
}

void DelayCall::Finish() {
    if (!IsRunning()) return;
    StopTimer(true);
    if (delegator) delegator->Invoke(parameters);
}

void DelayCall::Cleanup() {
    delegator = nullptr;
    parameters = nullptr;
}

void DelayCall::RegisterActivity() {
    ActivityManager::RegisterDelayCall(this);
}

void DelayCall::UnregisterActivity() {
    ActivityManager::UnregisterDelayCall(this);
}

void DelayCall::HandleTick() {
    StopTimer(false);
    if (delegator) delegator->Invoke(parameters);
}

}  // namespace Kiv
