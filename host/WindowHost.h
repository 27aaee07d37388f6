// The windowed desktop host: a resizable window with the game's title, icon and class, its size and full
// screen remembered from the last run; SDL events become touches, keys and lifecycle calls, and the engine
// ticks on the real clock, at its animation interval and whenever a scheduled task is due, until the
// application ends.
#pragma once

#include "HostCore.h"
#include "WindowState.h"

namespace Tintwell {

class WindowHost {
public:
    static constexpr double DESKTOP_HEIGHT_SHARE = 0.85;
    static constexpr int IDLE_WAIT_MS = 100;  // how soon a signal is noticed while nothing runs
    // The desktop file's id: the window's class on X11 and its app id on Wayland.
    static constexpr const char* APP_ID = "tintwell";
    // The image tool's icon, as the install lays it out beside the resource folder (share/tintwell/ and
    // share/icons/) and as the build leaves it beside the assembled one.
    static constexpr const char* ICON_FILES[] = {"../icons/hicolor/256x256/apps/tintwell.png",
                                                 "../generated/icons/hicolor/256x256/apps/tintwell.png"};

    // The exit status: 0 after a clean end, 1 when the window or the engine cannot start.
    int Run(HostOptions options, std::unique_ptr<vorra::AppDelegate> app);

    // A 2:3 portrait size with the given share of the usable height.
    static void DefaultSize(int usableWidth, int usableHeight, int* width, int* height);

    // The window's start: the --size asked for, else the remembered state fitted to the usable desktop,
    // else the default size.
    static WindowState StartState(const HostOptions& options, const WindowState* remembered, int usableWidth,
                                  int usableHeight);

    // The first of ICON_FILES beside the resource folder that exists; empty when none does.
    static std::string IconFile(const std::string& assetsDir);

private:
    int WaitMilliseconds() const;
    static void SetIcon(const std::string& assetsDir);

    HostCore core;
};

}  // namespace Tintwell
