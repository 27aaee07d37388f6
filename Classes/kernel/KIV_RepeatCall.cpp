/*
 * Starts itself on construction, once its interval is set, and joins or leaves ActivityManager's
 * repeat calls through the two register hooks.
 */
#include "KIV_RepeatCall.h"

#include "KIV_ActivityManager.h"

namespace Kiv {

RepeatCall::RepeatCall(Delegator* callee, double interval, int flags) : Timer(callee, flags) {
    SetInterval(interval);
    Start();
}

void RepeatCall::RegisterActivity() {
    ActivityManager::RegisterRepeatCall(this);
}

void RepeatCall::UnregisterActivity() {
    ActivityManager::UnregisterRepeatCall(this);
}

}  // namespace Kiv
