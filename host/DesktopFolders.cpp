/*
 * Finds folders from environment variables and from user-dirs.dirs, and builds paths by plain
 * concatenation. Folder strings therefore get a trailing slash before anything is appended, and an
 * empty string means "no such folder" all the way up to the caller. Nothing here creates a folder.
 */
#include "DesktopFolders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Tintwell {

namespace fs = std::filesystem;

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Leaves an empty string empty: a slash there would turn "no folder" into the root.
std::string WithSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

// The config home: $XDG_CONFIG_HOME when absolute, else ~/.config/.
std::string ConfigHome() {
    const std::string xdg = Env("XDG_CONFIG_HOME");
    if (!xdg.empty() && xdg[0] == '/') return WithSlash(xdg);
    const std::string home = Env("HOME");
    return home.empty() ? "" : WithSlash(home) + ".config/";
}

// The value of XDG_PICTURES_DIR="..." in user-dirs.dirs, with $HOME expanded; empty when absent.
std::string PicturesFromUserDirs() {
    const std::string config = ConfigHome();
    if (config.empty()) return {};
    std::ifstream file(config + "user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(file, line);) {
        // The size test keeps the opening quote from also counting as the closing one.
        if (!line.starts_with(key) || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // 5 is the length of "$HOME": with HOME=/home/u, "$HOME/Pictures" becomes
        // "/home/u/Pictures".
        if (value.starts_with("$HOME")) value = Env("HOME") + value.substr(5);
        return value;
    }
    return {};
}

bool IsFolder(const std::string& dir) {
    // With an error_code, a failed lookup answers false instead of throwing.
    std::error_code e;
    return !dir.empty() && dir[0] == '/' && fs::is_directory(dir, e);
}

}  // namespace

std::string DesktopFolders::ConfigDir() {
    const std::string config = ConfigHome();
    return config.empty() ? "" : config + "tintwell/";
}

std::string DesktopFolders::PicturesDir() {
    const std::string fromEnv = Env("XDG_PICTURES_DIR");
    // A variable that is set but names no folder gives an empty answer; the file is not consulted
    // then.
    const std::string dir = !fromEnv.empty() ? fromEnv : PicturesFromUserDirs();
    return IsFolder(dir) ? WithSlash(dir) : "";
}

std::string DesktopFolders::ScreenshotFile(const std::string& dir, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = WithSlash(dir) + "tintwell-" + stamp;
    std::string file = base + ".png";
    std::error_code e;
    // With base.png and base-2.png present, the answer is base-3.png.
    for (int n = 2; fs::exists(file, e); ++n)
        file = base + "-" + std::to_string(n) + ".png";
    return file;
}

}  // namespace Tintwell
