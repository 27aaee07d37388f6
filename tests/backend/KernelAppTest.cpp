// The kernel over the engine in the headless host: the launch into the demo application, frames, pause and
// resume, the back key and termination, the settings file across launches, indents, touches and
// orientation.
#include <functional>

#include "BackendTestSupport.h"
#include "KIV_ActivityManager.h"
#include "KIV_Audio.h"
#include "KIV_DemoController.h"
#include "KIV_IdleCallControl.h"
#include "KIV_MemoryStorage.h"
#include "KIV_PDDeviceImpl.h"
#include "KIV_PDScreenImpl.h"
#include "KIV_SettingsFile.h"
#include "KIV_SettingsScrambling.h"
#include "KIV_TextInputOnFile.h"
#include "KIV_WeakDelegator.h"

using namespace Kiv;

namespace KivTest {
namespace {

using KernelAppTest = BackendTest;

int StoredLaunches(const std::string& settings) {
    Ptr<MemoryStorage> tree = new MemoryStorage();
    Ptr<TextInputOnFile> input = TextInputOnFile::OpenFile(settings.c_str());
    if (!input || !tree->Load(input)) return -1;
    // The launch count is written through the scrambled storage, so read it back the same way.
    Ptr<EncryptedStorage> storage = new EncryptedStorage(tree, SettingsScrambling::KEY);
    return storage->GetInt(Ptr<Str>(Str::Create(Tintwell::DemoController::KEY_LAUNCHES)), -1);
}

Tintwell::DemoController* Demo() {
    return static_cast<Tintwell::DemoController*>(Device::GetAppController());
}

TEST_F(KernelAppTest, LaunchRunsTheDemoAtTheFullRateAndItsFrames) {
    ASSERT_TRUE(Launch());
    ASSERT_NE(kernelApp, nullptr);
    ASSERT_NE(Demo(), nullptr);
    EXPECT_EQ(Device::GetStorage()->GetInt(Ptr<Str>(Str::Create("demo.launches")), 0), 1);
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_FULL);
    EXPECT_EQ(kernelApp->GetFrameRate(), 60);
    EXPECT_DOUBLE_EQ(vorra::Engine::Get().AnimationInterval(), 1.0 / 60);
    EXPECT_EQ(kernelApp->GetWindowWidth(), 640);
    EXPECT_EQ(kernelApp->GetWindowHeight(), 960);
    EXPECT_DOUBLE_EQ(kernelApp->GetDisplayBase(), 800.0);
    host->Advance(0.5);
    EXPECT_GE(Demo()->GetFrames(), 29);
}

TEST_F(KernelAppTest, PauseSavesAndStopsFramesAndResumeRunsAtFullRate) {
    ASSERT_TRUE(Launch());
    host->Advance(0.2);
    host->Background();
    EXPECT_FALSE(Device::IsActive());
    EXPECT_EQ(kernelApp->GetFrameRate(), 0);
    EXPECT_FALSE(vorra::Engine::Get().IsAnimating());
    EXPECT_EQ(StoredLaunches(SettingsPath()), 1);
    int frames = Demo()->GetFrames();
    host->Advance(1.0);
    EXPECT_EQ(Demo()->GetFrames(), frames);
    host->Foreground();
    EXPECT_TRUE(Device::IsActive());
    EXPECT_EQ(kernelApp->GetFrameRate(), 60);
    EXPECT_NEAR(Device::GetFullFPSLockRemaining(), Device::RESUME_LOCK_SECONDS, 0.1);
    host->Advance(0.1);
    EXPECT_GT(Demo()->GetFrames(), frames);
}

TEST_F(KernelAppTest, BackKeyWithoutWindowTerminatesAndSavesAndTheNextLaunchSeesIt) {
    ASSERT_TRUE(Launch());
    host->Back();
    EXPECT_TRUE(host->HasEnded());
    EXPECT_TRUE(kernelApp->IsTerminated());
    EXPECT_EQ(Device::GetPDDevice(), nullptr);
    EXPECT_EQ(StoredLaunches(SettingsPath()), 1);
    host.reset();
    ASSERT_TRUE(Launch());
    EXPECT_EQ(Device::GetStorage()->GetInt(Ptr<Str>(Str::Create("demo.launches")), 0), 2);
    host->Quit();
    EXPECT_EQ(StoredLaunches(SettingsPath()), 2);
}

// An application may end itself from a delayed call, inside a device frame, with a save still pending.
TEST_F(KernelAppTest, TerminateInsideADeviceFrameWithASavePendingEndsCleanly) {
    ASSERT_TRUE(Launch());
    struct Quitter : Controller {
        bool InvokeMethod(int, Array<Object*>*) override {
            Device::FlushStorage(false);
            KernelApp::Terminate();
            return true;
        }
    };
    Ptr<Quitter> quitter = new Quitter();
    ActivityManager::DelayCall(quitter->CreateWeakDelegator(METHOD_APPLICATION_FIRST), 0.1,
                               ACTIVITY_PAUSE_WHEN_INACTIVE);
    host->Advance(0.5);
    EXPECT_TRUE(kernelApp->IsTerminated());
    EXPECT_TRUE(host->HasEnded());
    EXPECT_EQ(StoredLaunches(SettingsPath()), 1);
}

TEST_F(KernelAppTest, DamagedSettingsAreMovedAsideAndTheGameStartsWithDefaults) {
    std::ofstream(SettingsPath()) << "<broken";
    ASSERT_TRUE(Launch());
    EXPECT_TRUE(fs::exists(SettingsPath() + ".damaged-1"));
    EXPECT_EQ(Device::GetStorage()->GetInt(Ptr<Str>(Str::Create("demo.launches")), 0), 1);
    host->Quit();
    EXPECT_EQ(StoredLaunches(SettingsPath()), 1);
}

TEST_F(KernelAppTest, AMissingImageListIsNamedWithItsFolder) {
    fs::remove(root / "assets" / "640x960.imglist");
    EXPECT_EXIT(Launch(), testing::ExitedWithCode(1),
                "tintwell: the resource folder " + (root / "assets").string() + "/ lacks 640x960.imglist");
}

TEST_F(KernelAppTest, BackKeyGoesToTheWindowFirst) {
    ASSERT_TRUE(Launch());
    Ptr<LoggingWindowSite> site = new LoggingWindowSite();
    kernelApp->SetWindowSite(site);  // in place of the demo window's
    site->handleKeyDown = true;
    host->Back();
    EXPECT_EQ(site->log, std::vector<std::string>{"down -1"});
    site->handleKeyDown = false;
    site->handleKeyUp = true;
    host->Back();
    EXPECT_FALSE(host->HasEnded());
    site->handleKeyUp = false;
    host->Back();
    EXPECT_EQ(site->log, (std::vector<std::string>{"down -1", "down -1", "up -1", "down -1", "up -1"}));
    EXPECT_TRUE(host->HasEnded());
}

TEST_F(KernelAppTest, SecondWindowIsAProgrammingError) {
    ASSERT_TRUE(Launch());
    EXPECT_DEATH(kernelApp->GetPDScreen()->CreateWindow(new LoggingWindowSite()), "Runtime error")
        << "the demo has made the one window";
}

TEST_F(KernelAppTest, IndentsFromTheHostKeepTouchesInTheUsableArea) {
    ASSERT_TRUE(Launch());
    Ptr<LoggingWindowSite> site = new LoggingWindowSite();
    kernelApp->SetWindowSite(site);  // in place of the demo window's
    host->SetIndents(20, 30);
    host->Advance(0.05);
    EXPECT_EQ(kernelApp->GetIndentTop(), 20);
    EXPECT_EQ(kernelApp->GetIndentBottom(), 30);
    EXPECT_FLOAT_EQ(kernelApp->GetContentNode()->Height(), 910.0f);
    EXPECT_FLOAT_EQ(kernelApp->GetContentNode()->CenterY(), 20 + 455.0f);
    ASSERT_EQ(site->log, std::vector<std::string>{"size"});
    host->Advance(0.05);
    EXPECT_EQ(site->log.size(), 1u);
    site->log.clear();
    host->TouchDown(100, 10);
    host->TouchMove(100, 100);
    host->TouchMove(100, 935);
    host->TouchUp();
    host->TouchDown(100, 25);
    host->TouchCancel();
    EXPECT_EQ(site->log, (std::vector<std::string>{"move 100,80", "end", "begin 100,5", "cancel"}));
}

TEST_F(KernelAppTest, OrientationSwapsTheWindowAndTellsTheWindow) {
    ASSERT_TRUE(Launch());
    Ptr<LoggingWindowSite> site = new LoggingWindowSite();
    kernelApp->SetWindowSite(site);  // in place of the demo window's
    kernelApp->SetOrientation(3);
    EXPECT_EQ(kernelApp->GetWindowWidth(), 960);
    EXPECT_EQ(kernelApp->GetWindowHeight(), 640);
    EXPECT_EQ(Device::GetDefaultScreen()->GetWidth(), 960);
    EXPECT_EQ(vorra::Engine::Get().FrameWidth(), 960);
    EXPECT_EQ(site->log, std::vector<std::string>{"size"});
    kernelApp->SetOrientation(3);
    EXPECT_EQ(site->log.size(), 1u);
    EXPECT_DEATH(kernelApp->SetOrientation(0), "Runtime error");
}

TEST_F(KernelAppTest, ScreenToGlFollowsTheOrientation) {
    ASSERT_TRUE(Launch());
    kernelApp->SetWindowIndent(0, 10, 0, 0);
    struct Case {
        int orientation;
        double x, y;
    } cases[] = {{1, 100, 960 - 50 - 10}, {2, 640 - 100, 50 - 10}, {3, 640 - 50, 960 - 100}, {4, 50, 100}};
    for (const Case& c : cases) {
        kernelApp->SetOrientation(c.orientation);
        Ptr<Point> gl = kernelApp->ConvertFromScreenToGL(100, 50);
        EXPECT_DOUBLE_EQ(gl->GetX(), c.x) << c.orientation;
        EXPECT_DOUBLE_EQ(gl->GetY(), c.y) << c.orientation;
    }
}

struct RateCase {
    int requested;
    bool touchTest;
    int mapped;
};

class RateMappingTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(RateMappingTest, SymbolicAndHighRatesMapToFramesPerSecond) {
    EXPECT_EQ(PDDeviceImpl::MapRate(GetParam().requested, GetParam().touchTest), GetParam().mapped);
}

INSTANTIATE_TEST_SUITE_P(Rates, RateMappingTest,
                         ::testing::Values(RateCase{1000, false, 1}, RateCase{1001, false, 30},
                                           RateCase{1002, false, 60}, RateCase{40, false, 40},
                                           RateCase{120, false, 60}, RateCase{0, false, 0},
                                           RateCase{1001, true, 30}, RateCase{1002, true, 30},
                                           RateCase{40, true, 30}, RateCase{1000, true, 1}));

// The desktop hosts wait for the next frame themselves: a low rate ticks only that often.
TEST_F(KernelAppTest, FrameTimerFollowsTheRateWhenTheHostWaitsForFrames) {
    ASSERT_TRUE(Launch());
    PDDeviceImpl* device = kernelApp->GetPDDevice();
    device->SetFrameTimer(40);
    EXPECT_DOUBLE_EQ(vorra::Engine::Get().AnimationInterval(), 1.0 / 40);
    device->SetFrameTimer(1000);
    EXPECT_EQ(kernelApp->GetFrameRate(), 1);
    EXPECT_DOUBLE_EQ(vorra::Engine::Get().AnimationInterval(), 1.0);
    device->SetFrameTimer(0);
    EXPECT_DOUBLE_EQ(vorra::Engine::Get().AnimationInterval(), 1.0);
    int frames = Demo()->GetFrames();
    host->Advance(3.0);
    EXPECT_EQ(Demo()->GetFrames(), frames);
}

// A host that ticks at its display rate keeps the minimum tick rate.
TEST_F(KernelAppTest, FrameTimerKeepsAMinimumTickRateWithoutANativeTimer) {
    ASSERT_TRUE(Launch());
    host->Core().Bridge().SetNativeTimer(false);
    PDDeviceImpl* device = kernelApp->GetPDDevice();
    device->SetFrameTimer(40);
    EXPECT_DOUBLE_EQ(vorra::Engine::Get().AnimationInterval(), 1.0 / 40);
    device->SetFrameTimer(1000);
    EXPECT_EQ(kernelApp->GetFrameRate(), 1);
    EXPECT_DOUBLE_EQ(vorra::Engine::Get().AnimationInterval(), 1.0 / KernelApp::MIN_TICK_RATE);
    device->SetFrameTimer(0);
    EXPECT_DOUBLE_EQ(vorra::Engine::Get().AnimationInterval(), 1.0 / KernelApp::MIN_TICK_RATE);
    int frames = Demo()->GetFrames();
    host->Advance(1.0);
    EXPECT_EQ(Demo()->GetFrames(), frames);
}

struct IdleCase {
    bool nativeTimer;
    int framesPerSecond;
};

class IdleClassTest : public BackendTest, public ::testing::WithParamInterface<IdleCase> {};

// The run timer drives the device frame on every engine tick: once a second when the host waits for
// frames, 15 times a second at the minimum tick rate.
TEST_P(IdleClassTest, RunsTheDeviceFrameFromTheRunTimer) {
    ASSERT_TRUE(Launch());
    host->Core().Bridge().SetNativeTimer(GetParam().nativeTimer);
    Device::SetFPS(Device::FPS_CLASS_IDLE, 40, Device::FPS_CLASS_FULL);
    Device::ReconfigureFrameTimer(Device::FPS_CLASS_IDLE);
    ASSERT_TRUE(Device::HasRunTimer());
    int frames = Demo()->GetFrames();
    host->Advance(4.0);
    EXPECT_EQ(Demo()->GetFrames() - frames, 4 * GetParam().framesPerSecond);
}

INSTANTIATE_TEST_SUITE_P(Hosts, IdleClassTest,
                         ::testing::Values(IdleCase{true, 1}, IdleCase{false, KernelApp::MIN_TICK_RATE}));

// Records, on the host's clock, when the kernel calls it: in seconds after the first call.
struct FireLog : Controller {
    bool InvokeMethod(int, Array<Object*>*) override {
        const double now = static_cast<double>(vorra::TheClock().MonotonicMicros()) / 1e6;
        if (!started) {
            started = true;
            zero = now;
            if (start) start(this);
            return true;
        }
        times.push_back(now - zero);
        return true;
    }
    Delegator* Callee() { return CreateWeakDelegator(METHOD_APPLICATION_FIRST); }

