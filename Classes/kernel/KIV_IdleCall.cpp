/*
 * Runs a callee piece by piece: each Process call hands it the control in slot 0 and ends the
 * activity once the callee reports done.
 */
#include "KIV_IdleCall.h"

#include "KIV_ActivityManager.h"

namespace Kiv {

namespace {

// Changes the caller's array in place, so passing the same array to a second call would add a
// second slot.
Array<Object*>* WithControlSlot(Array<Object*>* parameters) {
    Array<Object*>* withSlot = parameters ? parameters : new Array<Object*>();
    withSlot->Insert(0, nullptr);
    return withSlot;
}

}  // namespace

IdleCall::IdleCall(Delegator* callee, Array<Object*>* callParameters, int flags)
    : CallActivity(callee, WithControlSlot(callParameters), flags) {
    Begin();
}

bool IdleCall::Process(IdleCallControl* control) {
    if (!CanProceed()) return false;
    // A done mark left by an earlier call would otherwise end this one.
    control->ClearDone();
    GetParameters()->SetAt(0, control);
    Invoke();
    if (control->IsDone()) Completed(false);
    return true;
}

void IdleCall::RegisterActivity() {
    ActivityManager::RegisterIdleCall(this);
}

void IdleCall::UnregisterActivity() {
    ActivityManager::UnregisterIdleCall(this);
}

}  // namespace Kiv
