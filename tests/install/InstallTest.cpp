// `cmake --install` of this build into temporary prefixes: the laid-out files, the installed program run
// headless from a prefix that has moved, and the desktop entry, metainfo and manual page as the desktop
// and the program see them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RunCommand.h"
#include "vorra/Bitmap.h"

namespace {

namespace fs = std::filesystem;

using Result = KivTest::CommandResult;
using KivTest::RunCommand;

// Runs the install step into a root below a temporary folder and compares the result with the
// source tree, the build tree and the desktop's own validators. Install returns the laid-out tree,
// and RunToHomeScreen starts a program from such a tree or from the build and yields its status
// and its picture. External programs go through RunCommand, whose status and output the tests
// judge. The reader here gives an empty text for a file that cannot be opened, so a missing file
// shows up as missing content.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lists one level, without descending. A folder that does not exist throws, which fails the
// calling test.
std::set<std::string> FileNames(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

bool LoadPng(const fs::path& file, vorra::Bitmap* out) {
    // The decoder gets a pointer into this string, so it has to live until the call returns.
    const std::string bytes = ReadText(file);
    return vorra::DecodeImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                              vorra::ImageKind::Png, out);
}

// The loading screen works through its preload list within the first seconds; ten leave the home screen
// showing.
const char* const TO_HOME_SCREEN = "wait 10\nshot @SHOT@\nquit\n";

class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("tintwell-install-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Installs under <dir>/root with the given prefix; the installed tree is <dir>/root/<prefix>.
    fs::path Install(const std::string& prefix) {
        const fs::path root = dir / "root";
        const Result r = RunCommand("DESTDIR=" + root.string() + " " + KIV_CMAKE_COMMAND + " --install " +
                                    KIV_BINARY_DIR + " --prefix " + prefix);
        // ASSERT_EQ needs a function that returns void, so a failed install is recorded here and
        // the caller still goes on with the returned path.
        EXPECT_EQ(r.status, 0) << r.output;
        // The leading slash has to go: root / "/usr" would be "/usr" itself, whereas "usr" gives
        // <dir>/root/usr.
        return root / fs::path(prefix).relative_path();
    }

    // Runs the program headless to its home screen with a fresh data folder; the picture it then shows.
    Result RunToHomeScreen(const fs::path& program, const std::string& name, vorra::Bitmap* shot) {
        // The name separates two runs in one test: "build" gives build.png, build.txt and
        // build-data.
        const fs::path picture = dir / (name + ".png");
        std::string steps = TO_HOME_SCREEN;
        // 6 is the length of "@SHOT@".
        steps.replace(steps.find("@SHOT@"), 6, picture.string());
        const fs::path script = dir / (name + ".txt");
        // The temporary stream closes at the end of the statement, so the script is complete
        // before the program reads it.
        std::ofstream(script) << steps;
        const Result r = RunCommand(program.string() + " --headless --no-audio --data " +
                                    (dir / (name + "-data")).string() + " --script " + script.string());
        EXPECT_TRUE(LoadPng(picture, shot)) << "no screenshot from " << program;
        return r;
    }

    fs::path dir;
};

TEST_F(InstallTest, LaysOutTheProgramItsResourcesAndTheDesktopFiles) {
    const fs::path usr = Install("/usr");
    EXPECT_EQ(fs::status(usr / "bin/tintwell").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);

    std::set<std::string> listed;
    std::istringstream list(ReadText(fs::path(KIV_SOURCE_DIR) / "tools/assets/resource_list.txt"));
    for (std::string line; std::getline(list, line);) {
        if (!line.empty()) listed.insert(line);
    }
    // Comparing whole sets catches a file left out of the install as well as one that is not on
    // the list.
    EXPECT_EQ(FileNames(usr / "share/tintwell"), listed);

    for (const char* file :
         {"share/applications/tintwell.desktop", "share/metainfo/com.velmora.tintwell.metainfo.xml",
          "share/man/man6/tintwell.6.gz", "share/doc/tintwell/copyright", "share/doc/tintwell/changelog.gz",
          "share/doc/tintwell/UFL-1.0.txt", "share/icons/hicolor/scalable/apps/tintwell.svg"}) {
        // file_size throws for a missing file, so absence fails the test too, and the comparison
        // catches an empty file.
        EXPECT_GT(fs::file_size(usr / file), 0u) << file;
    }
    EXPECT_NE(ReadText(usr / "share/doc/tintwell/UFL-1.0.txt").find("UBUNTU FONT LICENCE Version 1.0"),
              std::string::npos);

    for (const int side : {48, 64, 128, 256, 512}) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        vorra::Bitmap icon;
        // The picture is decoded to check that its real size matches the folder it lies in.
        ASSERT_TRUE(LoadPng(usr / "share/icons/hicolor" / size / "apps/tintwell.png", &icon)) << size;
        EXPECT_EQ(icon.width, side);
        EXPECT_EQ(icon.height, side);
    }
}