    std::function<void(FireLog*)> start;
    bool started = false;
    double zero = 0;
    std::vector<double> times;
};

// Idle work that never finishes and holds the clock for none of its turns: its turns tick the engine fifty
// times a second and nothing else.
struct EndlessWork : Controller {
    bool InvokeMethod(int, Array<Object*>*) override {
        ++calls;
        return true;
    }
    int calls = 0;
};

struct TimingCase {
    const char* kind;
    void (*start)(FireLog* log);
    std::vector<double> times;  // seconds after the device frame that started the activity
};

class IdleTimingTest : public BackendTest, public ::testing::WithParamInterface<TimingCase> {};

// In the idle class the device frame runs once a second and, on a host that waits exactly, whenever a timed
// activity is due: each fires at its time, and unrelated idle work changes neither the times nor the number
// of device frames.
TEST_P(IdleTimingTest, ActivitiesFireAtTheirTimesWhateverIdleWorkRuns) {
    std::vector<double> times[2];
    int frames[2] = {};
    Ptr<EndlessWork> work = new EndlessWork();
    for (bool idleWork : {false, true}) {
        ASSERT_TRUE(Launch());
        Device::ReconfigureFrameTimer(Device::FPS_CLASS_IDLE);
        host->Advance(0.3);
        if (idleWork) {
            ActivityManager::IdleCall(work->CreateWeakDelegator(METHOD_APPLICATION_FIRST),
                                      ACTIVITY_PAUSE_WHEN_INACTIVE);
        }
        // Started from a device frame, so that every time counts from a known frame.
        Ptr<FireLog> log = new FireLog();
        log->start = GetParam().start;
        ActivityManager::DelayCall(log->Callee(), 0.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
        int before = Demo()->GetFrames();
        host->Advance(3.0);
        ASSERT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_IDLE);
        ASSERT_DOUBLE_EQ(vorra::Engine::Get().AnimationInterval(), 1.0);
        times[idleWork] = log->times;
        frames[idleWork] = Demo()->GetFrames() - before;
        host.reset();
    }
    EXPECT_GT(work->calls, 0);
    ASSERT_EQ(times[0].size(), GetParam().times.size());
    ASSERT_EQ(times[1].size(), GetParam().times.size());
    for (std::size_t i = 0; i < times[0].size(); ++i) {
        // The framework's clock counts whole milliseconds.
        EXPECT_NEAR(times[0][i], GetParam().times[i], 0.001) << i;
        EXPECT_NEAR(times[1][i], GetParam().times[i], 0.001) << i;
    }
    EXPECT_EQ(frames[1], frames[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, IdleTimingTest,
    ::testing::Values(TimingCase{"DelayCall",
                                 [](FireLog* log) {
                                     ActivityManager::DelayCall(log->Callee(), 0.5,
                                                                ACTIVITY_PAUSE_WHEN_INACTIVE);
                                     ActivityManager::DelayCall(log->Callee(), 1.25,
                                                                ACTIVITY_PAUSE_WHEN_INACTIVE);
                                 },
                                 {0.5, 1.25}},
                      TimingCase{"RepeatCall",
                                 [](FireLog* log) {
                                     ActivityManager::RepeatCall(log->Callee(), 0.7,
                                                                 ACTIVITY_PAUSE_WHEN_INACTIVE);
                                 },
                                 {0.7, 1.4, 2.1, 2.8}},
                      TimingCase{"Timer",
                                 [](FireLog* log) {
                                     Timer* timer = ActivityManager::CreateTimer(log->Callee());
                                     timer->SetInterval(0.4);
                                     timer->Start();
                                 },
                                 {0.4, 0.8, 1.2, 1.6, 2.0, 2.4, 2.8}}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.kind); });

// A host that ticks at its display rate keeps the minimum tick rate: a delayed call fires at the first tick
// after its time.
TEST_F(KernelAppTest, WithoutANativeTimerADelayedCallWaitsForTheNextTick) {
    ASSERT_TRUE(Launch());
    host->Core().Bridge().SetNativeTimer(false);
    Device::ReconfigureFrameTimer(Device::FPS_CLASS_IDLE);
    host->Advance(0.3);
    Ptr<FireLog> log = new FireLog();
    log->start = [](FireLog* l) {
        ActivityManager::DelayCall(l->Callee(), 0.5, ACTIVITY_PAUSE_WHEN_INACTIVE);
    };
    ActivityManager::DelayCall(log->Callee(), 0.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    host->Advance(1.0);
    ASSERT_EQ(log->times.size(), 1u);
    EXPECT_NEAR(log->times[0], 8.0 / KernelApp::MIN_TICK_RATE, 0.001);
}

// Idle turns come at their own interval while the frame rate is low, without changing the frame tick.
TEST_F(KernelAppTest, IdleTurnsKeepTheirIntervalWhileTheFrameRateIsLow) {
    ASSERT_TRUE(Launch());
    Device::ReconfigureFrameTimer(Device::FPS_CLASS_IDLE);
    // Each call uses up its turn's budget, as a long job does.
    struct Worker : Controller {
        bool InvokeMethod(int, Array<Object*>* params) override {
            vorra::ManualClock& clock = static_cast<vorra::ManualClock&>(vorra::TheClock());
            clock.Advance(static_cast<std::uint64_t>(Device::IDLE_TURN_BUDGET * 1e6));
            if (++turns == 30) static_cast<IdleCallControl*>(params->GetAt(0))->Done();
            return true;
        }
        int turns = 0;
    };
    Ptr<Worker> worker = new Worker();
    ActivityManager::IdleCall(worker->CreateWeakDelegator(METHOD_APPLICATION_FIRST),
                              ACTIVITY_PAUSE_WHEN_INACTIVE);
    host->Advance(0.5);
    EXPECT_EQ(worker->turns, static_cast<int>(0.5 / Device::IDLE_TIMER_INTERVAL));
    EXPECT_DOUBLE_EQ(vorra::Engine::Get().AnimationInterval(), 1.0);
    host->Advance(0.5);
    EXPECT_EQ(worker->turns, 30);
    EXPECT_FALSE(Device::HasIdleTimer());
}

// Under the manual clock an idle callee that neither finishes nor lets time pass still ends its turns.
TEST_F(KernelAppTest, IdleWorkThatTakesNoTimeCannotStopTheHeadlessHost) {
    ASSERT_TRUE(Launch());
    Ptr<FireLog> log = new FireLog();
    Ptr<IdleCall> call = ActivityManager::IdleCall(log->Callee(), ACTIVITY_PAUSE_WHEN_INACTIVE);
    int frames = Demo()->GetFrames();
    host->Advance(0.1);
    EXPECT_GT(Demo()->GetFrames(), frames);
    EXPECT_GT(log->times.size(), 1u);
    EXPECT_TRUE(call->IsRunning());
}

TEST_F(KernelAppTest, RedrawRequestWhileIdleRaisesTheRateForTheVeryNextTick) {
    ASSERT_TRUE(Launch());
    Device::ReconfigureFrameTimer(Device::FPS_CLASS_IDLE);
    host->Advance(2.5);
    ASSERT_DOUBLE_EQ(vorra::Engine::Get().AnimationInterval(), 1.0);
    int frames = Demo()->GetFrames();
    // What a window does for every touch it handles.
    Device::RedrawNeeded();
    EXPECT_EQ(kernelApp->GetFrameRate(), 60);
    EXPECT_DOUBLE_EQ(vorra::Engine::Get().AnimationInterval(), 1.0 / 60);
    // The first frame at the full rate is due at once; the next one after a full-rate interval.
    host->Advance(1.0 / 120);
    EXPECT_EQ(Demo()->GetFrames(), frames + 1);
    host->Advance(1.0 / 120);
    EXPECT_EQ(Demo()->GetFrames(), frames + 2);
}

// The launch lock (3 s) and the resume lock (10 s) count on the host's clock, which moves only when told.
TEST_F(KernelAppTest, LaunchAndResumeLocksExpireAsTheHostClockAdvances) {
    ASSERT_TRUE(Launch());
    EXPECT_DOUBLE_EQ(Device::GetFullFPSLockRemaining(), Device::INIT_LOCK_SECONDS);
    host->Advance(Device::INIT_LOCK_SECONDS - 0.1);
    EXPECT_NEAR(Device::GetFullFPSLockRemaining(), 0.1, 0.002);
    EXPECT_EQ(kernelApp->GetFrameRate(), 60);
    host->Advance(0.2);
    EXPECT_EQ(Device::GetFullFPSLockRemaining(), 0.0);
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_IDLE);
    EXPECT_EQ(kernelApp->GetFrameRate(), 1);

    host->Background();
    host->Advance(60.0);
    host->Foreground();
    EXPECT_DOUBLE_EQ(Device::GetFullFPSLockRemaining(), Device::RESUME_LOCK_SECONDS);
    host->Advance(Device::RESUME_LOCK_SECONDS - 0.1);
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_FULL);
    host->Advance(0.2);
    EXPECT_EQ(Device::GetRunningFpsClass(), Device::FPS_CLASS_IDLE);
}

TEST_F(KernelAppTest, SoundGoesToTheEnginePlayerUnderItsShippedFileAndPausesWithTheApplication) {
    ASSERT_TRUE(Launch());
    Audio::SetBackgroundVolume(3.0);
    Audio::PlayBackground(Ptr<Str>(Str::Create("bk_menu")));
    Audio::PlayEffect(Ptr<Str>(Str::Create("water1")));
    host->Background();
    host->Foreground();
    Audio::StopBackground();
    host->Background();
    host->Foreground();
    const std::vector<std::string>& sounds = host->Sounds();
    auto from = std::find(sounds.begin(), sounds.end(), "SetMusicVolume 1.000");
    ASSERT_NE(from, sounds.end());
    EXPECT_EQ(
        std::vector<std::string>(from, sounds.end()),
        (std::vector<std::string>{"SetMusicVolume 1.000", "PlayMusic bk_menu.ogg loop",
                                  "PlayEffect water1.ogg once", "PauseMusic", "ResumeMusic", "StopMusic"}));
}

TEST_F(KernelAppTest, RandomSeedIsNeverNegative) {
    ASSERT_TRUE(Launch());
    EXPECT_GE(kernelApp->GetPDDevice()->GetRandomSeed(), 0);
}

TEST_F(KernelAppTest, LocaleCodesOfTheFiveLanguages) {
    const std::pair<const char*, int> cases[] = {{"ru", 2}, {"de", 3}, {"fr", 4}, {"es", 5},
                                                 {"it", 6}, {"en", 1}, {"pt", 1}};
    for (const auto& [language, code] : cases) {
        EXPECT_EQ(PDDeviceImpl::LocaleOf(Ptr<Str>(Str::Create(language))), code) << language;
    }
}

}  // namespace
}  // namespace KivTest
