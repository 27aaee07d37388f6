#include "KIV_IdleCall.h"

#include "KIV_ActivityManager.h"

namespace Kiv {

IdleCall::IdleCall(Delegator* callee, Array<Object*>* callParameters, int activityFlags)
    : flags(activityFlags), delegator(callee) {
    FrameworkObject* ownerObject = ActivityManager::OwnerFromDelegator(callee);
    KIV_ASSERT(ownerObject != nullptr);
    owner = new WeakRef<FrameworkObject>(ownerObject);
    parameters = callParameters ? callParameters : new Array<Object*>();
    parameters->Insert(0, nullptr);
    running = true;
    systemPaused = !ownerObject->IsActive();
    ActivityManager::RegisterIdleCall(this);
}

FrameworkObject* IdleCall::GetOwner() {
    return owner->GetObject().Get();
}

void IdleCall::Pause() {
    KIV_ASSERT(running);
    paused = true;
}

void IdleCall::Resume() {
    KIV_ASSERT(running);
    paused = false;
}

void IdleCall::SystemPause() {
    KIV_ASSERT(running);
    systemPaused = true;
}

void IdleCall::SystemResume() {
    KIV_ASSERT(running);
    systemPaused = false;
}

void IdleCall::Cleanup() {
    delegator = nullptr;
    parameters = nullptr;
}

void IdleCall::Completed(bool wasAborted) {
    if (!running) return;
    ActivityManager::UnregisterIdleCall(this);
    running = false;
    aborted = wasAborted;
}

bool IdleCall::Process(IdleCallControl* control) {
    if (!running || paused || systemPaused) return false;
    control->ClearDone();
    parameters->SetAt(0, control);
    if (delegator) delegator->Invoke(parameters);
    if (control->IsDone()) Completed(false);
    return true;
}

}  // namespace Kiv
