// Runs the real tintwell program: headless scripts, the command line, and the windowed path under Xvfb.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DataFolderLock.h"
#include "RunCommand.h"

namespace {

namespace fs = std::filesystem;

using Result = KivTest::CommandResult;
using KivTest::RunCommand;

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tintwell-program-" + std::to_string(getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Program() const { return std::string(KIV_BINARY_DIR) + "/host/tintwell"; }
    std::string Script(const std::string& text) {
        const fs::path file = dir / "steps.txt";
        std::ofstream(file) << text;
        return file.string();
    }
    std::string Data() const { return " --data " + (dir / "data").string(); }
    fs::path dir;
};

TEST_F(ProgramTest, HeadlessScriptRunsFramesTakesAScreenshotAndExitsCleanly) {
    const std::string shot = (dir / "frame.png").string();
    const Result r =
        RunCommand(Program() + " --headless --size 240x360" + Data() + " --script " +
                   Script("wait 1\ntap 10 10\nbackground\nforeground\nshot " + shot + "\nquit\n"));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::is_regular_file(shot));
    EXPECT_TRUE(fs::is_directory(dir / "data"));
    EXPECT_NE(r.output.find("ended after"), std::string::npos) << r.output;
}

// The home screen's buttons and their texts in one language, from the texts tool's master table.
std::vector<std::string> HomeButtonTexts(const std::string& language) {
    std::ifstream table(std::string(KIV_SOURCE_DIR) + "/tools/texts/strings.tsv");
    std::string line;
    std::getline(table, line);
    std::vector<std::string> columns;
    for (std::size_t at = 0; at != std::string::npos;) {
        const std::size_t tab = line.find('\t', at);
        columns.push_back(line.substr(at, tab == std::string::npos ? tab : tab - at));
        at = tab == std::string::npos ? tab : tab + 1;
    }
    const auto column = std::find(columns.begin(), columns.end(), language) - columns.begin();
    std::vector<std::string> texts;
    while (std::getline(table, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');)
            cells.push_back(cell);
        const std::string key = cells.empty() ? "" : cells[0];
        if ((key == "PLAY" || key == "OPTIONS" || key == "MORE_GAMES" || key == "HELP") &&
            static_cast<std::size_t>(column) < cells.size())
            texts.push_back(cells[static_cast<std::size_t>(column)]);
    }
    return texts;
}

// The real program, headless, waits for its home screen, dumps it and finds each of the home screen's
// buttons once, as a visible, enabled clickable, by its text in the language it runs in; then taps one.
TEST_F(ProgramTest, TheHomeScreensButtonsAreFoundByTheirTextsInEnglishAndFrench) {
    for (const std::string language : {"en", "fr"}) {
        const std::vector<std::string> texts = HomeButtonTexts(language);
        ASSERT_EQ(texts.size(), 4u) << language;
        const fs::path dump = dir / ("home-" + language + ".txt");
        const Result r = RunCommand(Program() + " --headless --lang " + language + Data() + " --script " +
                                    Script("wait 5\ndump " + dump.string() + "\ntap-text " + texts[0] + "\n" +
                                           "wait 1\ntap-text No Such Button\n"));
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_NE(r.output.find("line 5: no visible, enabled clickable with the text \"No Such Button\""),
                  std::string::npos)
            << "the tap on " << texts[0] << " ran, the made-up text did not: " << r.output;
        std::ifstream in(dump);
        std::stringstream lines;
        lines << in.rdbuf();
        for (const std::string& text : texts) {
            int found = 0;
            std::stringstream each(lines.str());
            for (std::string line; std::getline(each, line);) {
                const bool named = line.find("Clickable \"" + text + "\" ") != std::string::npos;
                found += named && line.ends_with(" enabled clickable") ? 1 : 0;
            }
            EXPECT_EQ(found, 1) << language << ": " << text << "\n" << lines.str();
        }
    }
}

TEST_F(ProgramTest, BadScriptsAndOptionsFail) {
    const Result malformed =
        RunCommand(Program() + " --headless" + Data() + " --script " + Script("wait 1\njump 3\n"));
    EXPECT_EQ(malformed.status, 1);
    EXPECT_NE(malformed.output.find("steps.txt: line 2: unknown step \"jump\""), std::string::npos)
        << malformed.output;
    EXPECT_FALSE(fs::exists(dir / "data")) << "the script is checked before the application starts";
    EXPECT_EQ(RunCommand(Program() + " --headless" + Data() + " --script " + dir.string()).status, 1);
    EXPECT_EQ(
        RunCommand(Program() + " --headless" + Data() + " --script " + (dir / "missing.txt").string()).status,
        1);
    EXPECT_EQ(RunCommand(Program() + " --headless" + Data()).status, 2);
    const Result bad = RunCommand(Program() + " --no-such-option");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("--help"), std::string::npos);
}

