// The desktop's folders: the config folder by XDG_CONFIG_HOME, the pictures folder from the environment or
// user-dirs.dirs, and screenshot names that never replace an earlier one.
#include "DesktopFolders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tintwell {
namespace {

namespace fs = std::filesystem;

// Gives each test a fake home and a known environment. The three variables are process-wide, so
// their old values are kept and put back afterwards.
class DesktopFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tintwell-folders-" + std::to_string(getpid()));
        // The folder name holds the process id but not the test's name, so tests in one process
        // share it and leftovers have to go first.
        fs::remove_all(dir);
        fs::create_directories(dir / "home" / "Bilder");
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"}) {
            const char* value = std::getenv(name);
            // An unset variable is stored as nullopt, apart from an empty one, so that TearDown
            // can unset it again instead of leaving it empty.
            saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("HOME", (dir / "home").c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_PICTURES_DIR");
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        fs::remove_all(dir);
    }
    void WriteUserDirs(const fs::path& config, const std::string& text) {
        fs::create_directories(config);
        // Replaces earlier contents. The temporary stream is closed at the end of the statement,
        // so the file is complete before the code under test reads it.
        std::ofstream(config / "user-dirs.dirs") << text;
    }
    fs::path dir;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(DesktopFoldersTest, TheConfigFolderFollowsXdgConfigHomeWhenAbsolute) {
    EXPECT_EQ(DesktopFolders::ConfigDir(), (dir / "home" / ".config" / "tintwell").string() + "/");
    setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
    EXPECT_EQ(DesktopFolders::ConfigDir(), (dir / "cfg" / "tintwell").string() + "/");
    // A relative value is ignored as if the variable were not set, so the folder under HOME is
    // used again.
    setenv("XDG_CONFIG_HOME", "relative/cfg", 1);
    EXPECT_EQ(DesktopFolders::ConfigDir(), (dir / "home" / ".config" / "tintwell").string() + "/");
    // With neither variable there is no base for a path, and the answer is an empty string rather
    // than a path from the root.
    unsetenv("HOME");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(DesktopFolders::ConfigDir(), "");
}

TEST_F(DesktopFoldersTest, ThePicturesFolderComesFromTheEnvironmentOrUserDirsAndMustExist) {
    EXPECT_EQ(DesktopFolders::PicturesDir(), "") << "no user-dirs.dirs";
    // The reader has to pass over the comment and the desktop entry, then expand $HOME inside the
    // quotes.
    WriteUserDirs(dir / "home" / ".config",
                  "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                  "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(DesktopFolders::PicturesDir(), (dir / "home" / "Bilder").string() + "/");
    WriteUserDirs(dir / "home" / ".config", "XDG_PICTURES_DIR=\"$HOME/Gone\"\n");
    EXPECT_EQ(DesktopFolders::PicturesDir(), "") << "a folder that does not exist";
    // The file still names the missing folder, so this result can come from the environment alone.
    setenv("XDG_PICTURES_DIR", (dir / "home").c_str(), 1);
    EXPECT_EQ(DesktopFolders::PicturesDir(), (dir / "home").string() + "/");
    setenv("XDG_PICTURES_DIR", "home", 1);
    EXPECT_EQ(DesktopFolders::PicturesDir(), "") << "a relative path";
}

TEST_F(DesktopFoldersTest, AScreenshotNameIsNeverOneAlreadyTaken) {
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so month 11 is December and appears as 12 in the
    // file name.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 26;
    local.tm_hour = 11;
    local.tm_min = 30;
    local.tm_sec = 5;
    // Lets mktime work out whether daylight saving applies. It reads the fields as local time, so
    // the expected name is the same in whichever time zone the test runs.
    local.tm_isdst = -1;
    const std::time_t when = std::mktime(&local);
    const std::string folder = dir.string();
    const std::string first = DesktopFolders::ScreenshotFile(folder, when);
    EXPECT_EQ(first, folder + "/tintwell-20261226-113005.png");
    // ScreenshotFile looks at what is on disk and doesn't reserve the name it returns, so the test
    // creates the file to make the name count as taken.
    std::ofstream(first) << "x";
    // The slash at the end of the folder must not be doubled. Numbering starts at 2, as the file
    // without a number is the first.
    const std::string second = DesktopFolders::ScreenshotFile(folder + "/", when);
    EXPECT_EQ(second, folder + "/tintwell-20261226-113005-2.png");
    std::ofstream(second) << "x";
    EXPECT_EQ(DesktopFolders::ScreenshotFile(folder, when), folder + "/tintwell-20261226-113005-3.png");
}

}  // namespace
}  // namespace Tintwell
