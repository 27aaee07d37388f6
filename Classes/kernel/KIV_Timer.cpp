/*
 * Each tick writes the counted seconds into one Double and then invokes the callee; the same
 * object is the parameter of every call.
 */
#include "KIV_Timer.h"

#include "KIV_ActivityManager.h"

namespace Kiv {

Timer::Timer(Delegator* callee, int flags)
    : TimedActivity(callee, new Array<Object*>(), flags), seconds(new Double()) {
    GetParameters()->Add(seconds);
}

void Timer::RegisterActivity() {
    ActivityManager::RegisterTimer(this);
}

void Timer::UnregisterActivity() {
    ActivityManager::UnregisterTimer(this);
}

void Timer::HandleTick() {
    seconds->Set(CalcFSec());
    Invoke();
}

}  // namespace Kiv
