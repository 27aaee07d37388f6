// The portable lifecycle: prepare and initialise through the device site, preload slices, the device frame,
// pause and resume, storage flushing, listeners and shutdown.
#include "KIV_DeviceSiteImpl.h"
#include "KernelTestSupport.h"

using namespace Kiv;

namespace KivTest {
namespace {

// A controller that logs its lifecycle and the frame times it sees.
class LoggingController : public Controller {
public:
    void OnPrepareApp() override { log.push_back("prepare"); }
    void OnSetupPreloads() override {
        log.push_back("setup");
        // The hook is optional, and calling an empty std::function would throw. It runs inside the
        // set-up, which lets a test add preloads or attach a window at that moment.
        if (onSetup) onSetup();
    }
    void OnInitApp() override { log.push_back("init"); }
    void OnCloseApp() override { log.push_back("close"); }
    void OnPause() override { log.push_back("pause"); }
    void OnResume() override { log.push_back("resume"); }
    void OnFrame(double seconds) override { frameTimes.push_back(seconds); }

    std::vector<std::string> log;
    std::vector<double> frameTimes;
    std::function<void()> onSetup;
};

// Writes into a log owned by someone else, usually the controller's, so one list shows the order
// between controller and listeners. The pointer is not owned: the log must outlive every callback.
class Listener : public SystemListener {
public:
    explicit Listener(std::vector<std::string>* sharedLog) : log(sharedLog) {}
    void OnInitApp() override { log->push_back("listener init"); }
    void OnPause() override { log->push_back("listener pause"); }
    void OnResume() override { log->push_back("listener resume"); }
    void OnCloseApp() override { log->push_back("listener close"); }

private:
    std::vector<std::string>* log;
};

// A preload step that counts its runs in the test's own variable. With a positive duration it also
// moves the fake clock, so the step seems to take that long without real waiting.
class CountingStep : public PreloadCallback {
public:
    explicit CountingStep(int* counter, double seconds = 0) : counter(counter), seconds(seconds) {}
    void Preload() override {
        ++*counter;
        if (seconds > 0) AdvanceClock(seconds);
    }

private:
    int* counter;
    double seconds;
};

class DeviceLifecycleTest : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        device = new FakeDevice();
        controller = new LoggingController();
        site = new DeviceSiteImpl();
    }
    // Runs the two site calls in the order the lifecycle needs: prepare hands over the device and
    // controller, then initialise builds on them.
    void Launch() {
        site->OnPrepare(device, controller);
        site->OnInitialize();
    }

    Ptr<LoggingController> controller;
    Ptr<DeviceSiteImpl> site;
};

TEST_F(DeviceLifecycleTest, WithoutWindowInitAppRunsRightAfterTheSetupAndLocksTheFullRate) {
    // Registered before Launch, otherwise the listener would miss the init call that is expected
    // last in the log.
    Device::RegisterListener(new Listener(&controller->log));
    Launch();
    EXPECT_EQ(controller->log, (std::vector<std::string>{"prepare", "setup", "init", "listener init"}));
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_FULL);
    EXPECT_DOUBLE_EQ(Device::GetFullFPSLockRemaining(), Device::INIT_LOCK_SECONDS);
    EXPECT_TRUE(Device::IsPreloadingCompleted());
}

TEST_F(DeviceLifecycleTest, WithWindowInitAppIsTheFirstPreloadStep) {
    int steps = 0;
    // The lambda holds a reference to the local counter, so the controller must not run its set-up
    // after this test has returned.
    controller->onSetup = [&steps]() {
        EXPECT_TRUE(Device::IsSetupPreload());
        Device::AddPreload(new CountingStep(&steps));
        Device::GetDefaultScreen()->WindowAttached(new FakeWindow());
    };
    Launch();
    EXPECT_FALSE(Device::IsSetupPreload());
    // With a window attached, "init" is still absent after Launch. It appears only once Preload
    // runs, together with the counting step.
    EXPECT_EQ(controller->log, (std::vector<std::string>{"prepare", "setup"}));
    EXPECT_DOUBLE_EQ(Device::Preload(), 1.0);
    EXPECT_EQ(controller->log.back(), "init");
    EXPECT_EQ(steps, 1);
}

TEST_F(DeviceLifecycleTest, WindowMadeWhilePreparingIsAProgrammingError) {
    struct EagerController : Controller {
        // Attaching a window is refused this early, while the same call inside OnSetupPreloads is
        // accepted by the test above.
        void OnPrepareApp() override { Device::GetDefaultScreen()->WindowAttached(new FakeWindow()); }
    };
    EXPECT_DEATH(site->OnPrepare(device, new EagerController()), "Runtime error");
    EXPECT_DEATH(site->OnPrepare(nullptr, controller), "Runtime error");
}

