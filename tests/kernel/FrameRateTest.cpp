// The frame-rate classes: raising at once, lowering after a quiet stretch, full-rate locks, touches, the run
// timer, and the rate values the backend receives.
#include "KernelTestSupport.h"

using namespace Kiv;

namespace KivTest {
namespace {

class FrameRateTest : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        PrepareDevice();
        window = new FakeWindow();
        Device::GetDefaultScreen()->WindowAttached(window);
        // The arguments are the idle, middle and full rates. Three different values let LastRate
        // show which class reached the backend.
        Device::SetFPS(1000, 40, 1002);
    }
    // One device frame after a quiet stretch longer than the lowering delay.
    void QuietFrame() {
        // The extra 0.02 s puts the frame clearly past the delay, so the result does not hang on
        // an exact comparison of doubles.
        AdvanceClock(Device::LOWERING_DELAY + 0.02);
        Device::HandleFrame();
    }

    Ptr<FakeWindow> window;
};

TEST_F(FrameRateTest, NothingHappensBeforeTheBackendExists) {
    // Resets the static device state that SetUp prepared, so the request below meets a Device
    // without a backend and must leave the class at none.
    Device::_KivInitClass();
    Device::RedrawNeeded();
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_NONE);
}

TEST_F(FrameRateTest, RequestRaisesTheRateAtOnce) {
    Device::RedrawNeeded(Device::FPS_CLASS_MIDDLE);
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_MIDDLE);
    EXPECT_EQ(device->LastRate(), 40);
    // No frame has run yet: raising takes effect inside RedrawNeeded itself. At 40 the backend
    // drives the frames, so no run timer is made.
    EXPECT_FALSE(Device::HasRunTimer());
    Device::RedrawNeeded();
    EXPECT_EQ(device->LastRate(), 1002);
}

TEST_F(FrameRateTest, QuietStretchLowersToTheHighestClassRequestedMeanwhile) {
    Device::RedrawNeeded();
    Device::HandleFrame();
    Device::RedrawNeeded(Device::FPS_CLASS_MIDDLE);
    Device::HandleFrame();
    // The clock has not moved, so the middle request cannot lower the rate yet. Only after the
    // quiet stretch does the class fall, and then to middle rather than idle, because middle was
    // requested meanwhile.
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_FULL);
    Device::RedrawNeeded(Device::FPS_CLASS_MIDDLE);
    QuietFrame();
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_MIDDLE);
    QuietFrame();
    QuietFrame();
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_IDLE);
    EXPECT_EQ(device->LastRate(), 1000);
}

TEST_F(FrameRateTest, RepeatedRequestsOfTheClassInForceKeepIt) {
    Device::RedrawNeeded();
    for (int i = 0; i < 4; ++i) {
        // Four rounds of a third add up to 4/3 of the delay, so the rate would fall if the full
        // requests in between did not restart the wait.
        AdvanceClock(Device::LOWERING_DELAY / 3);
        Device::RedrawNeeded();
        Device::HandleFrame();
    }
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_FULL);
}

TEST_F(FrameRateTest, LowRatesRunTheDeviceFrameFromTheRunTimer) {
    Device::RedrawNeeded(Device::FPS_CLASS_MIDDLE);
    Device::RedrawNeeded(Device::FPS_CLASS_NONE);
    QuietFrame();
    QuietFrame();
    ASSERT_EQ(Device::GetRunningFps(), 1000);
    // The ASSERT protects the next line, since calling back() on an empty list is undefined.
    ASSERT_TRUE(Device::HasRunTimer());
    ManualTimer* runTimer = ManualTimer::created.back();
    EXPECT_DOUBLE_EQ(runTimer->interval, Device::RUN_TIMER_INTERVAL);
    int frames = window->frames;
    runTimer->Fire();
    // One firing must give exactly one window frame. The full request that follows removes the
    // timer and clears its site, so frames are not driven from two sources.
    EXPECT_EQ(window->frames, frames + 1);
    Device::RedrawNeeded();
    EXPECT_FALSE(Device::HasRunTimer());
    EXPECT_EQ(runTimer->site, nullptr);
}

TEST_F(FrameRateTest, RateValuesBelowTwentyAlsoUseTheRunTimer) {
    // Tests the edge of the limit: idle at 10 needs the run timer, while middle at exactly 20 does
    // not.
    Device::SetFPS(10, 20, 60);
    Device::ReconfigureFrameTimer(Device::FPS_CLASS_IDLE);
    EXPECT_TRUE(Device::HasRunTimer());
    Device::RedrawNeeded(Device::FPS_CLASS_MIDDLE);
    EXPECT_FALSE(Device::HasRunTimer());
}

TEST_F(FrameRateTest, TouchHoldsTheFullClassWhateverIsRequested) {
    window->touching = true;
    // Even an explicit request for idle is overridden by a finger on the window. After the
    // release, one quiet frame is enough to fall to idle.
    Device::ReconfigureFrameTimer(Device::FPS_CLASS_IDLE);
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_FULL);
    QuietFrame();
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_FULL);
    window->touching = false;
    QuietFrame();
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_IDLE);
}

TEST_F(FrameRateTest, LockHoldsTheFullRateAndKeepsTheLongerRemainder) {
    Device::LockFullFPS(0.5);
    // A shorter lock never cuts a longer one: 0.5 stays. After 0.2 s there is 0.3 left, which
    // still beats a new 0.1, while 2.0 replaces it.
    Device::LockFullFPS(0.1);
    EXPECT_DOUBLE_EQ(Device::GetFullFPSLockRemaining(), 0.5);
    AdvanceClock(0.2);
    Device::LockFullFPS(0.1);
    EXPECT_DOUBLE_EQ(Device::GetFullFPSLockRemaining(), 0.3);
    Device::LockFullFPS(2.0);
    EXPECT_DOUBLE_EQ(Device::GetFullFPSLockRemaining(), 2.0);
    QuietFrame();
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_FULL);
}

TEST_F(FrameRateTest, ExpiredLockLetsTheRateFall) {
    Device::LockFullFPS(0.1);
    QuietFrame();
    // The remainder stops at 0.0 instead of going negative. The rate is checked only after another
    // quiet frame without the lock.
    EXPECT_EQ(Device::GetFullFPSLockRemaining(), 0.0);
    QuietFrame();
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_IDLE);
}

TEST_F(FrameRateTest, PendingPreloadsKeepTheRate) {
    struct Step : PreloadCallback {
        void Preload() override {}
    };
    // Nothing calls Preload here, so the step stays in the list, and that alone must keep the
    // quiet frame from lowering the rate.
    Device::AddPreload(new Step());
    Device::RedrawNeeded();
    QuietFrame();
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_FULL);
}

TEST_F(FrameRateTest, UnknownClassIsAProgrammingError) {
    EXPECT_DEATH(Device::ReconfigureFrameTimer(1003), "Runtime error");
}

}  // namespace
}  // namespace KivTest
