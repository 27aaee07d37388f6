// The solve command as a user runs it: several files at once, known optima checked, --jobs leaving the output
// as one thread gives it, and a malformed file stopping the run before anything is solved.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

// POSIX leaves it to the program to declare this variable. It is handed to posix_spawn so that the
// tool runs with the test's own environment.
extern char** environ;

namespace {

// The defaults describe a run that never started: status -1 and no output. A tool ended by a
// signal also has status -1, but keeps the output it had written.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
    long peakKilobytes = 0;  // the largest resident size the tool reached
};

// Gives each test a directory of its own, named after the test and the process id, which holds the
// input files and the tool's captured output.
class SolveCommand : public testing::Test {
protected:
    void SetUp() override {
        directory = std::filesystem::path(testing::TempDir()) /
                    ("solve-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                     "-" + std::to_string(getpid()));
        // Clears what an interrupted run with the same process id may have left. A directory that
        // does not exist is no error here.
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = (directory / name).string();
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the tool is started.
        std::ofstream(path) << text;
        return path;
    }

    std::string Slurp(const std::string& name) const {
        std::ifstream in(directory / name);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The tool with its arguments as they are, no shell between, its output caught in files.
    ToolRun Tool(std::vector<std::string> args) const {
        std::string tool = std::string(KIV_BINARY_DIR) + "/tools/levels/tintwell-levels";
        // argv points into the strings of tool and args, so neither may be changed or destroyed
        // before posix_spawn returns. The null pointer added last marks the end of the list.
        std::vector<char*> argv = {tool.data()};
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string out = (directory / "stdout").string();
        const std::string err = (directory / "stderr").string();
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // These actions run in the child: descriptors 1 and 2 become the two files. O_TRUNC
        // empties them, so a second run in the same test does not see the first one's output.
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        // posix_spawn returns an error number instead of setting errno. It takes the path as
        // given, without a search through PATH.
        const int spawned = posix_spawn(&pid, tool.c_str(), &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        ToolRun run;
        int status = 0;
        rusage usage{};
        // wait4 reports the usage of this one child. RUSAGE_CHILDREN would give the largest of all
        // children waited for so far, which would mix up the runs that the memory test compares.
        if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid) return run;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Linux gives ru_maxrss in kilobytes.
        run.peakKilobytes = usage.ru_maxrss;
        run.out = Slurp("stdout");
        run.err = Slurp("stderr");
        return run;
    }

    std::filesystem::path directory;
};

// One row of four colours: three steps under the dataset rule, whichever order is tried.
constexpr const char* ROW = "# a row\n1 4 4\n1 2 3 4\n";

// The line after the row holds the known optimum, and 0 means that none is known. Three files
// therefore give two known optima, of which the 2 disagrees with the 3 steps found, and the tool
// exits with 3. Without the wrong file it exits with 0 and reports 0 of 1.
TEST_F(SolveCommand, ChecksKnownOptimaAndCountsDisagreements) {
    const std::string right = Write("right.txt", std::string(ROW) + "3\n");
    const std::string wrong = Write("wrong.txt", std::string(ROW) + "2\n");
    const std::string unknown = Write("unknown.txt", std::string(ROW) + "0\n");
    const ToolRun mixed = Tool({"solve", "--dataset-rule", right, wrong, unknown});
    EXPECT_EQ(mixed.status, 3);
    EXPECT_NE(mixed.out.find(right + " steps 3 greedy 3"), std::string::npos) << mixed.out;
    // The source starts with colour 1, and each of the steps 2, 3 and 4 takes in the next cell of
    // the row.
    EXPECT_NE(mixed.out.find("known 3 agrees solution 2 3 4\n"), std::string::npos) << mixed.out;
    EXPECT_NE(mixed.out.find("known 2 DISAGREES"), std::string::npos) << mixed.out;
    EXPECT_NE(mixed.out.find("1 of 2 known optima disagree"), std::string::npos) << mixed.out;
    EXPECT_NE(mixed.err.find(wrong + ": "), std::string::npos) << mixed.err;
    EXPECT_NE(mixed.err.find("cannot decide"), std::string::npos) << mixed.err;
    const ToolRun agreeing = Tool({"solve", "--dataset-rule", "--quiet", right, unknown});
    EXPECT_EQ(agreeing.status, 0) << agreeing.out << agreeing.err;
    EXPECT_NE(agreeing.out.find("0 of 1 known optima disagree"), std::string::npos) << agreeing.out;
}

// The good file comes first, yet stdout stays empty, so all files are read before solving starts.
// Both bad files are reported, so reading also goes on after the first error.
TEST_F(SolveCommand, MalformedFileStopsTheRunBeforeAnyBoardIsSolved) {
    const std::string good = Write("good.txt", std::string(ROW) + "3\n");
    const std::string cut = Write("cut.txt", ROW);
    const std::string digits = Write("digits.txt", "1234\n12x4\n");
    const ToolRun run = Tool({"solve", good, cut, digits});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(cut + ":4: the file ends before the line of the known optimum"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(digits + ":2: cell 'x'"), std::string::npos) << run.err;
}

TEST_F(SolveCommand, BadOptionValuesStopTheRunWithTheUsage) {
    const std::string row = Write("row.txt", std::string(ROW) + "3\n");
    const std::vector<std::vector<std::string>> bad = {
        {"--seconds", "abc"}, {"--seconds", "0"},   {"--seconds", "-1"},
        {"--memory-mb", "x"}, {"--memory-mb", "0"}, {"--memory-mb", "4k"},
        {"--jobs", "0"},      {"--width", "65"},    {"--seconds"},
    };
    for (const auto& option : bad) {
        SCOPED_TRACE(option.front() + (option.size() > 1 ? " " + option.back() : ""));
        std::vector<std::string> args = {"solve", row};
        // The option goes after the file name, so the bare --seconds in the last case is the final
        // argument and has no value after it.
        args.insert(args.end(), option.begin(), option.end());
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("usage:")) << run.err;
    }
    // Shows that the options themselves are accepted, with a fraction of a second and ahead of the
    // file name.
    EXPECT_EQ(Tool({"solve", "--seconds", "2.5", "--memory-mb", "64", row}).status, 0);
}

TEST_F(SolveCommand, JobsLeaveTheOutputAsOneThreadGivesIt) {
    const std::string boards = (directory / "boards").string();
    const ToolRun made =
        Tool({"generate", "--size", "7x9", "--colors", "6", "--count", "12", "--seed", "4", boards});
    ASSERT_EQ(made.status, 0) << made.err;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(boards))
        files.push_back(entry.path().string());
    ASSERT_EQ(files.size(), 12u);
    // A directory iterator gives files in no fixed order. Sorting makes files.back() the last
    // board by name, which the final check looks for.
    std::sort(files.begin(), files.end());
    std::vector<std::string> args = {"solve", "--dataset-rule", "--jobs", "1"};
    args.insert(args.end(), files.begin(), files.end());
    const ToolRun one = Tool(args);
    // Index 3 is the value after --jobs: 0 is solve, 1 is --dataset-rule and 2 is --jobs. An
    // argument put in before it would shift this index.
    args[3] = "4";
    const ToolRun four = Tool(args);
    ASSERT_EQ(one.status, 0) << one.err;
    ASSERT_EQ(four.status, 0) << four.err;
    // Times differ from run to run, and so can the board named as the worst. The pattern removes
    // each board's time, the wall time and the worst entry, and what remains must be equal.
    const std::regex times(R"( time [0-9.]+ ms| \(wall [0-9.]+ ms\), worst [0-9.]+ ms \(.*\))");
    EXPECT_EQ(std::regex_replace(four.out, times, ""), std::regex_replace(one.out, times, ""));
    // Two empty outputs would also be equal, so this confirms that the run reached the last board.
    EXPECT_NE(one.out.find(files.back() + " steps "), std::string::npos) << one.out;
}