TEST_F(ProgramTest, AMissingOrEmptyResourceFolderIsNamedWithWhatItLacks) {
    const std::string absent = (dir / "absent").string();
    const Result missing =
        RunCommand(Program() + " --headless --assets " + absent + Data() + " --script " + Script("quit\n"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(
        missing.output.find("the resource folder " + absent + "/ cannot be used (No such file or directory)"),
        std::string::npos)
        << missing.output;
    EXPECT_FALSE(fs::exists(dir / "data")) << "nothing is written without a resource folder";

    fs::create_directories(dir / "empty");
    const std::string empty = (dir / "empty").string();
    const Result lacking =
        RunCommand(Program() + " --headless --assets " + empty + Data() + " --script " + Script("quit\n"));
    EXPECT_EQ(lacking.status, 1);
    EXPECT_NE(lacking.output.find("the resource folder " + empty + "/ lacks "), std::string::npos)
        << lacking.output;
    EXPECT_NE(lacking.output.find(".imglist"), std::string::npos) << lacking.output;
    EXPECT_EQ(lacking.output.find("Runtime error"), std::string::npos) << lacking.output;
}

TEST_F(ProgramTest, AWindowLargerThanTheBoundIsRefusedWithIt) {
    const Result r =
        RunCommand(Program() + " --headless --size 16384x16384" + Data() + " --script " + Script("quit\n"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("--size 16384x16384 is too large: a window is at most 4096x4096 pixels"),
              std::string::npos)
        << r.output;
}

// A second game on the same data folder would overwrite the first one's progress: it says so and ends
// without touching a file there (not even the damaged settings file or the stale temporary a launch would
// tidy up). Once the first has ended, the folder is free again.
TEST_F(ProgramTest, ASecondInstanceOnTheSameDataFolderEndsWithoutTouchingIt) {
    const fs::path data = dir / "data";
    fs::create_directories(data);
    std::ofstream(data / "settings2.dat") << "damaged";
    std::ofstream(data / "settings2.dat.tmp-Ab3xYz") << "stale";
    fs::last_write_time(data / "settings2.dat.tmp-Ab3xYz",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    const auto names = [&data] {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(data))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    };

    Tintwell::DataFolderLock first;
    std::string why;
    ASSERT_EQ(first.Acquire(data.string(), &why), Tintwell::DataFolderLock::Result::Acquired) << why;
    const std::vector<std::string> before = names();
    const Result second = RunCommand(Program() + " --headless" + Data() + " --script " + Script("quit\n"));
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.output.find("Tintwell is already running with the data folder " + data.string() + "/"),
              std::string::npos)
        << second.output;
    EXPECT_EQ(names(), before);
    std::ifstream kept(data / "settings2.dat");
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "damaged");

    first.Release();
    const Result later = RunCommand(Program() + " --headless" + Data() + " --script " + Script("quit\n"));
    EXPECT_EQ(later.status, 0) << later.output;
    EXPECT_TRUE(fs::exists(data / "settings2.dat.damaged-1"));
    EXPECT_FALSE(fs::exists(data / "settings2.dat.tmp-Ab3xYz"));
}

TEST_F(ProgramTest, HelpAndVersion) {
    const Result help = RunCommand(Program() + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("Usage: tintwell"), std::string::npos);
    const Result version = RunCommand(Program() + " --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind("tintwell ", 0), 0u);
}

// One X server for every windowed run (parallel xvfb-run -a calls can race for a display number): a run of
// 20 frames in the default window, which it remembers, then a run that SIGTERM ends through the terminate
// path, then a second instance on a folder the test holds, which shows its already-running box and, having
// nothing to save, still ends at once on SIGTERM instead of waiting behind the box for a click; last a
// remembered size larger than the desktop, which the next run reduces to fit. The config folder is the
// test's own. SDL's X11 start-up leaks a little inside libdbus, so the windowed program runs without leak
// detection.
TEST_F(ProgramTest, WindowedUnderXvfbRunsFramesAndEndsThroughTerminate) {
    const fs::path held = dir / "held";
    fs::create_directories(held);
    Tintwell::DataFolderLock first;
    std::string why;
    ASSERT_EQ(first.Acquire(held.string(), &why), Tintwell::DataFolderLock::Result::Acquired) << why;
    const fs::path config = dir / "config";
    const std::string remembered = (config / "tintwell" / "window").string();
    const std::string counted = Program() + " --frames 20 --no-audio" + Data() +
                                " || exit 10; echo remembered; cat " + remembered + "; ";
    const std::string signalled = Program() + " --size 320x480" + Data() +
                                  " & pid=$!; sleep 1; kill -TERM $pid; wait $pid || exit 11; ";
    const std::string refused = Program() + " --no-audio --data " + held.string() +
                                " & pid=$!; sleep 1; kill -TERM $pid; i=0; while kill -0 $pid 2>/dev/null; "
                                "do i=$((i+1)); [ $i -gt 50 ] && { kill -KILL $pid; exit 12; }; sleep 0.1; "
                                "done; wait $pid; echo second instance status $?; ";
    const std::string tooLarge = "printf \"width 4000\\nheight 3000\\nfullscreen 0\\n\" > " + remembered +
                                 "; " + Program() + " --frames 5 --no-audio" + Data() +
                                 " || exit 13; echo fitted; cat " + remembered;
    const Result r = RunCommand(
        "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" XDG_CONFIG_HOME=" + config.string() +
        " xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '" + counted + signalled + refused + tooLarge + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("ended after 20 frames"), std::string::npos) << r.output;
    std::size_t ends = 0;
    for (std::size_t at = r.output.find("ended after"); at != std::string::npos;
         at = r.output.find("ended after", at + 1)) {
        ++ends;
    }
    EXPECT_EQ(ends, 3u) << r.output;
    EXPECT_NE(r.output.find("Tintwell is already running with the data folder " + held.string()),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("second instance status 143"), std::string::npos) << r.output;
    // The default window is 2:3 with 85 % of the desktop's height.
    EXPECT_NE(r.output.find("remembered\nwidth 580\nheight 870\nfullscreen 0\n"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("fitted\nwidth 1280\nheight 960\nfullscreen 0\n"), std::string::npos) << r.output;
}

}  // namespace