// The installed program finds its resources beside its own folder, so a prefix that moves after the
// install still works; it shows what the program of the build tree shows.
TEST_F(InstallTest, TheInstalledProgramRunsFromAMovedPrefixToTheHomeScreen) {
    const fs::path installed = Install("/opt/tintwell");
    const fs::path moved = dir / "moved" / "elsewhere";
    // rename does not create folders, so the new parent must exist first.
    fs::create_directories(moved.parent_path());
    fs::rename(installed, moved);

    vorra::Bitmap fromInstall;
    const Result r = RunToHomeScreen(moved / "bin/tintwell", "installed", &fromInstall);
    EXPECT_EQ(r.status, 0) << r.output;
    // The program's complaints about its resources contain these words, so their absence shows
    // that the moved ones were found.
    EXPECT_EQ(r.output.find("resource folder"), std::string::npos) << r.output;

    vorra::Bitmap fromBuild;
    ASSERT_EQ(RunToHomeScreen(fs::path(KIV_BINARY_DIR) / "host/tintwell", "build", &fromBuild).status, 0);
    // The sizes are asserted first, so that a different size is reported as such and not as
    // different pixels.
    ASSERT_EQ(fromInstall.width, fromBuild.width);
    ASSERT_EQ(fromInstall.height, fromBuild.height);
    // A plain truth check keeps a failure from printing both pixel buffers.
    EXPECT_TRUE(fromInstall.rgba == fromBuild.rgba);
}

TEST_F(InstallTest, TheDesktopsValidatorsAcceptTheEntryAndTheMetainfo) {
    const fs::path share = Install("/usr") / "share";
    const Result desktop =
        RunCommand("desktop-file-validate " + (share / "applications/tintwell.desktop").string());
    EXPECT_EQ(desktop.status, 0) << desktop.output;
    // The validator can print warnings and still exit with 0, so its output must be empty as well.
    EXPECT_EQ(desktop.output, "");
    const Result metainfo = RunCommand("appstreamcli validate --no-net " +
                                       (share / "metainfo/com.velmora.tintwell.metainfo.xml").string());
    EXPECT_EQ(metainfo.status, 0) << metainfo.output;

    const std::string entry = ReadText(share / "applications/tintwell.desktop");
    for (const char* lang : {"de", "es", "fr", "it", "ru"}) {
        // The leading newline ties the key to the start of a line.
        EXPECT_NE(entry.find(std::string("\nName[") + lang + "]="), std::string::npos) << lang;
        EXPECT_NE(entry.find(std::string("\nComment[") + lang + "]="), std::string::npos) << lang;
    }
    EXPECT_NE(entry.find("\nCategories=Game;LogicGame;\n"), std::string::npos);
    EXPECT_NE(entry.find("\nIcon=tintwell\n"), std::string::npos);
}

// The manual page names every option the program's --help lists, and the metainfo's newest release is the
// program's version.
TEST_F(InstallTest, TheManualPageAndTheReleasesFollowTheProgram) {
    const std::string program = std::string(KIV_BINARY_DIR) + "/host/tintwell";
    const Result help = RunCommand(program + " --help");
    ASSERT_EQ(help.status, 0);
    std::string page = ReadText(fs::path(KIV_BINARY_DIR) / "packaging/tintwell.6");
    // The page's source writes a hyphen as "\-", so "\-\-size" must become "--size" before the
    // search.
    page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
    const std::regex option(R"(--[a-z][a-z-]+)");
    // The iterator refers to both the regex and the help text, so both are named objects that
    // outlive it. The set merges options that the help mentions twice.
    std::set<std::string> options(std::sregex_token_iterator(help.output.begin(), help.output.end(), option),
                                  std::sregex_token_iterator());
    // Two known options prove that the extraction worked; with an empty set the loop below would
    // pass without checking anything.
    ASSERT_TRUE(options.count("--size") == 1 && options.count("--touch-test") == 1) << help.output;
    for (const std::string& o : options) {
        // The option must follow one of the bold macros .B, .BI or .BR, so a mention in running
        // text does not count.
        EXPECT_TRUE(std::regex_search(page, std::regex("\\.B[IR]? " + o + "\\b")))
            << o << " is not in the page";
    }

    const Result version = RunCommand(program + " --version");
    ASSERT_EQ(version.status, 0);
    // Takes what lies between the first space and the line's end. In "tintwell 1.2.3" the space is
    // at 8 and the newline at 14, so 14 - 8 - 1 = 5 characters are taken from position 9.
    const std::string number = version.output.substr(
        version.output.find(' ') + 1, version.output.find('\n') - version.output.find(' ') - 1);
    const std::string metainfo =
        ReadText(fs::path(KIV_BINARY_DIR) / "packaging/com.velmora.tintwell.metainfo.xml");
    // The space in the pattern keeps it from matching the enclosing <releases> element.
    const std::size_t first = metainfo.find("<release ");
    ASSERT_NE(first, std::string::npos);
    // "<release " is 9 characters long, so the version has to be the first attribute of the first
    // release. The same number in a later release is found further on and fails.
    EXPECT_EQ(metainfo.find("version=\"" + number + "\"", first), first + 9) << metainfo.substr(first, 60);
    EXPECT_NE(page.find("\"tintwell " + number + "\""), std::string::npos);
}

}  // namespace
