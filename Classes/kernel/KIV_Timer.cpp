#include "KIV_Timer.h"

#include "KIV_ActivityManager.h"

namespace Kiv {

Timer::Timer(Delegator* callee, int flags)
    : TimedActivity(ActivityManager::OwnerFromDelegator(callee), flags),
      delegator(callee),
      seconds(new Double()),
      parameters(new Array<Object*>()) {
    parameters->Add(seconds);
}

void Timer::Cleanup() {
    delegator = nullptr;
    parameters = nullptr;
}

void Timer::RegisterActivity() {
    ActivityManager::RegisterTimer(this);
}

void Timer::UnregisterActivity() {
    ActivityManager::UnregisterTimer(this);
}

void Timer::HandleTick() {
    seconds->Set(CalcFSec());
    if (delegator) delegator->Invoke(parameters);
}

}  // namespace Kiv
