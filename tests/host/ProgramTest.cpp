// Runs the real tintwell program: headless scripts, the command line, and the windowed path under Xvfb.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string output;  // stdout and stderr together
};

Result RunCommand(const std::string& command) {
    Result r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (p == nullptr) return r;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.output.append(buf, n);
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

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

TEST_F(ProgramTest, HelpAndVersion) {
    const Result help = RunCommand(Program() + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("Usage: tintwell"), std::string::npos);
    const Result version = RunCommand(Program() + " --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind("tintwell ", 0), 0u);
}

// One X server for both windowed runs (parallel xvfb-run -a calls can race for a display number): a run of
// 20 frames in the default window, then a run that SIGTERM ends through the terminate path. SDL's X11
// start-up leaks a little inside libdbus, so the windowed program runs without leak detection.
TEST_F(ProgramTest, WindowedUnderXvfbRunsFramesAndEndsThroughTerminate) {
    const std::string counted = Program() + " --frames 20 --no-audio" + Data() + " || exit 10; ";
    const std::string signalled =
        Program() + " --size 320x480" + Data() + " & pid=$!; sleep 1; kill -TERM $pid; wait $pid || exit 11";
    const Result r = RunCommand(
        "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" xvfb-run -a -s '-screen 0 "
        "1280x1024x24' sh -c '" +
        counted + signalled + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("ended after 20 frames"), std::string::npos) << r.output;
    std::size_t ends = 0;
    for (std::size_t at = r.output.find("ended after"); at != std::string::npos;
         at = r.output.find("ended after", at + 1)) {
        ++ends;
    }
    EXPECT_EQ(ends, 2u) << r.output;
}

}  // namespace
