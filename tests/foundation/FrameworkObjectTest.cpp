/*
 * Checks how a FrameworkObject steers the activities and time meters that belong to it, and how
 * meters count time. FakeActivity puts itself into one of its owner's lists and logs every control
 * call with its flags, so a test reads the owner's decisions as entries like "Stop:3". Objects are
 * destroyed in Object::DeleteUnused, which several tests call themselves to watch the owner's
 * destructor at work. Clock tests either sleep and check lower bounds a little under the time
 * slept, or install a tick source and move it by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "FoundationTestSupport.h"
#include "KIV_Activity.h"
#include "KIV_FrameworkObject.h"
#include "KIV_PDTimeMeter.h"
#include "KIV_Ptr.h"
#include "KIV_TimeMeter.h"
#include "KIV_WeakRef.h"

using namespace Kiv;
using KivTest::FoundationTest;

namespace {

// A plain owner whose active state is chosen by the test; the optional counter must outlive it.
class Owner : public FrameworkObject {
public:
    explicit Owner(bool isActive = true, int* destroyedCounter = nullptr)
        : active(isActive), destroyed(destroyedCounter) {}
    ~Owner() override {
        if (destroyed) ++*destroyed;
    }
    bool IsActive() override { return active; }

    // Only feeds IsActive. The tests hand a change of state to ActivateOwnedObjects as an argument
    // and leave this field alone.
    bool active;

private:
    int* destroyed;
};

// One value for each activity list of the owner, in the order in which GetOwnedActivities returns
// them.
enum class Kind { Delay, Repeat, Idle, Timer, Action };

// Registers in its owner's list like the kernel's activities and logs every call it receives.
class FakeActivity : public Activity {
public:
    FakeActivity(FrameworkObject* activityOwner, Kind activityKind, int activityFlags,
                 std::vector<std::string>* callLog, bool removesItself = true)
        : owner(new WeakRef<FrameworkObject>(activityOwner)),
          kind(activityKind),
          flags(activityFlags),
          log(callLog),
          removes(removesItself) {
        // The list's reference keeps the activity alive, which is why tests can create one without
        // storing it. The way back to the owner is a weak reference, so the two don't hold each
        // other forever.
        ListOf(activityOwner)->Add(this);
    }

    FrameworkObject* GetOwner() override { return owner->GetObject(); }
    int GetFlags() override { return flags; }
    bool IsRunning() override { return running; }
    bool IsPaused() override { return false; }
    bool IsAborted() override { return aborted; }
    void Pause() override { Log("Pause"); }
    void Resume() override { Log("Resume"); }
    void Cancel() override { End("Cancel"); }
    void Stop() override { End("Stop"); }
    void Finish() override { End("Finish"); }
    void SystemPause() override { Log("SystemPause"); }
    void SystemResume() override { Log("SystemResume"); }
    bool IsSystemPaused() override { return false; }
    void Cleanup() override { Log("Cleanup"); }

    // Public so that a test can mark an activity as finished without ending it through a call.
    bool running = true;
    bool aborted = false;

private:
    Array<Activity*>* ListOf(FrameworkObject* o) {
        switch (kind) {
            case Kind::Delay:
                return o->GetDelayCalls();
            case Kind::Repeat:
                return o->GetRepeatCalls();
            case Kind::Idle:
                return o->GetIdleCalls();
            case Kind::Timer:
                return o->GetTimers();
            case Kind::Action:
                return o->GetActions();
        }
        // Reached only with a value outside the enum.
        return nullptr;
    }
    // The flags double as a label, so a test that needs to tell activities apart gives each a
    // different number.
    void Log(const char* call) { log->push_back(std::string(call) + ":" + std::to_string(flags)); }
    // Removal needs the owner, which is still reachable while it is being destroyed.
    void End(const char* call) {
        Log(call);
        // A repeated call is logged but changes nothing more.
        if (!running) return;
        running = false;
        aborted = true;
        Ptr<FrameworkObject> o = owner->GetObject();
        if (!o) {
            // Leaves a trace in the log, so a test comparing the whole log fails if the owner
            // could no longer be reached.
            log->push_back("owner gone");
            return;
        }
        // The list may hold the last reference to this activity, so nothing after this line uses
        // its members.
        if (removes) ListOf(o)->Remove(this);
    }

    Ptr<WeakRef<FrameworkObject>> owner;
    Kind kind;
    int flags;
    std::vector<std::string>* log;
    bool removes;
};

}  // namespace

// The log outlives the owners, which are destroyed in TearDown.
class FrameworkObjectTest : public FoundationTest {
protected:
    std::vector<std::string> calls;
};

TEST_F(FrameworkObjectTest, OwnedActivitiesComeInKindOrder) {
    Ptr<Owner> owner = new Owner();
    // An owner without activities gives null, not an empty array.
    EXPECT_EQ(owner->GetOwnedActivities(), nullptr);
    // The kinds are created in the reverse of the expected order, so a result in order of creation
    // would fail. The two delays must keep their own order.
    Activity* action = new FakeActivity(owner, Kind::Action, 1, &calls);
    Activity* timer = new FakeActivity(owner, Kind::Timer, 2, &calls);
    Activity* idle = new FakeActivity(owner, Kind::Idle, 3, &calls);
    Activity* repeat = new FakeActivity(owner, Kind::Repeat, 4, &calls);
    Activity* delay1 = new FakeActivity(owner, Kind::Delay, 5, &calls);
    Activity* delay2 = new FakeActivity(owner, Kind::Delay, 6, &calls);
    Ptr<Array<Activity*>> all = owner->GetOwnedActivities();
    ASSERT_NE(all, nullptr);
    std::vector<Activity*> order(all->begin(), all->end());
    EXPECT_EQ(order, (std::vector<Activity*>{delay1, delay2, repeat, idle, timer, action}));
    EXPECT_EQ(owner->GetActivityScaleSpeed(), 1.0);
    owner->SetActivityScaleSpeed(0.5);
    EXPECT_EQ(owner->GetActivityScaleSpeed(), 0.5);
}

TEST_F(FrameworkObjectTest, DeactivationAppliesEachPolicyToRunningActivities) {
    Ptr<Owner> owner = new Owner();
    for (int flags : {ACTIVITY_PAUSE_WHEN_INACTIVE, ACTIVITY_KEEP_RUNNING, ACTIVITY_CANCEL_WHEN_INACTIVE,
                      ACTIVITY_STOP_WHEN_INACTIVE, ACTIVITY_FINISH_WHEN_INACTIVE}) {
        // The policy is also the label in the log: 256 pauses, 512 keeps running, 1024 cancels,
        // 2048 stops and 4096 finishes.
        new FakeActivity(owner, Kind::Timer, flags, &calls);
    }
    FakeActivity* idle = new FakeActivity(owner, Kind::Idle, ACTIVITY_STOP_WHEN_INACTIVE, &calls);
    // Its policy says stop, but as it is not running it must get no call at all.
    idle->running = false;
    owner->ActivateOwnedObjects(false);
    // There is no entry for 512, because an activity that keeps running is left alone.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"SystemPause:256", "Cancel:1024", "Stop:2048", "Finish:4096"}));
    EXPECT_EQ(owner->GetTimers()->GetCount(), 2) << "cancelled, stopped and finished ones left the list";
    calls.clear();
    owner->ActivateOwnedObjects(true);
    // Both remaining timers are resumed, even the one that was never paused. The idle activity is
    // still in its list but gets nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"SystemResume:256", "SystemResume:512"}));
}

TEST_F(FrameworkObjectTest, UnknownDeactivationPolicyIsAnError) {
    Ptr<Owner> owner = new Owner();
    // 300 matches none of the five policies.
    new FakeActivity(owner, Kind::Delay, 300, &calls);
    // Activation does not look at the policy, so the unknown value passes here and fails only on
    // deactivation.
    owner->ActivateOwnedObjects(true);
    EXPECT_EXIT(owner->ActivateOwnedObjects(false), ::testing::ExitedWithCode(1),
                "Runtime error KIV_FrameworkObject.cpp");
}

TEST_F(FrameworkObjectTest, DestructionStopsEveryActivityWhileTheOwnerIsStillReachable) {
    int destroyed = 0;
    {
        Ptr<Owner> owner = new Owner(true, &destroyed);
        new FakeActivity(owner, Kind::Action, 5, &calls);
        new FakeActivity(owner, Kind::Delay, 1, &calls);
        new FakeActivity(owner, Kind::Delay, 2, &calls);
        new FakeActivity(owner, Kind::Idle, 3, &calls);
        new FakeActivity(owner, Kind::Timer, 4, &calls);
    }
    // The block has dropped the Ptr, so the owner is destroyed here, and its destructor stops what
    // is in its lists.
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 1);
    // The flags number the expected order: delays first, the action last although it was created
    // first. No "owner gone" entry means that the weak reference still led to the owner during its
    // destruction.
    EXPECT_EQ(calls, (std::vector<std::string>{"Stop:1", "Stop:2", "Stop:3", "Stop:4", "Stop:5"}));
}

TEST_F(FrameworkObjectTest, DestructionEndsEvenWhenStopLeavesTheActivityListed) {
    int destroyed = 0;
    {
        Ptr<Owner> owner = new Owner(true, &destroyed);
        // This one stays in the list after Stop. A destructor that stopped the first entry until
        // the list was empty would never finish; each activity must be stopped exactly once.
        new FakeActivity(owner, Kind::Repeat, 1, &calls, false);
        new FakeActivity(owner, Kind::Repeat, 2, &calls, true);
    }
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Stop:1", "Stop:2"}));
}

TEST_F(FrameworkObjectTest, TimeMetersFollowTheOwnerAndDeadOnesAreDropped) {
    Ptr<Owner> owner = new Owner(true);
    Ptr<TimeMeter> kept = new TimeMeter(owner);
    // No Ptr holds this meter, so the DeleteUnused below destroys it. It sits between two living
    // ones to show that dropping it doesn't make the owner skip the next.
    new TimeMeter(owner);
    Ptr<TimeMeter> last = new TimeMeter(owner);
    Object::DeleteUnused();
    // The dead meter still has its entry, because the list is only tidied when the owner is
    // activated or deactivated.
    EXPECT_EQ(owner->GetTimeMeters()->GetCount(), 3);
    owner->ActivateOwnedObjects(false);
    EXPECT_EQ(owner->GetTimeMeters()->GetCount(), 2);
    EXPECT_TRUE(kept->IsSystemPaused());
    EXPECT_TRUE(last->IsSystemPaused());
    owner->ActivateOwnedObjects(true);
    EXPECT_FALSE(kept->IsSystemPaused());
    EXPECT_FALSE(last->IsSystemPaused());
    EXPECT_EQ(kept->GetOwner(), owner.Get());
    owner = nullptr;
    Object::DeleteUnused();
    EXPECT_EQ(kept->GetOwner(), nullptr);
    EXPECT_GE(kept->GetElapsedTime(), 0.0) << "a meter outlives its owner safely";
}

// Time measurement

TEST(PDTimeMeterTest, ElapsedTimeIsCorrectAcrossATickWrap) {
    // 256 ticks up to the wrap and 256 after it make 512 ms. Unsigned subtraction gives this
    // without a special case.
    EXPECT_DOUBLE_EQ(PDTimeMeter::ElapsedBetween(0xFFFFFF00u, 0x100u), 0.512);
    EXPECT_DOUBLE_EQ(PDTimeMeter::ElapsedBetween(1000u, 3500u), 2.5);
    EXPECT_DOUBLE_EQ(PDTimeMeter::ElapsedBetween(7u, 7u), 0.0);
}

TEST(PDTimeMeterTest, CountsMonotonicMilliseconds) {
    Ptr<PDTimeMeter> meter = new PDTimeMeter();
    uint32_t before = _GetCurrentTick();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // The bound lies below the 30 ms slept, to leave room for the clock's granularity. There is no
    // upper bound, as a busy machine may sleep longer.
    EXPECT_GE(_GetCurrentTick() - before, 25u);
    EXPECT_GE(meter->GetElapsedTime(), 0.025);
    meter->Restart();
    EXPECT_GE(meter->GetStartTick() - before, 25u);
    // A plain TEST has no FoundationTest TearDown, so the creation references are given up here.
    Object::DeleteUnused();
}

namespace {
// Shared with the tests, which set it directly; FakeTick takes no arguments and just returns it.
uint32_t fakeTick = 0;
uint32_t FakeTick() {
    return fakeTick;
}
}  // namespace

TEST(PDTimeMeterTest, InstalledTickSourceDrivesEveryMeterUntilRemoved) {
    fakeTick = 0xFFFFFFF0u;
    // Has to come before the meters are created, since they take their start tick on construction.
    _SetTickSource(&FakeTick);
    Ptr<PDTimeMeter> meter = new PDTimeMeter();
    Ptr<Owner> owner = new Owner(true);
    Ptr<TimeMeter> running = new TimeMeter(owner);
    EXPECT_EQ(meter->GetStartTick(), 0xFFFFFFF0u);
    // Sixteen ticks reach the wrap and the other 1234 follow it, yet the meters must report the
    // full 1250 ms.
    fakeTick += 1250;
    EXPECT_EQ(_GetCurrentTick(), fakeTick);
    EXPECT_DOUBLE_EQ(meter->GetElapsedTime(), 1.25) << "across the wrap, without real time passing";
    EXPECT_DOUBLE_EQ(running->GetElapsedTime(), 1.25);

    // The source applies to the whole program; left installed, it would make time stand still for
    // the tests that follow.
    _SetTickSource(nullptr);
    uint32_t before = _GetCurrentTick();
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    EXPECT_GE(_GetCurrentTick() - before, 10u) << "null restores the monotonic clock";
    Object::DeleteUnused();
}

using TimeMeterTest = FoundationTest;

TEST_F(TimeMeterTest, StopsWhileTheOwnerIsInactive) {
    Ptr<Owner> owner = new Owner(false);
    Ptr<TimeMeter> meter = new TimeMeter(owner);
    EXPECT_TRUE(meter->IsSystemPaused()) << "an inactive owner starts the meter paused";
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Exact equality is right here, because a paused meter adds nothing however long the sleep
    // takes.
    EXPECT_EQ(meter->GetElapsedTime(), 0.0);
    // Resumes the meter directly; its owner stays inactive.
    meter->SystemResume();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    meter->SystemPause();
    double counted = meter->GetElapsedTime();
    EXPECT_GE(counted, 0.025);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(meter->GetElapsedTime(), counted) << "nothing is counted while paused";
    // Returns the time counted so far and then sets it to zero. The meter is still paused, so the
    // next reading is exactly 0.
    EXPECT_EQ(meter->GetElapsedTimeAndReset(), counted);
    EXPECT_EQ(meter->GetElapsedTime(), 0.0);
}

TEST_F(TimeMeterTest, ResetRestartsTheCount) {
    Ptr<Owner> owner = new Owner(true);
    Ptr<TimeMeter> meter = new TimeMeter(owner);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_GE(meter->GetElapsedTime(), 0.025);
    meter->SystemPause();
    meter->SystemPause();
    // Resetting while paused makes the zero below exact; a running meter could already have
    // counted a tick.
    meter->Reset();
    EXPECT_EQ(meter->GetElapsedTime(), 0.0);
    meter->SystemResume();
    // Two pauses followed by two resumes must leave the meter running.
    meter->SystemResume();
    EXPECT_FALSE(meter->IsSystemPaused());
}

TEST_F(TimeMeterTest, OwnerIsRequired) {
    EXPECT_EXIT(new TimeMeter(nullptr), ::testing::ExitedWithCode(1), "Runtime error KIV_TimeMeter.cpp");
}