TEST_F(DeviceLifecycleTest, EmptyPreloadListAnswersOneWithoutLocking) {
    // Calls _Prepare directly instead of Launch, so no set-up or init runs and no lock from the
    // start-up can hide the result.
    Device::_Prepare(device, controller);
    EXPECT_DOUBLE_EQ(Device::Preload(), 1.0);
    EXPECT_EQ(Device::GetFullFPSLockRemaining(), 0.0);
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_NONE);
}

TEST_F(DeviceLifecycleTest, PreloadRunsInSlicesAndLocksOnceAtTheEnd) {
    Device::_Prepare(device, controller);
    int steps = 0;
    for (int i = 0; i < 4; ++i)
        Device::AddPreload(new CountingStep(&steps, 0.15));
    // Each step takes 0.15 s on the fake clock. The first call goes on after 0.30 s and stops at
    // 0.45 s, so three of four steps are done and the answer is 3 / 4 = 0.75. The second call runs
    // the last step, answers 1.0 and takes the full-rate lock. A third call finds nothing left and
    // still answers 1.0.
    EXPECT_DOUBLE_EQ(Device::Preload(), 0.75);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(Device::GetFullFPSLockRemaining(), 0.0);
    EXPECT_DOUBLE_EQ(Device::Preload(), 1.0);
    EXPECT_EQ(steps, 4);
    EXPECT_GT(Device::GetFullFPSLockRemaining(), 0.0);
    EXPECT_DOUBLE_EQ(Device::Preload(), 1.0);
    EXPECT_EQ(steps, 4);
}

TEST_F(DeviceLifecycleTest, PauseSavesStopsFramesAndTheFirstFrameAfterResumeGetsZero) {
    Launch();
    Ptr<FakeWindow> window = new FakeWindow();
    Device::GetDefaultScreen()->WindowAttached(window);
    Device::RegisterListener(new Listener(&controller->log));
    Device::HandleFrame();
    AdvanceClock(0.02);
    Device::HandleFrame();
    // An ASSERT rather than an EXPECT, because the two lines below index the list and need both
    // entries to exist.
    ASSERT_EQ(controller->frameTimes.size(), 2u);
    EXPECT_EQ(controller->frameTimes[0], 0.0);
    EXPECT_DOUBLE_EQ(controller->frameTimes[1], 0.02);

    site->OnPause();
    EXPECT_FALSE(Device::IsActive());
    EXPECT_EQ(device->flushes, 1);
    EXPECT_EQ(device->LastRate(), 0);
    EXPECT_EQ(window->log, (std::vector<std::string>{"inactive", "pause"}));
    // A frame that arrives while paused must not reach the controller, so the count stays at two.
    Device::HandleFrame();
    EXPECT_EQ(controller->frameTimes.size(), 2u);

    // Time passes during the pause. The first frame after the resume must report 0.0 and not this
    // 0.02, or animations would jump by the length of the pause.
    AdvanceClock(0.02);
    site->OnResume();
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_FULL);
    EXPECT_DOUBLE_EQ(Device::GetFullFPSLockRemaining(), Device::RESUME_LOCK_SECONDS);
    Device::HandleFrame();
    EXPECT_EQ(controller->frameTimes.back(), 0.0);
    EXPECT_EQ(window->log.back(), "active");
    // The log holds seven entries by now: prepare, setup, init and the four checked here. Taking
    // the last four is therefore in range, and it shows the controller is told before its
    // listeners.
    std::vector<std::string> tail(controller->log.end() - 4, controller->log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"pause", "listener pause", "resume", "listener resume"}));
}

TEST_F(DeviceLifecycleTest, PausePausesTheControllersActivities) {
    Launch();
    Ptr<RepeatCall> call = ActivityManager::RepeatCall(controller->CreateWeakDelegator(1000), 1.0, 256);
    site->OnPause();
    EXPECT_TRUE(call->IsSystemPaused());
    site->OnResume();
    EXPECT_FALSE(call->IsSystemPaused());
}

TEST_F(DeviceLifecycleTest, DeferredFlushSavesAtTheEndOfTheNextFrame) {
    Launch();
    // Passing false only marks the storage for saving. The next frame does the flush and clears
    // the mark, so the frame after it leaves the count at 1.
    Device::FlushStorage(false);
    EXPECT_EQ(device->flushes, 0);
    Device::HandleFrame();
    EXPECT_EQ(device->flushes, 1);
    Device::HandleFrame();
    EXPECT_EQ(device->flushes, 1);
}

TEST_F(DeviceLifecycleTest, ListenersAreKeptOnceAndNullIsAProgrammingError) {
    Ptr<Listener> listener = new Listener(&controller->log);
    Device::RegisterListener(listener);
    // The second registration of the same object must change nothing: a duplicate entry would log
    // "listener init" twice.
    Device::RegisterListener(listener);
    Launch();
    EXPECT_EQ(std::count(controller->log.begin(), controller->log.end(), "listener init"), 1);
    Device::UnregisterListener(listener);
    EXPECT_DEATH(Device::RegisterListener(nullptr), "Runtime error");
    EXPECT_DEATH(Device::UnregisterListener(nullptr), "Runtime error");
}

