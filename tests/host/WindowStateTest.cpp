// The remembered window: its file read back as written, anything else in the file ignored, a size that no
// longer fits the desktop scaled down with its shape, and the start size chosen from --size, the memory or
// the default.
#include "WindowState.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "HostOptions.h"
#include "WindowHost.h"

namespace Tintwell {
namespace {

namespace fs = std::filesystem;

// Exercises saving, loading and fitting a window state, and the choices made at start, in a
// temporary folder named by the process id. SetUp removes that folder without making it again, so
// Save has to create the parents itself, and tests that write files by hand create them first.
// Load reports success by its result and fills the state it is given, while FitInto changes a
// state in place.
class WindowStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tintwell-window-" + std::to_string(getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string File() const { return (dir / "tintwell" / "window").string(); }
    fs::path dir;
};

TEST_F(WindowStateTest, ASavedStateReadsBackAndReplacesTheOldFile) {
    WindowState state{900, 700, true};
    ASSERT_TRUE(state.Save(File())) << "the folder is made";
    WindowState read;
    ASSERT_TRUE(WindowState::Load(File(), &read));
    EXPECT_EQ(read.width, 900);
    EXPECT_EQ(read.height, 700);
    EXPECT_TRUE(read.fullscreen);
    // The second save differs in every field, so a leftover from the first would show.
    ASSERT_TRUE((WindowState{500, 800, false}).Save(File()));
    ASSERT_TRUE(WindowState::Load(File(), &read));
    EXPECT_EQ(read.width, 500);
    EXPECT_FALSE(read.fullscreen);
    // No ".new" file may stay beside the saved one.
    EXPECT_FALSE(fs::exists(File() + ".new"));
    // An empty path cannot be saved to, and Save says so by its result.
    EXPECT_FALSE(WindowState{}.Save(""));
}

TEST_F(WindowStateTest, AnythingButTheThreeLinesWithinTheLimitsIsIgnored) {
    // Each text breaks the format in its own way: missing lines, a flag other than 0 or 1, sizes
    // of 63 and 4097 out of range, a trailing letter, swapped lines, a fourth line, a double
    // space, a minus sign.
    const char* files[] = {
        "",
        "width 640\nheight 960\n",
        "width 640\nheight 960\nfullscreen 2\n",
        "width 63\nheight 960\nfullscreen 0\n",
        "width 640\nheight 4097\nfullscreen 0\n",
        "width 640x\nheight 960\nfullscreen 0\n",
        "height 960\nwidth 640\nfullscreen 0\n",
        "width 640\nheight 960\nfullscreen 0\nextra 1\n",
        "width  640\nheight 960\nfullscreen 0\n",
        "width -640\nheight 960\nfullscreen 0\n",
    };
    for (const char* text : files) {
        fs::create_directories(dir / "tintwell");
        std::ofstream(File(), std::ios::trunc) << text;
        // None of the texts holds a width of 1, so a Load that stored the width before it rejected
        // the file would be caught.
        WindowState read{1, 2, true};
        EXPECT_FALSE(WindowState::Load(File(), &read)) << text;
        EXPECT_EQ(read.width, 1) << "left as it was";
    }
    WindowState read;
    EXPECT_FALSE(WindowState::Load((dir / "absent").string(), &read));
    EXPECT_FALSE(WindowState::Load(dir.string(), &read)) << "a folder";
}

TEST_F(WindowStateTest, ASizeThatNoLongerFitsIsScaledDownWithItsShape) {
    struct Case {
        int width, height, usableWidth, usableHeight;
        int fittedWidth, fittedHeight;
        const char* why;
    };
    // The smaller of the two ratios applies to both sides. For 1280x1920 on 1920x1050 they are 1.5
    // and 0.547, and the latter gives 700x1050. For 400x3000 on 1280x1024 the ratio 0.341 would
    // leave a width of 137, which is raised to 320.
    const Case cases[] = {
        {640, 960, 1920, 1050, 640, 960, "fits: unchanged"},
        {1280, 1920, 1920, 1050, 700, 1050, "too tall: scaled by the height"},
        {3000, 1000, 1500, 1000, 1500, 500, "too wide: scaled by the width"},
        {4000, 4000, 1280, 1024, 1024, 1024, "square stays square"},
        {400, 3000, 1280, 1024, 320, 1024, "never narrower than the resizing minimum"},
        {800, 600, 300, 200, 300, 200, "a desktop below the minimum: the whole desktop"},
        {200, 240, 1920, 1080, 200, 240, "a small --size from an earlier run stays"},
    };
    for (const Case& c : cases) {
        WindowState state{c.width, c.height, false};
        state.FitInto(c.usableWidth, c.usableHeight);
        EXPECT_EQ(state.width, c.fittedWidth) << c.why;
        EXPECT_EQ(state.height, c.fittedHeight) << c.why;
    }
}

TEST_F(WindowStateTest, TheStartTakesTheSizeAskedForElseTheMemoryFittedElseTheDefault) {
    HostOptions asked;
    asked.width = 500;
    asked.height = 700;
    const WindowState remembered{3000, 1800, true};
    WindowState start = WindowHost::StartState(asked, &remembered, 1920, 1080);
    EXPECT_EQ(start.width, 500);
    EXPECT_EQ(start.height, 700);
    EXPECT_FALSE(start.fullscreen) << "--size is a window";

    // The ratios are 1920/3000 = 0.64 and 1080/1800 = 0.6, so 0.6 gives 1800x1080. The remembered
    // fullscreen flag survives the fitting.
    start = WindowHost::StartState(HostOptions{}, &remembered, 1920, 1080);
    EXPECT_EQ(start.width, 1800);
    EXPECT_EQ(start.height, 1080);
    EXPECT_TRUE(start.fullscreen);

    // A null memory means that nothing is remembered. The expected size is taken from DefaultSize,
    // so this test does not fix its proportions.
    start = WindowHost::StartState(HostOptions{}, nullptr, 1920, 1050);
    int w = 0, h = 0;
    WindowHost::DefaultSize(1920, 1050, &w, &h);
    EXPECT_EQ(start.width, w);
    EXPECT_EQ(start.height, h);
    EXPECT_FALSE(start.fullscreen);

    HostOptions full;
    full.fullscreen = true;
    EXPECT_TRUE(WindowHost::StartState(full, nullptr, 1920, 1050).fullscreen);
}

TEST_F(WindowStateTest, TheWindowsIconComesFromTheInstalledThemeElseFromTheBuild) {
    const fs::path assets = dir / "share" / "tintwell";
    fs::create_directories(assets);
    const std::string folder = assets.string() + "/";
    // Without an icon in either place the answer is an empty string.
    EXPECT_EQ(WindowHost::IconFile(folder), "");
    const fs::path built = dir / "share" / "generated" / "icons" / "hicolor" / "256x256" / "apps";
    fs::create_directories(built);
    std::ofstream(built / "tintwell.png") << "png";
    // Paths are compared as text, so both are normalised first and ".." steps in the result do not
    // matter.
    EXPECT_EQ(fs::path(WindowHost::IconFile(folder)).lexically_normal(),
              (built / "tintwell.png").lexically_normal());
    // The build's icon is still there, so this last check shows that the installed one wins.
    const fs::path installed = dir / "share" / "icons" / "hicolor" / "256x256" / "apps";
    fs::create_directories(installed);
    std::ofstream(installed / "tintwell.png") << "png";
    EXPECT_EQ(fs::path(WindowHost::IconFile(folder)).lexically_normal(),
              (installed / "tintwell.png").lexically_normal());
}

}  // namespace
}  // namespace Tintwell
