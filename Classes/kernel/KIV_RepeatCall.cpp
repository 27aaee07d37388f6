#include "KIV_RepeatCall.h"

#include "KIV_ActivityManager.h"

namespace Kiv {

RepeatCall::RepeatCall(Delegator* callee, double interval, int flags)
    : TimedActivity(ActivityManager::OwnerFromDelegator(callee), flags),
      delegator(callee),
      seconds(new Double()),
      parameters(new Array<Object*>()) {
    parameters->Add(seconds);
    SetTimerInterval(interval);
    StartTimer();
}

void RepeatCall::Cleanup() {
    delegator = nullptr;
    parameters = nullptr;
}

void RepeatCall::RegisterActivity() {
    ActivityManager::RegisterRepeatCall(this);
}

void RepeatCall::UnregisterActivity() {
    ActivityManager::UnregisterRepeatCall(this);
}

void RepeatCall::HandleTick() {
    seconds->Set(CalcFSec());
    if (delegator) delegator->Invoke(parameters);
}

}  // namespace Kiv
