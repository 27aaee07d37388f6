// The windowed desktop host: SDL events become touches, the back key and lifecycle calls, and the engine
// ticks on the real clock, at its animation interval and whenever a scheduled task is due, until the
// application ends.
#pragma once

#include "HostCore.h"

namespace Tintwell {

class WindowHost {
public:
    static constexpr double DESKTOP_HEIGHT_SHARE = 0.85;
    static constexpr int IDLE_WAIT_MS = 100;  // how soon a signal is noticed while nothing runs

    // The exit status: 0 after a clean end, 1 when the window or the engine cannot start.
    int Run(HostOptions options, std::unique_ptr<vorra::AppDelegate> app);

    // A 2:3 portrait size with the given share of the usable height.
    static void DefaultSize(int usableWidth, int usableHeight, int* width, int* height);

private:
    int WaitMilliseconds() const;

    HostCore core;
};

}  // namespace Tintwell