// The limit counts everything the search holds, so the tool's resident size stays within it and what the
// program needs anyway. Sanitizers keep freed memory and shadow bytes of their own, so only a plain build
// can tell.
TEST_F(SolveCommand, MemoryLimitHoldsTheResidentSize) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "resident size under the address sanitizer is not the tool's own";
#endif
    const std::string boards = (directory / "boards").string();
    ASSERT_EQ(Tool({"generate", "--size", "22x22", "--colors", "6", "--count", "9", "--seed", "2206", boards})
                  .status,
              0);
    const std::string hard = boards + "/board-0009.txt";  // far more than the limit before it is proven
    // A board of four cells needs next to no search, so this run's peak stands for what the
    // program needs anyway.
    const ToolRun empty = Tool({"solve", Write("row.txt", std::string(ROW) + "0\n")});
    const ToolRun limited = Tool({"solve", "--dataset-rule", "--memory-mb", "48", "--seconds", "60", hard});
    EXPECT_EQ(limited.status, 2) << limited.out;
    EXPECT_NE(limited.out.find("(limit hit)"), std::string::npos) << limited.out;
    // The limit is 48 * 1024 = 49152 kilobytes. If the small run peaked at 4000, the limited one
    // may reach 53152.
    EXPECT_LE(limited.peakKilobytes, 48 * 1024 + empty.peakKilobytes);
}

}  // namespace
