// An object that owns running activities and time meters, which pause, resume and stop with it. Base of
// the controller and of everything that runs activities of its own.
#pragma once

#include "KIV_Activity.h"
#include "KIV_Array.h"
#include "KIV_DelegatorTarget.h"
#include "KIV_Ptr.h"
#include "KIV_WeakRef.h"

namespace Kiv {

class TimeMeter;

class FrameworkObject : public DelegatorTarget {
public:
    FrameworkObject();
    // Stops every owned activity (each stop removes it from its list), then drops the lists.
    ~FrameworkObject() override;

    virtual bool IsActive() = 0;

    // All owned delay calls, repeat calls, idle calls, timers and actions in this order, or null when none.
    Array<Activity*>* GetOwnedActivities();
    // Resumes running activities and time meters, or applies each activity's deactivation policy.
    void ActivateOwnedObjects(bool active);

    double GetActivityScaleSpeed() const { return activityScaleSpeed; }
    void SetActivityScaleSpeed(double speed) { activityScaleSpeed = speed; }

    // The owner's lists, created on first use; the activity classes add and remove themselves.
    Array<Activity*>* GetDelayCalls() { return OnDemand(delayCalls); }
    Array<Activity*>* GetRepeatCalls() { return OnDemand(repeatCalls); }
    Array<Activity*>* GetIdleCalls() { return OnDemand(idleCalls); }
    Array<Activity*>* GetTimers() { return OnDemand(timers); }
    Array<Activity*>* GetActions() { return OnDemand(actions); }
    Array<WeakRef<TimeMeter>*>* GetTimeMeters() { return OnDemand(timeMeters); }
    // Keeps a weak reference to meter so that it follows this object's active state.
    void AddTimeMeter(TimeMeter* meter);

private:
    template <class T>
    static Array<T>* OnDemand(Ptr<Array<T>>& list) {
        if (!list) list = new Array<T>();
        return list;
    }
    static void StopAll(Array<Activity*>* list);
    static void Deactivate(Activity* activity);

    Ptr<Array<Activity*>> delayCalls;
    Ptr<Array<Activity*>> repeatCalls;
    Ptr<Array<Activity*>> idleCalls;
    Ptr<Array<Activity*>> timers;
    Ptr<Array<Activity*>> actions;
    Ptr<Array<WeakRef<TimeMeter>*>> timeMeters;
    double activityScaleSpeed;
};

}  // namespace Kiv
