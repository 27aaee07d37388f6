/*
 * Drives one timed animation from Begin to End. Both Start forms go through Begin, which resets
 * the state and registers the action; Process then adds up frame time and turns it into a progress
 * that DoUpdate hands to the subclass's Update. The action ends in Process when its time is up, or
 * early through Stop, Finish or Cancel, which differ in the last update they make before
 * End(true). The static helpers at the end build hiding sequences and end the actions of a whole
 * subtree of layers.
 */
#include "KIV_Action.h"

#include "KIV_ActivityManager.h"
#include "KIV_Assert.h"
#include "KIV_Layer.h"
#include "KIV_MoveToAction.h"
#include "KIV_SequentialAction.h"
#include "KIV_VisibleAction.h"

namespace Kiv {

// --- Starting and control ---

void Action::Start(FrameworkObject* ownerObject) {
    Begin(ownerObject, ACTIVITY_PAUSE_WHEN_INACTIVE, true);
}

void Action::Start(FrameworkObject* ownerObject, int activityFlags) {
    Begin(ownerObject, activityFlags, true);
}

void Action::Begin(FrameworkObject* ownerObject, int activityFlags, bool registerAction) {
    KIV_ASSERT(ownerObject != nullptr);
    KIV_ASSERT(!running);
    running = true;
    owner = new WeakRef<FrameworkObject>(ownerObject);
    flags = activityFlags;
    elapsed = 0.0;
    // An action begun on an inactive owner starts system-paused, so its time does not count until
    // SystemResume.
    systemPaused = !ownerObject->IsActive();
    paused = false;
    aborting = false;
    aborted = false;
    // FirstHit waits for the first update, so start values are those of that moment and not of
    // Begin.
    firstHitPending = true;
    registered = registerAction;
    if (registered) ActivityManager::RegisterAction(this);
}

// Unregistering may drop the last list reference to this action; it survives until the end of the frame.
void Action::End(bool wasAborted) {
    if (registered) {
        registered = false;
        ActivityManager::UnregisterAction(this);
    }
    aborting = false;
    aborted = wasAborted;
    owner = nullptr;
    running = false;
}

void Action::Process(double dt) {
    KIV_ASSERT(running);
    // The two pauses are independent: Resume does not lift a system pause, and SystemResume does
    // not lift one made by Pause.
    if (paused || systemPaused) return;
    elapsed += dt;
    double duration = GetDurationTime();
    // With a duration of 2 seconds and 0.5 elapsed the progress is 0.25. A duration of 0 fails
    // this test at once, so nothing is divided by zero and the first frame makes the final update.
    if (elapsed < duration) {
        DoUpdate(elapsed / duration);
        return;
    }
    DoUpdate(1.0);
    if (running) End(false);
}

void Action::DoUpdate(double progress) {
    if (firstHitPending) {
        firstHitPending = false;
        FirstHit();
    }
    Update(progress);
    if (postProcessDelegator) postProcessDelegator->Invoke(nullptr);
}

// --- Activity ---

FrameworkObject* Action::GetOwner() {
    KIV_ASSERT(running);
    // A living owner is not destroyed before the end of the frame, so the raw pointer stays valid here.
    return owner->GetObject().Get();
}

int Action::GetFlags() {
    KIV_ASSERT(running);
    return flags;
}

void Action::Pause() {
    KIV_ASSERT(running);
    paused = true;
}

void Action::Resume() {
    KIV_ASSERT(running);
    paused = false;
}

void Action::SystemPause() {
    KIV_ASSERT(running);
    systemPaused = true;
}

void Action::SystemResume() {
    KIV_ASSERT(running);
    systemPaused = false;
}

void Action::Stop() {
    if (!running) return;
    aborting = true;
    End(true);
}

// The final update may end the action itself (through a delegator), hence the second check.
void Action::Finish() {
    if (!running) return;
    // Set before the update, so that Update and the delegators it reaches can tell through
    // IsAborting that this is an early end; End clears it again.
    aborting = true;
    DoUpdate(1.0);
    if (running) End(true);
}

void Action::Cancel() {
    if (!running) return;
    aborting = true;
    // If no update has happened yet, DoUpdate still runs FirstHit first, so Update(0.0) finds its
    // start values captured.
    DoUpdate(0.0);
    if (running) End(true);
}

void Action::Cleanup() {
    postProcessDelegator = nullptr;
}

// --- Timing ---

double Action::GetElapsedTime() {
    KIV_ASSERT(running);
    return elapsed;
}

double Action::GetLeftTime() {
    KIV_ASSERT(running);
    double duration = GetDurationTime();
    return duration < 0 ? -1.0 : duration - elapsed;
}

// --- Hide animations ---

Action* Action::HideTo(Layer* layer, double left, double top, double seconds) {
    return SequentialAction::Combine(new MoveToAction(layer, left, top, seconds),
                                     new VisibleAction(layer, false));
}

Action* Action::HideLeft(Layer* layer, double seconds) {
    // The target is worked out now, not when the action starts: a layer 200 wide moves to left
    // -200, which puts its right edge at 0.
    return HideTo(layer, -layer->GetWidth(), layer->GetTop(), seconds);
}

Action* Action::HideRight(Layer* layer, double seconds) {
    // The left edge ends at the parent's width, just beyond the parent's right edge.
    return HideTo(layer, layer->GetParentWidth(), layer->GetTop(), seconds);
}

Action* Action::HideTop(Layer* layer, double seconds) {
    return HideTo(layer, layer->GetLeft(), -layer->GetHeight(), seconds);
}

Action* Action::HideBottom(Layer* layer, double seconds) {
    return HideTo(layer, layer->GetLeft(), layer->GetParentHeight(), seconds);
}

// --- Bulk operations on a subtree ---

// Over a copy of each child list: ending an action may take a layer out of its parent.
void Action::ForEachDescendant(Layer* layer, void (*operation)(FrameworkObject*)) {
    Ptr<Array<Layer*>> children = new Array<Layer*>();
    for (int i = 0; i < layer->GetLayerCount(); ++i)
        children->Add(layer->GetLayerAt(i));
    for (Layer* child : *children) {
        // Must come before the recursion, which copies the child's own list: layers that the ended
        // actions took out of the child are then not visited.
        operation(child);
        ForEachDescendant(child, operation);
    }
}

void Action::FinishAllChildActions(Layer* layer) {
    ForEachDescendant(layer, &ActivityManager::FinishAllActions);
}

void Action::StopAllChildActions(Layer* layer) {
    ForEachDescendant(layer, &ActivityManager::StopAllActions);
}

void Action::CancelAllChildActions(Layer* layer) {
    ForEachDescendant(layer, &ActivityManager::CancelAllActions);
}

}  // namespace Kiv
