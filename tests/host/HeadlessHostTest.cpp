/*
 * Drives a HeadlessHost directly and through scripts, and checks the calls its application gets,
 * the frames it runs and the files it writes. Time comes from a manual clock that moves only as
 * the host is advanced, so frame counts can be compared exactly. RecordingApp adds a scheduled
 * tick and a picture to the logging application, and the fixture stores the launch calls apart
 * from those a test causes. The last tests need no fixture: they check the default window size,
 * the folder rules and the demo application.
 */
#include "HeadlessHost.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DemoApp.h"
#include "KIV_HostBridge.h"
#include "LoggingApp.h"
#include "WindowHost.h"
#include "vorra/Engine.h"
#include "vorra/SpriteNode.h"

namespace Tintwell {
namespace {

namespace fs = std::filesystem;

// Logs every call with the size of the picture, draws a picture and counts frames; the back key ends the
// application, as the kernel does.
class RecordingApp : public LoggingApp {
public:
    using LoggingApp::LoggingApp;
    void OnRendererInit(int w, int h) override { Log("init " + std::to_string(w) + "x" + std::to_string(h)); }
    void OnLaunch() override {
        Log("launch");
        // The counter is static, so the task captures nothing and a test can read it without a
        // pointer to the application.
        vorra::Engine::Get().GetScheduler().Schedule([](float) { ++ticks; }, 1.0f / 60.0f);
        vorra::Bitmap pixels(16, 16);
        // The cast keeps the low byte, so values wrap: byte 36 is 252 and byte 37 is 259 - 256 =
        // 3. The varied pixels give the screenshot comparison something to differ on.
        for (std::size_t i = 0; i < pixels.rgba.size(); ++i)
            pixels.rgba[i] = static_cast<std::uint8_t>(i * 7);
        picture.SetTexture(vorra::Texture::FromBitmap(std::move(pixels)));
        picture.SetCenter(40, 40);
        picture.SetSize(64, 64);
        Scene().AddChild(&picture, 0);
        LoggingApp::OnLaunch();
    }
    void BackKey() override {
        // The base class logs "back" first, so the log reads "back" and then "terminate".
        LoggingApp::BackKey();
        OnTerminate();
    }
    static inline int ticks = 0;

private:
    vorra::SpriteNode picture;
};

class HeadlessHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter is static and would otherwise carry the ticks of the previous test in the
        // same process.
        RecordingApp::ticks = 0;
        data = fs::temp_directory_path() /
               ("tintwell-host-" + std::to_string(getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run with the same process id and test name may have left behind.
        fs::remove_all(data);
        options.dataDir = data.string();
        options.width = 320;
        options.height = 480;
        options.lang = "fr";
        ASSERT_TRUE(host.Launch(options, std::make_unique<RecordingApp>(&log)));
        // Kept apart so that the launch test can check these calls while the others start from an
        // empty log.
        launched = log;
        log.clear();
    }
    void TearDown() override { fs::remove_all(data); }
    fs::path data;
    HostOptions options;
    std::vector<std::string> log;
    // Only the calls made during Launch, copied before the log is cleared.
    std::vector<std::string> launched;
    HeadlessHost host;
};

TEST_F(HeadlessHostTest, LaunchInitialisesTheRendererThenLaunchesAndInstallsTheBridge) {
    EXPECT_EQ(launched, (std::vector<std::string>{"init 320x480", "launch"}));
    EXPECT_EQ(vorra::Engine::Get().FrameWidth(), 320);
    EXPECT_TRUE(fs::is_directory(data));
    ASSERT_NE(Kiv::HostBridge::Current(), nullptr);
    EXPECT_EQ(Kiv::HostBridge::Current()->getLanguage(), "fr");
}

// The first second gives 60 frames. With the native timer off and an interval of 1/15 the next
// gives 15, so both counts reach 75: the task, though due every 1/60, runs once per frame.
TEST_F(HeadlessHostTest, FramesRunAtTheAnimationIntervalOnTheManualClock) {
    const std::uint64_t start = host.Clock().MonotonicMicros();
    host.Advance(1.0);
    EXPECT_EQ(host.Frames(), 60);
    EXPECT_EQ(RecordingApp::ticks, 60);
    // A host that ticks at its display rate runs a task only on the frames.
    host.Core().Bridge().SetNativeTimer(false);
    vorra::Engine::Get().SetAnimationInterval(1.0 / 15);
    host.Advance(1.0);
    EXPECT_EQ(host.Frames(), 75);
    EXPECT_EQ(RecordingApp::ticks, 75);
    EXPECT_NEAR(static_cast<double>(host.Clock().MonotonicMicros() - start), 2e6, 100);
}

// Waiting exactly, the host also ticks whenever a scheduled task is due between frames: here the
// application's task of a sixtieth of a second at frames of a fifteenth.
TEST_F(HeadlessHostTest, WithANativeTimerTasksTickBetweenFramesWhenDue) {
    // The interval alone would give 15 frames, yet 60 are counted, because the ticks for the task
    // of 1/60 count as frames as well.
    vorra::Engine::Get().SetAnimationInterval(1.0 / 15);
    std::vector<std::uint64_t> fired;
    vorra::Engine::Get().GetScheduler().Schedule(
        [&](float) { fired.push_back(host.Clock().MonotonicMicros()); }, 0.25f);
    const std::uint64_t start = host.Clock().MonotonicMicros();
    host.Advance(1.0);
    EXPECT_EQ(host.Frames(), 60);
    EXPECT_EQ(RecordingApp::ticks, 60);
    // A period of 0.25 fits four times into one second, and the last firing falls at its end
    // within 100 microseconds, so the period does not drift.
    ASSERT_EQ(fired.size(), 4u);
    EXPECT_NEAR(static_cast<double>(fired.back() - start), 1e6, 100);
}

// Repeated calls to either side log once, and the two seconds spent in the background run no frame
// at all.
TEST_F(HeadlessHostTest, BackgroundOnceWithTheTouchCancelledFirstAndNoFramesMeanwhile) {
    host.TouchDown(10, 20);
    host.Background();
    host.Background();
    host.Advance(2.0);
    host.Foreground();
    host.Foreground();
    EXPECT_EQ(log, (std::vector<std::string>{"began 10,20", "cancelled", "background", "foreground"}));
    EXPECT_EQ(host.Frames(), 0);
    host.TouchUp();  // the touch was cancelled: no end without a begin
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(HeadlessHostTest, ForegroundWithoutBackgroundDoesNothing) {
    host.Foreground();
    EXPECT_TRUE(log.empty());
}

// The move to 3,4 belongs to the touch begun at 1,2, and TouchUp takes no point, so the touch ends
// where it last was. The ignored press at 5,5 does not shift it.
TEST_F(HeadlessHostTest, TapMovesAndEndsAtTheLastPoint) {
    host.Tap(30, 40);
    host.TouchDown(1, 2);
    host.TouchDown(5, 5);  // a second pointer while one is down is ignored
    host.TouchMove(3, 4);
    host.TouchUp();
    EXPECT_EQ(
        log, (std::vector<std::string>{"began 30,40", "ended 30,40", "began 1,2", "moved 3,4", "ended 3,4"}));
    // All six come from Tap, which runs frames itself; the separate down, move and up run none.
    EXPECT_EQ(host.Frames(), 6);
}

// After the end the host runs no frames however far time is advanced, and a screenshot is refused.
TEST_F(HeadlessHostTest, QuitTerminatesOnceAndStopsFrames) {
    host.Quit();
    host.Quit();
    host.Advance(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"terminate"}));
    EXPECT_TRUE(host.HasEnded());
    EXPECT_EQ(host.Frames(), 0);
    EXPECT_FALSE(host.Screenshot((data / "after.png").string()));
}

TEST_F(HeadlessHostTest, ScriptRunsEveryStep) {
    const std::string shot = (data / "shot.png").string();
    std::string error;
    ASSERT_TRUE(
        host.RunScript("# a comment\n"
                       "wait 0.5\n"
                       "down 10 10\nmove 20 30   # trailing comment\nup\n"
                       "tap 5 6\n"
                       "down 1 1\ncancel\n"
                       "pause\nwait 3\nresume\n"
                       "lang de\n"
                       "shot " +
                           shot +
                           "\n"
                           "back\n"
                           "wait 1\n",
                       &error))
        << error;
    EXPECT_EQ(log, (std::vector<std::string>{"began 10,10", "moved 20,30", "ended 20,30", "began 5,6",
                                             "ended 5,6", "began 1,1", "cancelled", "background",
                                             "foreground", "back", "terminate"}));
    // The wait of 0.5 gives 30 frames and the tap 6. The wait of 3 is spent in the background and
    // the wait of 1 comes after the end, so neither adds any.
    EXPECT_EQ(host.Frames(), 36);
    EXPECT_EQ(Kiv::HostBridge::Current()->getLanguage(), "de");
    EXPECT_TRUE(fs::is_regular_file(shot));
}

TEST_F(HeadlessHostTest, AMalformedLineStopsTheScriptBeforeItsFirstStep) {
    std::string error;
    EXPECT_FALSE(host.RunScript("tap 5 5\nwait 1\nfly 3\n", &error));
    // A search from the end that may only start at 0 finds the text just when the message begins
    // with it.
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(host.Frames(), 0);
}

// An unwritable path passes the reading and fails only when its step runs; the steps after it,
// here the quit, are not carried out.
TEST_F(HeadlessHostTest, AScreenshotThatCannotBeWrittenNamesItsLine) {
    std::string error;
    EXPECT_FALSE(host.RunScript("wait 0.1\nshot /no/such/dir/a.png\nquit\n", &error));
    EXPECT_EQ(error, "line 2: cannot write the screenshot /no/such/dir/a.png");
    EXPECT_FALSE(host.HasEnded());
}

TEST_F(HeadlessHostTest, ATerminateRequestTakesTheTerminatePathWithinAWait) {
    HostCore::RequestTerminate();  // as SIGINT and SIGTERM do
    std::string error;
    EXPECT_FALSE(host.RunScript("wait 60\ntap 5 5\n", &error));
    EXPECT_EQ(error, "line 1: interrupted by a signal");
    EXPECT_EQ(log, (std::vector<std::string>{"terminate"}));
    EXPECT_EQ(host.Frames(), 0);
    EXPECT_FALSE(HostCore::TakeTerminateRequest()) << "the request is taken once";
}

TEST_F(HeadlessHostTest, ContextLossCallsTheRendererInitAgainAndKeepsThePicture) {
    const std::string before = (data / "before.png").string(), after = (data / "after.png").string();
    std::string error;
    // No wait stands between the reload and the second shot, so nothing but the renderer's new
    // start could change the picture; the two files must match byte for byte.
    ASSERT_TRUE(host.RunScript("wait 0.1\nshot " + before + "\nreload\nshot " + after + "\n", &error))
        << error;
    EXPECT_EQ(log, (std::vector<std::string>{"init 320x480"}));
    std::vector<std::uint8_t> a, b;
    ASSERT_TRUE(vorra::ReadWholeFile(before, &a));
    ASSERT_TRUE(vorra::ReadWholeFile(after, &b));
    EXPECT_EQ(a, b);
}

TEST_F(HeadlessHostTest, AResizeGivesTheFrameItsSizeAndTheBridgeItsMetricsOnce) {
    std::string error;
    // The second, equal size logs no resize, and the key after it shows that the script went on.
    ASSERT_TRUE(host.RunScript("size 800 600\nsize 800 600\nkey tab\n", &error)) << error;
    EXPECT_EQ(log, (std::vector<std::string>{"resize 800x600", "key tab"}));
    EXPECT_EQ(vorra::Engine::Get().FrameWidth(), 800);
    EXPECT_EQ(vorra::Engine::Get().FrameHeight(), 600);
    // 1400 / 2 is 700 and 700 / 36 is 19.4, cut to 19.
    EXPECT_EQ(host.Core().Bridge().getDefaultFontSize(), 19) << "(800 + 600) / 2 / 36";
    const std::string shot = (data / "wide.png").string();
    ASSERT_TRUE(host.Screenshot(shot));
    vorra::Bitmap picture;
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(vorra::ReadWholeFile(shot, &bytes));
    ASSERT_TRUE(vorra::DecodeImage(bytes.data(), bytes.size(), vorra::ImageKind::Png, &picture));
    EXPECT_EQ(picture.width, 800);
    EXPECT_EQ(picture.height, 600);
}

TEST_F(HeadlessHostTest, SoundsAreRecorded) {
    vorra::Engine::Get().Sound().PlayEffect("tip.ogg", false);
    EXPECT_EQ(host.Sounds(), (std::vector<std::string>{"PlayEffect tip.ogg once"}));
}

// For 1920x1000, 85 percent of the height is 850 and two thirds of that rounds to 567. At 400x1000
// those 567 do not fit, so the width is 400 and the height 600. At 50x50 the result stops at
// 64x96, larger than the usable area.
TEST(WindowSizeTest, DefaultIsA2By3PortraitOf85PercentOfTheUsableHeight) {
    struct Case {
        int usableW, usableH, w, h;
    };
    for (const Case& c : {Case{1920, 1000, 567, 850}, Case{1280, 1024, 580, 870}, Case{400, 1000, 400, 600},
                          Case{50, 50, 64, 96}}) {
        int w = 0, h = 0;
        WindowHost::DefaultSize(c.usableW, c.usableH, &w, &h);
        EXPECT_EQ(w, c.w) << c.usableW << "x" << c.usableH;
        EXPECT_EQ(h, c.h) << c.usableW << "x" << c.usableH;
    }
}

// Each step removes the source that wins and checks the next: the data option, then XDG_DATA_HOME,
// then HOME. Every result ends in a slash, whether or not the input did.
TEST(HostFoldersTest, WritableFolderFollowsDataXdgAndHome) {
    const char* home = std::getenv("HOME");
    // Copied as text, because the setenv calls below may invalidate the pointer.
    const std::string savedHome = home != nullptr ? home : "";
    HostOptions o;
    o.dataDir = "/tmp/x";
    EXPECT_EQ(HostCore::WritableDir(o), "/tmp/x/");
    o.dataDir.clear();
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(HostCore::WritableDir(o), "/tmp/xdg/tintwell/");
    setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(HostCore::WritableDir(o), "/home/player/.local/share/tintwell/");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(HostCore::WritableDir(o), "/home/player/.local/share/tintwell/");
    o.assetsDir = "/opt/tw/assets";
    EXPECT_EQ(HostCore::AssetsDir(o), "/opt/tw/assets/");
    setenv("HOME", savedHome.c_str(), 1);
}

TEST(DemoAppTest, RunsFramesAndEndsOnTheBackKey) {
    HeadlessHost host;
    HostOptions o;
    o.dataDir = (fs::temp_directory_path() / ("tintwell-demo-" + std::to_string(getpid()))).string();
    auto app = std::make_unique<DemoApp>();
    // Taken before the move, which leaves the unique pointer empty; the host is declared first and
    // stays alive while this one is read.
    DemoApp* demo = app.get();
    ASSERT_TRUE(host.Launch(o, std::move(app)));
    host.Advance(0.5);
    EXPECT_EQ(demo->Frames(), 30);
    host.Background();
    host.Advance(0.5);
    host.Foreground();
    host.Advance(0.5);
    // 30 from each half second in the foreground, none from the one in the background.
    EXPECT_EQ(demo->Frames(), 60);
    host.Back();
    EXPECT_TRUE(host.HasEnded());
    fs::remove_all(o.dataDir);
}

}  // namespace
}  // namespace Tintwell
