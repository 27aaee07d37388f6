// Idle calls, their turns and the idle timer.
#include "KernelTestSupport.h"

using namespace Kiv;

namespace KivTest {
namespace {

// The idle timer belongs to the device and is made through the manual timer factory, so a device
// is prepared for each test and a turn runs only inside a Fire call.
class IdleCallTest : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        PrepareDevice();
    }
    // Gives the newest platform timer, or null before the first one. Stopping a timer only clears
    // its site, so a test can still inspect it after the last idle call has ended.
    ManualTimer* IdleTimer() { return ManualTimer::created.empty() ? nullptr : ManualTimer::created.back(); }
};

TEST_F(IdleCallTest, IdleTimerExistsExactlyWhileIdleCallsAreRegistered) {
    EXPECT_FALSE(Device::HasIdleTimer());
    Ptr<IdleCall> first = ActivityManager::IdleCall(Callee(), ACTIVITY_PAUSE_WHEN_INACTIVE);
    Ptr<IdleCall> second = ActivityManager::IdleCall(Callee(), ACTIVITY_PAUSE_WHEN_INACTIVE);
    EXPECT_TRUE(Device::HasIdleTimer());
    ASSERT_EQ(ManualTimer::created.size(), 1u);
    EXPECT_DOUBLE_EQ(IdleTimer()->interval, Device::IDLE_TIMER_INTERVAL);
    // The second call is still registered, so the shared timer has to survive this. It goes with
    // the last call, whether that one is stopped or cancelled.
    first->Stop();
    EXPECT_TRUE(Device::HasIdleTimer());
    second->Cancel();
    EXPECT_FALSE(Device::HasIdleTimer());
    EXPECT_EQ(IdleTimer()->site, nullptr);
}

TEST_F(IdleCallTest, CalleeGetsTheControlFirstAndCompletesWithDone) {
    Ptr<Array<Object*>> params = new Array<Object*>();
    params->Add(new Integer(7));
    Ptr<IdleCall> call = new IdleCall(Callee(), params, ACTIVITY_PAUSE_WHEN_INACTIVE);
    // The control is put in front of the call's own parameters, which moves the Integer 7 from
    // index 0 to index 1.
    owner->onCall = [this](Array<Object*>* p) {
        ASSERT_EQ(p->GetCount(), 2);
        EXPECT_EQ(static_cast<Integer*>(p->GetAt(1))->Get(), 7);
        // Owner counts before it runs onCall, so the third call already sees 3. One Fire covers
        // all three calls, because the standing clock uses up no budget.
        if (owner->calls == 3) static_cast<IdleCallControl*>(p->GetAt(0))->Done();
    };
    IdleTimer()->Fire();
    EXPECT_EQ(owner->calls, 3);
    EXPECT_FALSE(call->IsRunning());
    EXPECT_FALSE(call->IsAborted());
    EXPECT_FALSE(Device::HasIdleTimer());
}

TEST_F(IdleCallTest, CallsAreServedRoundRobinWithinOneTurn) {
    Ptr<Owner> other = new Owner();
    std::vector<int> order;
    other->onCall = [&order](Array<Object*>* p) {
        order.push_back(2);
        // The size is read after the push. The first callee pushes at sizes 1, 3 and 5 and stops
        // at 5; this one pushes at 2, 4 and 6 and finishes at 6.
        if (order.size() >= 6) static_cast<IdleCallControl*>(p->GetAt(0))->Done();
    };
    Ptr<IdleCall> first = ActivityManager::IdleCall(Callee(), ACTIVITY_PAUSE_WHEN_INACTIVE);
    Ptr<IdleCall> second = ActivityManager::IdleCall(other->CreateWeakDelegator(Owner::METHOD_CALL),
                                                     ACTIVITY_PAUSE_WHEN_INACTIVE);
    // Faster than the budget, so the turn ends only when the last call is done.
    owner->onCall = [&order, &first](Array<Object*>*) {
        order.push_back(1);
        if (order.size() >= 5) first->Stop();
    };
    IdleTimer()->Fire();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 1, 2}));
    EXPECT_FALSE(Device::HasIdleTimer());
}

TEST_F(IdleCallTest, TurnEndsWhenNoCallCanRun) {
    Ptr<IdleCall> call = ActivityManager::IdleCall(Callee(), ACTIVITY_PAUSE_WHEN_INACTIVE);
    // A paused call stays registered, so there is a timer to fire but nothing to run. The turn has
    // to return instead of waiting for the call.
    call->Pause();
    IdleTimer()->Fire();
    EXPECT_EQ(owner->calls, 0);
    call->Resume();
    owner->onCall = [](Array<Object*>* p) { static_cast<IdleCallControl*>(p->GetAt(0))->Done(); };
    IdleTimer()->Fire();
    EXPECT_EQ(owner->calls, 1);
}

TEST_F(IdleCallTest, TurnLastsUntilItsBudgetWhenTheCalleeNeverFinishes) {
    Ptr<IdleCall> call = ActivityManager::IdleCall(Callee(), ACTIVITY_PAUSE_WHEN_INACTIVE);
    bool timedOut = false;
    owner->onCall = [&timedOut](Array<Object*>* p) {
        AdvanceClock(0.005);
        // Each call costs 5 ms and overwrites the flag, so it ends up true only if the last call
        // of the turn saw the budget spent.
        timedOut = static_cast<IdleCallControl*>(p->GetAt(0))->IsTimeout();
    };
    IdleTimer()->Fire();
    EXPECT_GE(owner->calls, 2);
    EXPECT_TRUE(timedOut);
    EXPECT_TRUE(call->IsRunning());
    int afterFirstTurn = owner->calls;
    IdleTimer()->Fire();
    EXPECT_GT(owner->calls, afterFirstTurn);
}

// Under a clock that stands still a callee that neither finishes nor takes time would hold the turn forever.
TEST_F(IdleCallTest, TurnEndsWhenTheClockStandsStillUnderACalleeThatNeverFinishes) {
    Ptr<IdleCall> call = ActivityManager::IdleCall(Callee(), ACTIVITY_PAUSE_WHEN_INACTIVE);
    IdleTimer()->Fire();
    EXPECT_GT(owner->calls, 1);
    EXPECT_TRUE(call->IsRunning());
    int afterFirstTurn = owner->calls;
    IdleTimer()->Fire();
    EXPECT_GT(owner->calls, afterFirstTurn);
}

TEST_F(IdleCallTest, InactiveOwnerStartsItSystemPaused) {
    // Set before the registration, because the test is about the state the call starts in.
    owner->active = false;
    Ptr<IdleCall> call = ActivityManager::IdleCall(Callee(), ACTIVITY_PAUSE_WHEN_INACTIVE);
    EXPECT_TRUE(call->IsSystemPaused());
    IdleTimer()->Fire();
    EXPECT_EQ(owner->calls, 0);
}

}  // namespace
}  // namespace KivTest
