// The tool as the publisher runs it: make writes every file, show reads them back as a game would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program; passing it on gives the tool the test's own
// environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the tool without a shell; its output goes to outFile.
int RunTool(const std::vector<std::string>& args, const std::string& outFile) {
    std::vector<std::string> all = {NEWS_TOOL};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of all, so all must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only descriptor 1 is redirected, so error output stays with the test. O_TRUNC makes a second
    // run into the same file replace the first one's text.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, NEWS_TOOL, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn reports failure through its return value. -1 is no possible exit status, so a
    // failed start or a death by signal never passes for the 0, 1 or 2 that a test expects.
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class NewsToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at once apart. Tests within one process use
        // the same name in turn, which works because TearDown removes the directory: copy_file
        // throws if the picture is already there.
        dir = fs::temp_directory_path() / ("kiv-news-tool-" + std::to_string(getpid()));
        fs::create_directories(dir);
        fs::copy_file(fs::path(KIV_SOURCE_DIR) / "tests/online/fixtures/picture.png", dir / "picture.png");
        // The unnamed stream closes at the end of the statement, so the text is written out before
        // the tool starts.
        std::ofstream(dir / "item.news") << "audience all\nstores gp amz\nsubject Lanternly\nid 12\n"
                                            "message en Lanternly lights the way.\n"
                                            "message fr Lanternly montre le chemin.\n"
                                            "link en https://example.org/lanternly\npicture picture.png\n";
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_F(NewsToolTest, MakeWritesEveryFileThatShowReadsBack) {
    ASSERT_EQ(RunTool({"make", (dir / "item.news").string(), (dir / "out").string()}, (dir / "log").string()),
              0);
    for (const char* store : {"gp", "amz"}) {
        for (const char* ext : {"inf", "sdat", "mdat", "ldat"})
            EXPECT_TRUE(fs::exists(dir / "out" / (std::string(store) + "_All." + ext))) << store << ext;
    }
    EXPECT_NE(ReadText(dir / "log").find("8 files"), std::string::npos) << ReadText(dir / "log");

    ASSERT_EQ(
        RunTool({"show", (dir / "out/gp_All.ldat").string(), "--locale", "4"}, (dir / "shown").string()), 0);
    const std::string shown = ReadText(dir / "shown");
    EXPECT_NE(shown.find("news id: 12"), std::string::npos) << shown;
    EXPECT_NE(shown.find("message: Lanternly montre le chemin."), std::string::npos) << shown;
    // The description has a link in English only, so locale 4 falls back to it although its
    // message is the French one.
    EXPECT_NE(shown.find("link: https://example.org/lanternly"), std::string::npos) << shown;

    // The game the news is about takes nothing from it.
    EXPECT_EQ(RunTool({"show", (dir / "out/gp_All.inf").string(), "--own", "4"}, (dir / "own").string()), 1);
}

TEST_F(NewsToolTest, ABadDescriptionWritesNothing) {
    std::ofstream(dir / "bad.news") << "audience all\nsubject Rivetrun\nid 0\n";
    EXPECT_EQ(RunTool({"make", (dir / "bad.news").string(), (dir / "out").string()}, (dir / "log").string()),
              1);
    EXPECT_FALSE(fs::exists(dir / "out"));
    // Exit status 2 tells an unknown command from a refused description, which gives 1.
    EXPECT_EQ(RunTool({"frobnicate"}, (dir / "log").string()), 2);
}

}  // namespace
