// The command line of the tintwell program: window size, folders, the host bridge's desktop answers,
// headless scripts. Parsed once by main and read by the host.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tintwell {

// The largest window side --size accepts: a 4K display in either orientation. Larger frames cost their
// whole area in memory on every frame (16384 x 16384 would be a gigabyte) for nothing a screen can show.
constexpr int MAX_WINDOW_SIDE = 4096;
constexpr int MIN_WINDOW_SIDE = 64;
// The smallest window the player may resize to (a smaller --size stays as asked).
constexpr int MIN_RESIZED_SIDE = 320;

struct HostOptions {
    int width = 0;  // 0: a 2:3 portrait window of about 85 % of the desktop's usable height
    int height = 0;
    std::string dataDir;     // empty: $XDG_DATA_HOME/tintwell/ or ~/.local/share/tintwell/
    std::string assetsDir;   // empty: next to the program
    std::string systemFont;  // empty: the shipped font of the resource folder
    int dpi = 0;             // 0: from the window size
    int fontSize = 0;        // 0: from the window size
    std::string store = "gp";
    int indentTop = 0;
    int indentBottom = 0;
    std::string lang;  // empty: the first two letters of LANG
    bool connected = true;
    bool audio = true;
    bool browser = true;  // openURL starts the desktop's opener; off: links are only logged
    std::string newsBase;
    bool headless = false;
    std::string script;
    int frames = -1;  // windowed: end through the terminate path after this many frames
    std::uint32_t seed = 1;
    bool touchTest = false;   // the automatic random touch test runs from the launch
    bool debug = false;       // the host's debug keys
    bool fullscreen = false;  // windowed: start in desktop full screen
    bool help = false;
    bool version = false;
};

// False with a message for an unknown option or a bad value.
bool ParseHostOptions(const std::vector<std::string>& args, HostOptions* out, std::string* error);
std::string HostUsage();
std::string HostVersion();

}  // namespace Tintwell
