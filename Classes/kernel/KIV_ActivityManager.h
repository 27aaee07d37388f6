// The registry of every running activity: delayed and repeated calls, timers, top-level actions and idle
// calls. The device advances it once per device frame and gives idle calls their turns from the idle timer.
#pragma once

#include "KIV_Array.h"
#include "KIV_DelayCall.h"
#include "KIV_Delegator.h"
#include "KIV_FrameActivity.h"
#include "KIV_FrameworkObject.h"
#include "KIV_IdleCall.h"
#include "KIV_IdleCallControl.h"
#include "KIV_Ptr.h"
#include "KIV_RepeatCall.h"
#include "KIV_Timer.h"

namespace Kiv {

class ActivityManager {
public:
    static void _KivInitClass();

    // --- Starting activities (each is held by the manager while it runs) ---
    static Kiv::DelayCall* DelayCall(Delegator* d, double delay, int flags);
    static Kiv::DelayCall* DelayCallWithParams(Delegator* d, Array<Object*>* params, double delay, int flags);
    static Kiv::DelayCall* DelayCallWithObject(Delegator* d, Object* value, double delay, int flags);
    static Kiv::DelayCall* DelayCallWithDouble(Delegator* d, double value, double delay, int flags);
    static Kiv::DelayCall* DelayCallWithLong(Delegator* d, long long value, double delay, int flags);
    static Kiv::DelayCall* DelayCallWithInteger(Delegator* d, int value, double delay, int flags);
    static Kiv::DelayCall* DelayCallWithBoolean(Delegator* d, bool value, double delay, int flags);
    static Kiv::RepeatCall* RepeatCall(Delegator* d, double interval, int flags);
    static Timer* CreateTimer(Delegator* d, int flags);
    static Timer* CreateTimer(Delegator* d);
    static Kiv::IdleCall* IdleCall(Delegator* d, int flags);
    // The delegator's target when it is a FrameworkObject, else the application's controller. d is required.
    static FrameworkObject* OwnerFromDelegator(Delegator* d);

    // --- Processing ---
    // One frame: actions, then delay calls, repeat calls and timers, each by dt scaled by its owner.
    static void ProcessTimedObjects(double dt);
    // One idle turn: round robin over the idle calls until the control's budget is used up.
    static void ProcessIdleCalls(IdleCallControl* control);
    // Device-frame time, counted from the last frame of activities, until the earliest running timed
    // activity ticks (scaled by its owner); 0 while a top-level action runs, as actions need every frame;
    // infinity when nothing is due.
    static double GetSecondsUntilDue();

    // --- Lists, maintained by the activities themselves ---
    static void RegisterAction(FrameActivity* action);
    static void UnregisterAction(FrameActivity* action);
    static void RegisterDelayCall(Kiv::DelayCall* call);
    static void UnregisterDelayCall(Kiv::DelayCall* call);
    static void RegisterRepeatCall(Kiv::RepeatCall* call);
    static void UnregisterRepeatCall(Kiv::RepeatCall* call);
    static void RegisterTimer(Timer* timer);
    static void UnregisterTimer(Timer* timer);
    static void RegisterIdleCall(Kiv::IdleCall* call);
    static void UnregisterIdleCall(Kiv::IdleCall* call);
    static int GetActionCount();
    static int GetIdleCallCount();

    // --- Bulk operations ---
    // All registered delay calls, repeat calls, idle calls, timers and actions in this order; null if none.
    static Array<Activity*>* GetOwnedActivities();
    // Stops every registered activity and drops its callbacks (shutdown).
    static void Cleanup();
    static void FinishAllActions(FrameworkObject* owner);
    static void StopAllActions(FrameworkObject* owner);
    static void CancelAllActions(FrameworkObject* owner);

private:
    static Ptr<Array<FrameActivity*>> _actions;
    static Ptr<Array<FrameActivity*>> _processingActions;
    static Ptr<Array<Kiv::DelayCall*>> _delayCalls;
    static Ptr<Array<Kiv::DelayCall*>> _processingDelayCalls;
    static Ptr<Array<Kiv::RepeatCall*>> _repeatCalls;
    static Ptr<Array<Kiv::RepeatCall*>> _processingRepeatCalls;
    static Ptr<Array<Timer*>> _timers;
    static Ptr<Array<Timer*>> _processingTimers;
    static Ptr<Array<Kiv::IdleCall*>> _idleCalls;
    static int _idleIndex;
};

}  // namespace Kiv
