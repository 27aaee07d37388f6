/*
 * Keeps the state of a delegator call in step with the manager's lists: Begin sets the flags and
 * registers, End unregisters and clears the running flag. Derived kinds supply the lists and
 * decide when Invoke happens. The owner is held by a weak reference, so it can be gone while the
 * activity still exists.
 */
#include "KIV_CallActivity.h"

#include "KIV_ActivityManager.h"
#include "KIV_Assert.h"

namespace Kiv {

CallActivity::CallActivity(Delegator* callee, Array<Object*>* callParameters, int activityFlags)
    : flags(activityFlags), delegator(callee), parameters(callParameters) {
    FrameworkObject* ownerObject = ActivityManager::OwnerFromDelegator(callee);
    KIV_ASSERT(ownerObject != nullptr);
    owner = new WeakRef<FrameworkObject>(ownerObject);
}

FrameworkObject* CallActivity::GetOwner() {
    // The owner, if alive, is not destroyed before the end of the frame, so a raw pointer is safe here.
    return owner->GetObject().Get();
}

void CallActivity::Pause() {
    KIV_ASSERT(running);
    paused = true;
}

void CallActivity::Resume() {
    KIV_ASSERT(running);
    paused = false;
}

void CallActivity::SystemPause() {
    KIV_ASSERT(running);
    systemPaused = true;
}

void CallActivity::SystemResume() {
    KIV_ASSERT(running);
    systemPaused = false;
}

void CallActivity::Cleanup() {
    // Releases only the callback and its parameters; the running flag and the lists stay as they
    // are until End.
    delegator = nullptr;
    parameters = nullptr;
}

void CallActivity::Begin() {
    FrameworkObject* ownerObject = GetOwner();
    KIV_ASSERT(ownerObject != nullptr);
    running = true;
    paused = false;
    aborted = false;
    systemPaused = !ownerObject->IsActive();
    RegisterActivity();
}

void CallActivity::End(bool wasAborted) {
    // A second End does nothing, so the activity is not unregistered twice and the aborted value
    // of the first End stays.
    if (!running) return;
    UnregisterActivity();
    running = false;
    aborted = wasAborted;
}

void CallActivity::Invoke() {
    if (delegator) delegator->Invoke(parameters);
}

}  // namespace Kiv
