// Delayed calls, repeated calls, timers and the frame of activities.
#include "KernelTestSupport.h"

using namespace Kiv;

namespace KivTest {
namespace {

using ActivityTest = KernelTest;

// Feeds frame times to the activity manager by hand and reads back what reached the fixture's
// owner: its call count, last parameters and last seconds. Callee() supplies the delegator through
// which most activities call that owner, and a second Owner is made where two targets must be told
// apart. Timed activities advance by the argument of ProcessTimedObjects, while the device and
// idle tests move the clock with AdvanceClock, so no test has to wait. Two parameterised suites
// repeat the same steps for the deactivation policies and for the kinds of call. Misuse is checked
// with death tests, which run the failing statement in a child process.
TEST_F(ActivityTest, DelayCallWithZeroDelayFiresOnFirstFrameEvenWithZeroTime) {
    Ptr<DelayCall> call = ActivityManager::DelayCall(Callee(), 0.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    EXPECT_TRUE(call->IsRunning());
    ActivityManager::ProcessTimedObjects(0.0);
    EXPECT_EQ(owner->calls, 1);
    EXPECT_FALSE(call->IsRunning());
    // A call that ran in its turn has ended without being aborted, unlike one ended early by
    // Finish, Stop or Cancel.
    EXPECT_FALSE(call->IsAborted());
    ActivityManager::ProcessTimedObjects(1.0);
    EXPECT_EQ(owner->calls, 1);
}

TEST_F(ActivityTest, DelayCallWaitsForItsDelayAndPassesItsParameter) {
    ActivityManager::DelayCallWithInteger(Callee(), 42, 0.5, ACTIVITY_PAUSE_WHEN_INACTIVE);
    ActivityManager::ProcessTimedObjects(0.3);
    EXPECT_EQ(owner->calls, 0);
    ActivityManager::ProcessTimedObjects(0.2);
    ASSERT_EQ(owner->calls, 1);
    // The integer arrives boxed, as the first element of the parameter array.
    EXPECT_EQ(static_cast<Integer*>(owner->lastParams->GetAt(0))->Get(), 42);
}

TEST_F(ActivityTest, FinishPerformsADelayCallNowWhileStopAndCancelDropIt) {
    Ptr<DelayCall> finished = ActivityManager::DelayCall(Callee(), 5.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    // Finish calls the owner at once, without a frame, yet the call still counts as aborted.
    finished->Finish();
    EXPECT_EQ(owner->calls, 1);
    EXPECT_TRUE(finished->IsAborted());
    Ptr<DelayCall> stopped = ActivityManager::DelayCall(Callee(), 5.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    Ptr<DelayCall> cancelled = ActivityManager::DelayCall(Callee(), 5.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    stopped->Stop();
    cancelled->Cancel();
    // Ten seconds would be enough for both dropped calls, so the count of 1 comes from Finish
    // alone.
    ActivityManager::ProcessTimedObjects(10.0);
    EXPECT_EQ(owner->calls, 1);
    // Calls that have ended leave the owner's list, whichever way they ended.
    EXPECT_EQ(owner->GetDelayCalls()->GetCount(), 0);
}

TEST_F(ActivityTest, RepeatCallShorterThanTheFrameTicksOncePerFrameWithTheWholeFrameTime) {
    Ptr<RepeatCall> call = ActivityManager::RepeatCall(Callee(), 0.01, ACTIVITY_PAUSE_WHEN_INACTIVE);
    // The interval fits 25 times into this frame, but the callee runs once and is told 0.25 s.
    // Code driven by a repeat call must therefore use the seconds it is given and not count ticks.
    ActivityManager::ProcessTimedObjects(0.25);
    EXPECT_EQ(owner->calls, 1);
    EXPECT_DOUBLE_EQ(owner->LastSeconds(), 0.25);
    ActivityManager::ProcessTimedObjects(0.5);
    EXPECT_EQ(owner->calls, 2);
    EXPECT_DOUBLE_EQ(owner->LastSeconds(), 0.5);
    EXPECT_TRUE(call->IsRunning());
}

TEST_F(ActivityTest, RepeatCallDoesNotCarryTheSurplusOver) {
    ActivityManager::RepeatCall(Callee(), 1.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    // The tick drops the surplus of 0.5 s. Had it been kept, the next frame would reach 0.5 + 0.6
    // = 1.1 s and tick; instead 0.6 + 0.4 = 1.0 s is needed.
    ActivityManager::ProcessTimedObjects(1.5);
    EXPECT_EQ(owner->calls, 1);
    ActivityManager::ProcessTimedObjects(0.6);
    EXPECT_EQ(owner->calls, 1);
    ActivityManager::ProcessTimedObjects(0.4);
    EXPECT_EQ(owner->calls, 2);
    EXPECT_DOUBLE_EQ(owner->LastSeconds(), 1.0);
}

// Frame times that add up to the interval reach it, though in doubles 0.35 + 0.05 and 0.7 + 0.1 fall short.
TEST_F(ActivityTest, FrameTimesThatAddUpToTheIntervalTickIt) {
    // The comparison with the interval therefore needs a small tolerance; an exact one would put
    // the tick off to a later frame.
    const struct { double interval, first, second; } cases[] = {{0.4, 0.35, 0.05}, {0.8, 0.7, 0.1}};
    for (const auto& c : cases) {
        Ptr<Owner> target = new Owner();
        Ptr<RepeatCall> call = ActivityManager::RepeatCall(target->CreateWeakDelegator(Owner::METHOD_CALL),
                                                           c.interval, ACTIVITY_PAUSE_WHEN_INACTIVE);
        ActivityManager::ProcessTimedObjects(c.first);
        ActivityManager::ProcessTimedObjects(c.second);
        EXPECT_EQ(target->calls, 1) << c.interval;
        // Stopped so that the first case's call takes no part in the frames of the second.
        call->Stop();
    }
}

TEST_F(ActivityTest, TimerRunsOnlyBetweenStartAndStopAndEachStartCountsFromZero) {
    Ptr<Timer> timer = ActivityManager::CreateTimer(Callee());
    // CreateTimer takes no policy, so this is the one a timer starts out with.
    EXPECT_EQ(timer->GetFlags(), ACTIVITY_PAUSE_WHEN_INACTIVE);
    timer->SetInterval(1.0);
    // Two seconds pass before Start and must not be counted.
    ActivityManager::ProcessTimedObjects(2.0);
    EXPECT_EQ(owner->calls, 0);
    timer->Start();
    ActivityManager::ProcessTimedObjects(0.7);
    // The 0.7 s counted so far are lost here. If they were kept, the next 0.7 s would make 1.4 and
    // tick; now 0.7 + 0.3 is needed.
    timer->Stop();
    timer->Start();
    ActivityManager::ProcessTimedObjects(0.7);
    EXPECT_EQ(owner->calls, 0);
    ActivityManager::ProcessTimedObjects(0.3);
    EXPECT_EQ(owner->calls, 1);
    // After the tick the whole interval is left again. The tolerance allows for rounding in the
    // sum of the frame times.
    EXPECT_NEAR(timer->GetLeftTime(), 1.0, 1e-12);
}

TEST_F(ActivityTest, ActivityCreatedDuringTheFrameWaitsForTheNextFrame) {
    owner->onCall = [this](Array<Object*>*) {
        // The new call is due at once but waits for the next frame, so a chain of zero delays
        // cannot hold up a frame. The condition ends the chain after one more call.
        if (owner->calls == 1) ActivityManager::DelayCall(Callee(), 0.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    };
    ActivityManager::DelayCall(Callee(), 0.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    ActivityManager::ProcessTimedObjects(0.0);
    EXPECT_EQ(owner->calls, 1);
    ActivityManager::ProcessTimedObjects(0.0);
    EXPECT_EQ(owner->calls, 2);
}

TEST_F(ActivityTest, ActivityStoppedDuringTheFrameIsNotProcessedAgain) {
    Ptr<Owner> second = new Owner();
    Ptr<DelayCall> victim;
    // Captured by reference because the victim is assigned further down. It is created after the
    // call that stops it, so it is still waiting when that one runs.
    owner->onCall = [&victim](Array<Object*>*) { victim->Stop(); };
    ActivityManager::DelayCall(Callee(), 0.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    victim = ActivityManager::DelayCall(second->CreateWeakDelegator(Owner::METHOD_CALL), 0.0,
                                        ACTIVITY_KEEP_RUNNING);
    ActivityManager::ProcessTimedObjects(0.0);
    EXPECT_EQ(owner->calls, 1);
    EXPECT_EQ(second->calls, 0);
}

TEST_F(ActivityTest, InactiveOwnerStartsItsActivitiesSystemPaused) {
    // Set before the call is created, because the activity takes its first state from the owner at
    // its start.
    owner->active = false;
    Ptr<RepeatCall> call = ActivityManager::RepeatCall(Callee(), 1.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    EXPECT_TRUE(call->IsSystemPaused());
    ActivityManager::ProcessTimedObjects(5.0);
    EXPECT_EQ(owner->calls, 0);
    owner->active = true;
    // Changing the field does not reach activities that already exist; this call passes the change
    // on to them.
    owner->ActivateOwnedObjects(true);
    ActivityManager::ProcessTimedObjects(1.0);
    EXPECT_EQ(owner->calls, 1);
    // The five seconds that passed during the pause are not made up for, or the callee would be
    // told more than 1.0.
    EXPECT_DOUBLE_EQ(owner->LastSeconds(), 1.0);
}

TEST_F(ActivityTest, ScaleSpeedMultipliesTheTimeAndZeroFreezes) {
    ActivityManager::RepeatCall(Callee(), 1.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    owner->SetActivityScaleSpeed(0.0);
    // 100 s times 0 is no time at all, so the call keeps running without coming closer to its
    // tick.
    ActivityManager::ProcessTimedObjects(100.0);
    EXPECT_EQ(owner->calls, 0);
    owner->SetActivityScaleSpeed(2.0);
    // 0.5 s times 2 reaches the interval of 1 s, and the callee is told the scaled time.
    ActivityManager::ProcessTimedObjects(0.5);
    EXPECT_EQ(owner->calls, 1);
    EXPECT_DOUBLE_EQ(owner->LastSeconds(), 1.0);
}

TEST_F(ActivityTest, PauseStopsTheCountUntilResume) {
    Ptr<RepeatCall> call = ActivityManager::RepeatCall(Callee(), 1.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    call->Pause();
    EXPECT_TRUE(call->IsPaused());
    ActivityManager::ProcessTimedObjects(3.0);
    call->Resume();
    ActivityManager::ProcessTimedObjects(0.5);
    EXPECT_EQ(owner->calls, 0);
    // The three seconds spent paused are missing from the elapsed time.
    EXPECT_DOUBLE_EQ(call->GetElapsedTime(), 0.5);
}

// One policy and the state expected right after the owner is deactivated: whether the call still
// runs, whether it is paused by the system, and how often the callee has run.
struct PolicyCase {
    int flags;
    bool running;
    bool systemPaused;
    int calls;
};

class DeactivationPolicyTest : public KernelTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(DeactivationPolicyTest, OwnerDeactivationAppliesThePolicy) {
    const PolicyCase& c = GetParam();
    Ptr<DelayCall> call = ActivityManager::DelayCall(Callee(), 1.0, c.flags);
    owner->ActivateOwnedObjects(false);
    EXPECT_EQ(call->IsRunning(), c.running);
    EXPECT_EQ(call->IsSystemPaused(), c.systemPaused);
    EXPECT_EQ(owner->calls, c.calls);
    // A call that has ended counts as aborted, even under the finish policy where the callee did
    // run. It cannot come back, so the reactivation below is for the running ones.
    if (!c.running) {
        EXPECT_TRUE(call->IsAborted());
        return;
    }
    owner->ActivateOwnedObjects(true);
    EXPECT_FALSE(call->IsSystemPaused());
}

// The finish policy is the one that still runs the callee, and the keep policy the one that leaves
// the call untouched.
INSTANTIATE_TEST_SUITE_P(Policies, DeactivationPolicyTest,
                         ::testing::Values(PolicyCase{ACTIVITY_PAUSE_WHEN_INACTIVE, true, true, 0},
                                           PolicyCase{ACTIVITY_KEEP_RUNNING, true, false, 0},
                                           PolicyCase{ACTIVITY_CANCEL_WHEN_INACTIVE, false, false, 0},
                                           PolicyCase{ACTIVITY_STOP_WHEN_INACTIVE, false, false, 0},
                                           PolicyCase{ACTIVITY_FINISH_WHEN_INACTIVE, false, false, 1}));

TEST_F(ActivityTest, UnknownPolicyIsAProgrammingErrorWhenTheOwnerIsDeactivated) {
    // The unknown value is accepted here and is first noticed when the policy has to be applied.
    ActivityManager::DelayCall(Callee(), 1.0, 3);
    EXPECT_DEATH(owner->ActivateOwnedObjects(false), "Runtime error");
}

TEST_F(ActivityTest, DestroyedOwnerStopsItsActivities) {
    Ptr<Owner> mortal = new Owner();
    Ptr<RepeatCall> call = ActivityManager::RepeatCall(mortal->CreateWeakDelegator(Owner::METHOD_CALL), 1.0,
                                                       ACTIVITY_KEEP_RUNNING);
    EXPECT_EQ(call->GetOwner(), mortal.Get());
    // The delegator is weak, so the running call does not keep its owner alive and dropping this
    // pointer is enough for the clean-up to delete it.
    mortal = nullptr;
    Object::DeleteUnused();
    EXPECT_FALSE(call->IsRunning());
    // Nothing is compared after this frame; it has to get through without reaching for the deleted
    // owner.
    ActivityManager::ProcessTimedObjects(2.0);
}

TEST_F(ActivityTest, DelegatorWithoutLivingTargetGivesTheControllerAsOwner) {
    // With the device prepared, the fixture's owner is the one that the fallback finds.
    PrepareDevice();
    Ptr<Owner> gone = new Owner();
    Ptr<Delegator> orphan = gone->CreateWeakDelegator(Owner::METHOD_CALL);
    gone = nullptr;
    Object::DeleteUnused();
    EXPECT_EQ(ActivityManager::OwnerFromDelegator(orphan), owner.Get());
    Ptr<DelayCall> call = ActivityManager::DelayCall(orphan, 0.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    ActivityManager::ProcessTimedObjects(0.0);
    EXPECT_FALSE(call->IsRunning());
    // There is no one left to call, yet the delay ran out normally, so the call does not count as
    // aborted.
    EXPECT_FALSE(call->IsAborted());
}

TEST_F(ActivityTest, MisuseIsAProgrammingError) {
    Ptr<Timer> timer = ActivityManager::CreateTimer(Callee());
    EXPECT_DEATH(timer->SetInterval(-1.0), "Runtime error");
    // A timer that has not been started can neither be paused nor asked for its elapsed time.
    EXPECT_DEATH(timer->Pause(), "Runtime error");
    EXPECT_DEATH(timer->GetElapsedTime(), "Runtime error");
    timer->Start();
    // The interval is fixed while the timer runs, so it has to be set before Start or after Stop.
    EXPECT_DEATH(timer->SetInterval(2.0), "Runtime error");
    EXPECT_DEATH(ActivityManager::DelayCall(nullptr, 1.0, ACTIVITY_PAUSE_WHEN_INACTIVE), "Runtime error");
}

TEST_F(ActivityTest, OwnedActivitiesComeInKindOrderAndCleanupStopsThemAll) {
    // With nothing to list the result is null and not an empty array, so callers must check before
    // they count. The same holds after the clean-up below.
    EXPECT_EQ(ActivityManager::GetOwnedActivities(), nullptr);
    PrepareDevice();
    // Created in another order than the one expected below, so the list cannot simply follow
    // creation.
    Ptr<Timer> timer = ActivityManager::CreateTimer(Callee());
    timer->Start();
    Ptr<RepeatCall> repeat = ActivityManager::RepeatCall(Callee(), 1.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    Ptr<IdleCall> idle = ActivityManager::IdleCall(Callee(), ACTIVITY_PAUSE_WHEN_INACTIVE);
    Ptr<DelayCall> delay = ActivityManager::DelayCall(Callee(), 1.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    Ptr<Array<Activity*>> all = ActivityManager::GetOwnedActivities();
    ASSERT_EQ(all->GetCount(), 4);
    EXPECT_EQ(all->GetAt(0), delay.Get());
    EXPECT_EQ(all->GetAt(1), repeat.Get());
    EXPECT_EQ(all->GetAt(2), idle.Get());
    EXPECT_EQ(all->GetAt(3), timer.Get());
    ActivityManager::Cleanup();
    for (Activity* activity : *all)
        EXPECT_FALSE(activity->IsRunning());
    // Cleanup also takes the delegator away, so an ended call that someone still holds no longer
    // refers to its callee.
    EXPECT_EQ(delay->GetDelegator(), nullptr);
    EXPECT_EQ(ActivityManager::GetOwnedActivities(), nullptr);
    // The clean-up has to end the device's idle timer along with the idle call.
    EXPECT_FALSE(Device::HasIdleTimer());
}

// Delayed calls, repeat calls, timers and idle calls pause through one mechanism.
struct KindCase {
    const char* kind;
    // Starts an activity of this kind on the callee and returns it running. Kinds that count time
    // use an interval of 0.5 s.
    Activity* (*start)(Delegator* callee);
    // Gives the activity one chance to run: a frame of 1 s, twice the interval, or one round of
    // idle calls.
    void (*turn)();
};

class CallKindTest : public KernelTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(CallKindTest, PausedForTheCallerOrForTheOwnerItNeitherCountsNorRuns) {
    for (bool forOwner : {false, true}) {
        SCOPED_TRACE(forOwner ? "system pause" : "pause");
        Ptr<Owner> target = new Owner();
        // Each call uses up an idle turn's budget, as real idle work does.
        target->onCall = [](Array<Object*>*) { AdvanceClock(Device::IDLE_TURN_BUDGET); };
        Ptr<Activity> activity = GetParam().start(target->CreateWeakDelegator(Owner::METHOD_CALL));
        // The same steps run for both pauses, which have their own calls and their own state.
        forOwner ? activity->SystemPause() : activity->Pause();
        EXPECT_TRUE(forOwner ? activity->IsSystemPaused() : activity->IsPaused());
        GetParam().turn();
        EXPECT_EQ(target->calls, 0);
        forOwner ? activity->SystemResume() : activity->Resume();
        GetParam().turn();
        EXPECT_EQ(target->calls, 1);
        activity->Stop();
        EXPECT_FALSE(activity->IsRunning());
        // An activity that has ended cannot be paused, so callers check IsRunning first.
        EXPECT_DEATH(forOwner ? activity->SystemPause() : activity->Pause(), "Runtime error");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CallKindTest,
    ::testing::Values(KindCase{"DelayCall",
                               [](Delegator* d) -> Activity* {
                                   return ActivityManager::DelayCall(d, 0.5, ACTIVITY_PAUSE_WHEN_INACTIVE);
                               },
                               [] { ActivityManager::ProcessTimedObjects(1.0); }},
                      KindCase{"RepeatCall",
                               [](Delegator* d) -> Activity* {
                                   return ActivityManager::RepeatCall(d, 0.5, ACTIVITY_PAUSE_WHEN_INACTIVE);
                               },
                               [] { ActivityManager::ProcessTimedObjects(1.0); }},
                      KindCase{"Timer",
                               [](Delegator* d) -> Activity* {
                                   Timer* timer = ActivityManager::CreateTimer(d);
                                   // Must come before Start, since a running timer refuses a new
                                   // interval.
                                   timer->SetInterval(0.5);
                                   timer->Start();
                                   return timer;
                               },
                               [] { ActivityManager::ProcessTimedObjects(1.0); }},
                      KindCase{"IdleCall",
                               [](Delegator* d) -> Activity* {
                                   return ActivityManager::IdleCall(d, ACTIVITY_PAUSE_WHEN_INACTIVE);
                               },
                               [] {
                                   // The callee uses up this whole budget in one call, so the
                                   // round ends there and the expected count of 1 holds for idle
                                   // calls too.
                                   Ptr<IdleCallControl> control =
                                       new IdleCallControl(Device::IDLE_TURN_BUDGET);
                                   ActivityManager::ProcessIdleCalls(control);
                               }}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.kind); });

// The smallest top-level action the manager can run: it registers while running and logs its frames.
class LoggingAction : public FrameActivity {
public:
    // The weak reference keeps the action from holding its owner alive, while the log is a plain
    // pointer and must outlive the action.
    LoggingAction(FrameworkObject* actionOwner, std::vector<std::string>* sharedLog)
        : owner(new WeakRef<FrameworkObject>(actionOwner)), log(sharedLog) {
        running = true;
        ActivityManager::RegisterAction(this);
    }
    FrameworkObject* GetOwner() override { return owner->GetObject().Get(); }
    int GetFlags() override { return ACTIVITY_PAUSE_WHEN_INACTIVE; }
    bool IsRunning() override { return running; }
    bool IsPaused() override { return false; }
    bool IsAborted() override { return false; }
    void Pause() override {}
    void Resume() override {}
    void Cancel() override { End("cancel"); }
    void Stop() override { End("stop"); }
    void Finish() override { End("finish"); }
    void SystemPause() override {}
    void SystemResume() override {}
    bool IsSystemPaused() override { return false; }
    void Cleanup() override {}
    // Logs the time it is handed, which the manager has already scaled by the owner's speed.
    void Process(double dt) override { log->push_back("action " + std::to_string(dt)); }

private:
    // The three ways to end differ in the logged word alone. Unregistering comes last, so no
    // member is touched after the manager has let go of the action.
    void End(const std::string& how) {
        log->push_back(how);
        running = false;
        ActivityManager::UnregisterAction(this);
    }

    Ptr<WeakRef<FrameworkObject>> owner;
    std::vector<std::string>* log;
    bool running = false;
};

TEST_F(ActivityTest, ActionsRunFirstEachFrameAndBulkOperationsReachEveryActionOfTheOwner) {
    std::vector<std::string> log;
    owner->onCall = [&log](Array<Object*>*) { log.push_back("delay call"); };
    // Registered before the actions but expected after them in the log, so the order in a frame
    // goes by kind and not by creation.
    ActivityManager::DelayCall(Callee(), 0.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    new LoggingAction(owner, &log);
    new LoggingAction(owner, &log);
    EXPECT_EQ(ActivityManager::GetActionCount(), 2);
    owner->SetActivityScaleSpeed(0.5);
    // One second at speed 0.5 reaches the actions as 0.5.
    ActivityManager::ProcessTimedObjects(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"action " + std::to_string(0.5), "action " + std::to_string(0.5),
                                             "delay call"}));
    log.clear();
    // Each Finish unregisters its action while the manager is working through them. Two lines in
    // the log show that the removal of the first does not make it skip the second.
    ActivityManager::FinishAllActions(owner);
    EXPECT_EQ(log, (std::vector<std::string>{"finish", "finish"}));
    EXPECT_EQ(ActivityManager::GetActionCount(), 0);
    EXPECT_EQ(owner->GetActions()->GetCount(), 0);
}

// How long a host that waits exactly may sleep before the device frame has an activity to tick.
TEST_F(ActivityTest, SecondsUntilDueIsTheEarliestTickOfARunningActivityInItsOwnersTime) {
    // Infinity stands for nothing to wait for, so a host must handle it before turning the value
    // into a wait.
    EXPECT_TRUE(std::isinf(ActivityManager::GetSecondsUntilDue()));
    ActivityManager::DelayCall(Callee(), 2.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    Ptr<RepeatCall> repeat = ActivityManager::RepeatCall(Callee(), 0.5, ACTIVITY_PAUSE_WHEN_INACTIVE);
    ActivityManager::ProcessTimedObjects(0.2);
    // After 0.2 s the repeat call has 0.5 - 0.2 = 0.3 s left and the delay call 1.8 s; the smaller
    // value counts.
    EXPECT_DOUBLE_EQ(ActivityManager::GetSecondsUntilDue(), 0.3);
    // A paused activity drops out of the search, which leaves the delay call's 1.8 s.
    repeat->Pause();
    EXPECT_DOUBLE_EQ(ActivityManager::GetSecondsUntilDue(), 1.8);
    Ptr<Owner> fast = new Owner();
    fast->SetActivityScaleSpeed(4.0);
    Ptr<Timer> timer = ActivityManager::CreateTimer(fast->CreateWeakDelegator(Owner::METHOD_CALL));
    timer->Start();
    // The timer has its initial interval of 1 s, which at four times the speed passes in 1 / 4 =
    // 0.25 s of real time.
    EXPECT_DOUBLE_EQ(ActivityManager::GetSecondsUntilDue(), 0.25);
    // At speed 0 the timer never comes due, so it must be left out and not divided by zero.
    fast->SetActivityScaleSpeed(0.0);
    EXPECT_DOUBLE_EQ(ActivityManager::GetSecondsUntilDue(), 1.8);
    std::vector<std::string> log;
    Ptr<LoggingAction> action = new LoggingAction(owner, &log);
    // A running action wants every frame, so there is no time to sleep.
    EXPECT_EQ(ActivityManager::GetSecondsUntilDue(), 0.0);
    action->Stop();
    EXPECT_DOUBLE_EQ(ActivityManager::GetSecondsUntilDue(), 1.8);
}

// The device counts from its last frame; before the first one a frame must come at once.
TEST_F(ActivityTest, DeviceCountsTheActivityDueTimeFromItsLastFrame) {
    PrepareDevice();
    ActivityManager::DelayCall(Callee(), 0.5, ACTIVITY_PAUSE_WHEN_INACTIVE);
    EXPECT_EQ(Device::GetSecondsUntilActivityDue(), 0.0);
    // The first frame sets the point from which the device counts; the call still has its full 0.5
    // s to go.
    Device::HandleFrame();
    AdvanceClock(0.2);
    EXPECT_DOUBLE_EQ(Device::GetSecondsUntilActivityDue(), 0.3);
    // 0.7 s have now passed since the frame, so the call is 0.2 s overdue. The answer stops at 0
    // and does not become negative.
    AdvanceClock(0.5);
    EXPECT_EQ(Device::GetSecondsUntilActivityDue(), 0.0);
    Device::HandleFrame();
    EXPECT_EQ(owner->calls, 1);
    // The delay call ran once and is gone, so nothing is due any more.
    EXPECT_TRUE(std::isinf(Device::GetSecondsUntilActivityDue()));
}

}  // namespace
}  // namespace KivTest
