// The desktop window's size and full-screen state, remembered from one run to the next in the desktop's
// config folder (not in the game's settings file), and a remembered size reduced to fit a smaller desktop.
#pragma once

#include <string>

namespace Tintwell {

struct WindowState {
    int width = 0;  // the window in the desktop's units, as it was last shown outside full screen
    int height = 0;
    bool fullscreen = false;

    // ConfigDir() + "window"; empty without a home folder.
    static std::string File();
    // False, leaving out as it was, when the file is missing or holds anything but the three lines with
    // sizes within the window limits.
    static bool Load(const std::string& file, WindowState* out);
    // Makes the folder; the file is replaced whole (written beside it, then renamed). False on failure.
    bool Save(const std::string& file) const;
    // Scaled down, shape kept, to fit the usable desktop; never below the resizing minimum that fits.
    void FitInto(int usableWidth, int usableHeight);
};

}  // namespace Tintwell