TEST_F(DeviceLifecycleTest, ShutdownClosesStopsActivitiesSavesAndForgetsTheDevice) {
    Launch();
    Device::RegisterListener(new Listener(&controller->log));
    Ptr<DelayCall> call = ActivityManager::DelayCall(controller->CreateWeakDelegator(1000), 5.0, 256);
    site->OnShutdown();
    EXPECT_EQ(controller->log.back(), "listener close");
    // The clock never moves in this test, so the 5-second delay cannot have run out: the call
    // stopped because of the shutdown.
    EXPECT_FALSE(call->IsRunning());
    EXPECT_EQ(device->flushes, 1);
    EXPECT_EQ(Device::GetPDDevice(), nullptr);
    EXPECT_EQ(Device::GetScreenCount(), 0);
}

TEST_F(DeviceLifecycleTest, TouchTestRunsTheFullClassAtTheMiddleRateWithoutSound) {
    Launch();
    Ptr<FakeWindow> window = new FakeWindow();
    Device::GetDefaultScreen()->WindowAttached(window);
    Device::RunTouchTest();
    EXPECT_TRUE(Device::IsTouchTestRunning());
    EXPECT_FALSE(Device::IsAudioEnabled());
    Device::ReconfigureFrameTimer(Device::FPS_CLASS_FULL);
    // The class in force is full, yet the backend gets the middle rate for as long as the touch
    // test runs.
    EXPECT_EQ(device->LastRate(), Device::FPS_CLASS_MIDDLE);
    Device::StopTouchTest();
    EXPECT_EQ(window->log, (std::vector<std::string>{"test on", "test off"}));
    // Stopping the touch test does not switch the audio back on; a caller that wants sound must
    // enable it again.
    EXPECT_FALSE(Device::IsAudioEnabled());
}

TEST_F(DeviceLifecycleTest, ElapsedTimesStayRightAcrossTheTickWrap) {
    // 0xFFFFFF9C lies 100 ticks before the 32-bit wrap, so reaching 100 takes 200 ticks, or 0.2 s.
    // The unsigned difference stays right across the wrap. The second case crosses the sign bit,
    // where signed arithmetic would go wrong.
    EXPECT_DOUBLE_EQ(PDTimeMeter::ElapsedBetween(0xFFFFFF9Cu, 100u), 0.2);
    EXPECT_DOUBLE_EQ(PDTimeMeter::ElapsedBetween(0x7FFFFFFFu, 0x80000000u), 0.001);
}

struct ScreenCase {
    int width;
    int height;
    int type;
};

// Joins the kernel fixture with the parameter interface, so each size runs as its own test with a
// fresh SetUp.
class ScreenTypeTest : public KernelTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenTypeTest, ResolutionTypeMatchesEitherOrientation) {
    Ptr<Screen> screen = new Screen(new FakeScreen(GetParam().width, GetParam().height));
    EXPECT_EQ(screen->GetResolutionType(), GetParam().type);
}

// The sizes mix portrait and landscape, so the match cannot depend on which side comes first. 480
// x 800 fits no known type and must give 0.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenTypeTest,
                         ::testing::Values(ScreenCase{320, 480, 1}, ScreenCase{960, 640, 2},
                                           ScreenCase{1136, 640, 3}, ScreenCase{768, 1024, 4},
                                           ScreenCase{2048, 1536, 5}, ScreenCase{600, 1024, 6},
                                           ScreenCase{480, 800, 0}));

TEST_F(DeviceLifecycleTest, ScreenPassesKeepOnOnlyWhenItChangesAndTakesOneWindow) {
    Ptr<FakeScreen> backend = new FakeScreen(640, 960);
    Ptr<Screen> screen = new Screen(backend);
    screen->SetKeepScreenOn(false);
    screen->SetKeepScreenOn(true);
    screen->SetKeepScreenOn(true);
    // Three calls produce one backend call: false equals the starting state, the first true is a
    // change, and the second true repeats it.
    EXPECT_EQ(backend->keepOnCalls, std::vector<bool>{true});
    screen->WindowAttached(new FakeWindow());
    EXPECT_DEATH(screen->WindowAttached(new FakeWindow()), "Runtime error");
    EXPECT_DEATH(screen->WindowAttached(nullptr), "Runtime error");
    // Wrapping a backend in a Screen by hand does not make it findable; looking it up is a runtime
    // error.
    EXPECT_DEATH(Screen::FindScreen(backend), "Runtime error");
}

}  // namespace
}  // namespace KivTest
