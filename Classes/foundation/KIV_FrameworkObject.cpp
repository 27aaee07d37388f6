/*
 * Carries an owner's state changes over to its activities and time meters. Activities sit in five
 * lists by kind; a state change walks a snapshot of them, while destruction drains the lists
 * themselves. Meters are held weakly, and their dead entries are dropped during a state change.
 */
#include "KIV_FrameworkObject.h"

#include "KIV_Assert.h"
#include "KIV_TimeMeter.h"

namespace Kiv {

FrameworkObject::FrameworkObject() : activityScaleSpeed(1.0) {}

// This object's weak block is cleared only by the root destructor, after this one, so the stopped
// activities still find their owner and remove themselves. An activity still first after Stop() is removed
// here, so the loop always ends.
void FrameworkObject::StopAll(Array<Activity*>* list) {
    while (list && list->GetCount() > 0) {
        // The Ptr keeps the activity alive once Stop() has taken it out of the list, so the
        // comparison below stays valid.
        Ptr<Activity> first = list->GetFirst();
        first->Stop();
        if (list->GetCount() > 0 && list->GetFirst() == first) list->RemoveAt(0);
    }
}

FrameworkObject::~FrameworkObject() {
    StopAll(delayCalls);
    StopAll(repeatCalls);
    StopAll(idleCalls);
    StopAll(timers);
    StopAll(actions);
    timeMeters = nullptr;
    delayCalls = nullptr;
    repeatCalls = nullptr;
    idleCalls = nullptr;
    timers = nullptr;
    actions = nullptr;
}

Array<Activity*>* FrameworkObject::GetOwnedActivities() {
    Array<Activity*>* all = nullptr;
    for (Array<Activity*>* list :
         {delayCalls.Get(), repeatCalls.Get(), idleCalls.Get(), timers.Get(), actions.Get()}) {
        if (!list || list->GetCount() == 0) continue;
        if (!all) all = new Array<Activity*>();
        all->AddRange(list, 0, list->GetCount());
    }
    return all;
}

void FrameworkObject::Deactivate(Activity* activity) {
    switch (activity->GetFlags()) {
        case ACTIVITY_PAUSE_WHEN_INACTIVE:
            activity->SystemPause();
            return;
        case ACTIVITY_KEEP_RUNNING:
            return;
        case ACTIVITY_CANCEL_WHEN_INACTIVE:
            activity->Cancel();
            return;
        case ACTIVITY_STOP_WHEN_INACTIVE:
            activity->Stop();
            return;
        case ACTIVITY_FINISH_WHEN_INACTIVE:
            activity->Finish();
            return;
        default:
            // A flag outside the five policies is a programming error and ends the process.
            KIV_ASSERT(false);
    }
}

void FrameworkObject::ActivateOwnedObjects(bool active) {
    // A copy is walked because stopping an activity removes it from its owner's list, which would
    // disturb a loop over that list.
    Ptr<Array<Activity*>> owned = GetOwnedActivities();
    if (owned) {
        for (Activity* activity : *owned) {
            // Tested at each activity's turn, as handling an earlier one may have stopped it.
            if (!activity->IsRunning()) continue;
            if (active) {
                activity->SystemResume();
            } else {
                Deactivate(activity);
            }
        }
    }
    // The field is read directly because GetTimeMeters() would create an empty list.
    if (!timeMeters) return;
    int index = 0;
    while (index < timeMeters->GetCount()) {
        Ptr<TimeMeter> meter = timeMeters->GetAt(index)->GetObject();
        if (!meter) {
            // Removal moves the next entry to this index, so index stays put: with a dead entry at
            // 0 and a live one at 1, the live one is handled at 0.
            timeMeters->RemoveAt(index);
            continue;
        }
        if (active) {
            meter->SystemResume();
        } else {
            meter->SystemPause();
        }
        ++index;
    }
}

void FrameworkObject::AddTimeMeter(TimeMeter* meter) {
    KIV_ASSERT(meter != nullptr);
    // Duplicates are not filtered: a meter added twice is paused and resumed twice per change.
    GetTimeMeters()->Add(new WeakRef<TimeMeter>(meter));
}

}  // namespace Kiv
