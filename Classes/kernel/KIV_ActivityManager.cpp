/*
 * Keeps the running activities and gives them their time. A registered activity stands in two
 * lists, its owner's and the global one for its kind, and the two must change together.
 * ProcessTimedObjects drives actions, delay calls, repeat calls and timers from copies of the
 * global lists, scaling time by each owner's speed, while ProcessIdleCalls shares out spare time
 * in turn. GetSecondsUntilDue tells how long nothing timed needs to run. _KivInitClass must have
 * run before anything is registered.
 */
#include "KIV_ActivityManager.h"

#include <algorithm>
#include <limits>

#include "KIV_Boolean.h"
#include "KIV_Device.h"
#include "KIV_Double.h"
#include "KIV_Integer.h"
#include "KIV_Library.h"
#include "KIV_Long.h"

namespace Kiv {

KIV_REGISTER_CLASS(ActivityManager, KIV_INIT_LEVEL_DEFAULT);

Ptr<Array<FrameActivity*>> ActivityManager::_actions;
// Working copy of _actions, refilled on each turn. The other _processing lists serve their kinds
// in the same way, and registration never touches them.
Ptr<Array<FrameActivity*>> ActivityManager::_processingActions;
Ptr<Array<DelayCall*>> ActivityManager::_delayCalls;
Ptr<Array<DelayCall*>> ActivityManager::_processingDelayCalls;
Ptr<Array<RepeatCall*>> ActivityManager::_repeatCalls;
Ptr<Array<RepeatCall*>> ActivityManager::_processingRepeatCalls;
Ptr<Array<Timer*>> ActivityManager::_timers;
Ptr<Array<Timer*>> ActivityManager::_processingTimers;
Ptr<Array<IdleCall*>> ActivityManager::_idleCalls;
// Index of the idle call to serve next. It outlives the turn, so a turn cut short by its budget
// resumes with the next call instead of favouring the first ones.
int ActivityManager::_idleIndex = 0;

void ActivityManager::_KivInitClass() {
    _actions = new Array<FrameActivity*>();
    _processingActions = new Array<FrameActivity*>();
    _delayCalls = new Array<Kiv::DelayCall*>();
    _processingDelayCalls = new Array<Kiv::DelayCall*>();
    _repeatCalls = new Array<Kiv::RepeatCall*>();
    _processingRepeatCalls = new Array<Kiv::RepeatCall*>();
    _timers = new Array<Timer*>();
    _processingTimers = new Array<Timer*>();
    _idleCalls = new Array<Kiv::IdleCall*>();
    _idleIndex = 0;
}

// --- Starting activities ---

DelayCall* ActivityManager::DelayCall(Delegator* d, double delay, int flags) {
    // Inside the class the plain name DelayCall means this method, so the type has to be written
    // Kiv::DelayCall. The nullptr stands for no parameters.
    return new Kiv::DelayCall(d, nullptr, delay, flags);
}

DelayCall* ActivityManager::DelayCallWithParams(Delegator* d, Array<Object*>* params, double delay,
                                                int flags) {
    return new Kiv::DelayCall(d, params, delay, flags);
}

// Wraps the value in a one-element array, the form in which a delay call takes its parameters. The
// typed variants below box their value and come through here.
DelayCall* ActivityManager::DelayCallWithObject(Delegator* d, Object* value, double delay, int flags) {
    Array<Object*>* params = new Array<Object*>();
    params->Add(value);
    return new Kiv::DelayCall(d, params, delay, flags);
}

// The parameter array holds only Objects, so the number travels as a Double, and the receiver has
// to unbox that same type.
DelayCall* ActivityManager::DelayCallWithDouble(Delegator* d, double value, double delay, int flags) {
    return DelayCallWithObject(d, new Double(value), delay, flags);
}

DelayCall* ActivityManager::DelayCallWithLong(Delegator* d, long long value, double delay, int flags) {
    return DelayCallWithObject(d, new Long(value), delay, flags);
}

DelayCall* ActivityManager::DelayCallWithInteger(Delegator* d, int value, double delay, int flags) {
    return DelayCallWithObject(d, new Integer(value), delay, flags);
}

DelayCall* ActivityManager::DelayCallWithBoolean(Delegator* d, bool value, double delay, int flags) {
    return DelayCallWithObject(d, new Boolean(value), delay, flags);
}

RepeatCall* ActivityManager::RepeatCall(Delegator* d, double interval, int flags) {
    return new Kiv::RepeatCall(d, interval, flags);
}

Timer* ActivityManager::CreateTimer(Delegator* d, int flags) {
    return new Timer(d, flags);
}

// Without flags a timer gets ACTIVITY_PAUSE_WHEN_INACTIVE. Use the other overload for any
// different behaviour.
Timer* ActivityManager::CreateTimer(Delegator* d) {
    return new Timer(d, ACTIVITY_PAUSE_WHEN_INACTIVE);
}

IdleCall* ActivityManager::IdleCall(Delegator* d, int flags) {
    return new Kiv::IdleCall(d, nullptr, flags);
}

// The app controller steps in when the delegator's target is null or is not a FrameworkObject, as
// dynamic_cast yields null in both cases. The delegator itself must not be null.
FrameworkObject* ActivityManager::OwnerFromDelegator(Delegator* d) {
    KIV_ASSERT(d != nullptr);
    FrameworkObject* owner = dynamic_cast<FrameworkObject*>(d->GetTarget());
    return owner ? owner : Device::GetAppController();
}

// --- Processing ---

template <class T>
static void Refill(Array<T*>* copy, Array<T*>* source) {
    copy->Clear();
    if (source->GetCount() > 0) copy->AddRange(source, 0, source->GetCount());
}

// An activity without an owner runs at normal speed. At a scale of 2, a dt of 0.016 is processed
// as 0.032.
static double ScaleOf(Activity* activity) {
    FrameworkObject* owner = activity->GetOwner();
    return owner ? owner->GetActivityScaleSpeed() : 1.0;
}

// IsRunning is asked just before each call, because a callback earlier in the pass may have
// stopped an activity that is still in the copy.
template <class T>
static void ProcessEach(Array<T*>* list, double dt) {
    for (T* activity : *list) {
        if (activity->IsRunning()) activity->Process(dt * ScaleOf(activity));
    }
}

// All four copies are taken before any activity runs. An activity started by a callback therefore
// waits for the next turn, even if its kind comes later in this one. The copies are shared, so a
// callback must not call this method: the inner Refill would clear the array being walked.
void ActivityManager::ProcessTimedObjects(double dt) {
    Refill(_processingActions.Get(), _actions.Get());
    Refill(_processingDelayCalls.Get(), _delayCalls.Get());
    Refill(_processingRepeatCalls.Get(), _repeatCalls.Get());
    Refill(_processingTimers.Get(), _timers.Get());
    ProcessEach(_processingActions.Get(), dt);
    ProcessEach(_processingDelayCalls.Get(), dt);
    ProcessEach(_processingRepeatCalls.Get(), dt);
    ProcessEach(_processingTimers.Get(), dt);
}

// Turns the time left into real seconds: 3 left at a scale of 2 is due in 1.5. A scale of 0 or
// less is skipped, since such an activity never comes due and the division would be meaningless.
template <class T>
static double EarliestTick(Array<T*>* list, double earliest) {
    for (T* activity : *list) {
        const double scale = ScaleOf(activity);
        if (activity->CanProceed() && scale > 0)
            earliest = std::min(earliest, activity->GetLeftTime() / scale);
    }
    return earliest;
}

// A live action needs every frame, so it gives 0 at once. Otherwise the result is the nearest due
// time, or infinity when nothing is pending. Idle calls are not counted.
double ActivityManager::GetSecondsUntilDue() {
    for (FrameActivity* action : *_actions) {
        if (action->IsRunning() && !action->IsPaused() && !action->IsSystemPaused()) return 0.0;
    }
    double earliest = std::numeric_limits<double>::infinity();
    earliest = EarliestTick(_delayCalls.Get(), earliest);
    earliest = EarliestTick(_repeatCalls.Get(), earliest);
    return EarliestTick(_timers.Get(), earliest);
}

void ActivityManager::ProcessIdleCalls(IdleCallControl* control) {
    control->StartTurn();
    // A whole round in which no call could run ends the turn early: waiting out the budget would only spin
    // (and never end under a clock that stands still).
    int idleInARow = 0;
    while (!control->IsTurnOver() && _idleCalls->GetCount() > 0 && idleInARow < _idleCalls->GetCount()) {
        // Calls may have been removed since the index was last used, so it can lie past the end.
        // The loop has already checked that the list is not empty, which makes 0 valid.
        if (_idleIndex >= _idleCalls->GetCount()) _idleIndex = 0;
        // The Ptr keeps the call alive while it runs, even if it unregisters itself in Process.
        Ptr<Kiv::IdleCall> call = _idleCalls->GetAt(_idleIndex++);
        idleInARow = call->Process(control) ? 0 : idleInARow + 1;
    }
}

// --- Lists ---

using OwnerList = Array<Activity*>* (FrameworkObject::*)();

// The member pointer selects which of the owner's lists to use. Registration insists on an owner,
// while RemoveFromOwner accepts that there is none.
static void AddToOwner(Activity* activity, OwnerList list) {
    FrameworkObject* owner = activity->GetOwner();
    KIV_ASSERT(owner != nullptr);
    (owner->*list)()->Add(activity);
}

static void RemoveFromOwner(Activity* activity, OwnerList list) {
    FrameworkObject* owner = activity->GetOwner();
    if (owner) (owner->*list)()->Remove(activity);
}

void ActivityManager::RegisterAction(FrameActivity* action) {
    AddToOwner(action, &FrameworkObject::GetActions);
    _actions->Add(action);
}

void ActivityManager::UnregisterAction(FrameActivity* action) {
    RemoveFromOwner(action, &FrameworkObject::GetActions);
    _actions->Remove(action);
}

void ActivityManager::RegisterDelayCall(Kiv::DelayCall* call) {
    AddToOwner(call, &FrameworkObject::GetDelayCalls);
    _delayCalls->Add(call);
}

void ActivityManager::UnregisterDelayCall(Kiv::DelayCall* call) {
    RemoveFromOwner(call, &FrameworkObject::GetDelayCalls);
    _delayCalls->Remove(call);
}

void ActivityManager::RegisterRepeatCall(Kiv::RepeatCall* call) {
    AddToOwner(call, &FrameworkObject::GetRepeatCalls);
    _repeatCalls->Add(call);
}

void ActivityManager::UnregisterRepeatCall(Kiv::RepeatCall* call) {
    RemoveFromOwner(call, &FrameworkObject::GetRepeatCalls);
    _repeatCalls->Remove(call);
}

void ActivityManager::RegisterTimer(Timer* timer) {
    AddToOwner(timer, &FrameworkObject::GetTimers);
    _timers->Add(timer);
}

void ActivityManager::UnregisterTimer(Timer* timer) {
    RemoveFromOwner(timer, &FrameworkObject::GetTimers);
    _timers->Remove(timer);
}

void ActivityManager::RegisterIdleCall(Kiv::IdleCall* call) {
    AddToOwner(call, &FrameworkObject::GetIdleCalls);
    _idleCalls->Add(call);
    Device::ReconfigureIdleTimer();
}

// A call that was not in the list leaves the idle timer alone. Otherwise the timer is reconfigured
// only when the last call goes, whereas registration does so each time.
void ActivityManager::UnregisterIdleCall(Kiv::IdleCall* call) {
    RemoveFromOwner(call, &FrameworkObject::GetIdleCalls);
    if (!_idleCalls->Remove(call)) return;
    if (_idleCalls->GetCount() == 0) Device::ReconfigureIdleTimer();
}

int ActivityManager::GetActionCount() {
    return _actions->GetCount();
}

// The null check lets this be asked before _KivInitClass has made the list, and the answer is then
// 0.
int ActivityManager::GetIdleCallCount() {
    return _idleCalls ? _idleCalls->GetCount() : 0;
}

// --- Bulk operations ---

template <class T>
static void AppendAll(Array<Activity*>* all, Array<T*>* list) {
    for (T* activity : *list)
        all->Add(activity);
}

// Collects the activities of all owners into a new array, or returns nullptr when there are none,
// so callers must check. Later changes to the global lists do not affect it.
Array<Activity*>* ActivityManager::GetOwnedActivities() {
    Array<Activity*>* all = new Array<Activity*>();
    AppendAll(all, _delayCalls.Get());
    AppendAll(all, _repeatCalls.Get());
    AppendAll(all, _idleCalls.Get());
    AppendAll(all, _timers.Get());
    AppendAll(all, _actions.Get());
    return all->GetCount() > 0 ? all : nullptr;
}

// Works from the collected array, so an activity may unregister itself while it is being stopped.
// Each one is stopped before its own Cleanup.
void ActivityManager::Cleanup() {
    Ptr<Array<Activity*>> all = GetOwnedActivities();
    if (!all) return;
    for (Activity* activity : *all) {
        activity->Stop();
        activity->Cleanup();
    }
}

// Walks a copy, because the operation may take actions out of the owner's list. Actions it adds
// are not visited.
template <class F>
static void ForEachActionOf(FrameworkObject* owner, F&& operation) {
    Ptr<Array<Activity*>> copy = owner->GetActions()->Copy();
    for (Activity* action : *copy)
        operation(action);
}

// This and the two methods below reach only the owner's actions; its delay calls, repeat calls,
// timers and idle calls carry on. The owner must not be null.
void ActivityManager::FinishAllActions(FrameworkObject* owner) {
    ForEachActionOf(owner, [](Activity* a) { a->Finish(); });
}

void ActivityManager::StopAllActions(FrameworkObject* owner) {
    ForEachActionOf(owner, [](Activity* a) { a->Stop(); });
}

void ActivityManager::CancelAllActions(FrameworkObject* owner) {
    ForEachActionOf(owner, [](Activity* a) { a->Cancel(); });
}

}  // namespace Kiv
