// How the desktop answers the screen-density questions of the host bridge from a window size. The desktop
// host answers with these, and the image tool sizes every picture with them, so both always agree.
#pragma once

#include <cmath>

namespace Kiv {

struct DesktopMetrics {
    // The screen base B: the mean of the window's width and height.
    static constexpr double ScreenBase(int width, int height) { return (width + height) / 2.0; }

    static int Dpi(int width, int height) {
        return static_cast<int>(std::lround(0.4 * ScreenBase(width, height)));
    }

    static int DefaultFontSize(int width, int height) {
        return static_cast<int>(std::lround(ScreenBase(width, height) / 36.0));
    }
};

}  // namespace Kiv
