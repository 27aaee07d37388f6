// The four resolution classes the image tool draws for, with the screen metrics that size every picture.
// Used by the manifest (variant sizes), the preload table writer and the board previews.
#pragma once

#include <array>
#include <cmath>
#include <string>

#include "KIV_DesktopMetrics.h"

namespace Tintwell::Art {

struct ResolutionClass {
    std::string name;  // "240x360": the image list and its pages are named after it
    int width = 0;     // nominal portrait window
    int height = 0;
    int loadClass = 0;  // the runtime's class number (6, 1, 2 or 7)
    int pages = 0;      // page count fixed by the resource list
    int pageWidth = 0;
    int pageHeight = 0;
    // Board cells: 6x6 packs, 8x8 boards and 12x12 boards.
    int cell6 = 0;
    int cell8 = 0;
    int cell12 = 0;

    double Base() const { return Kiv::DesktopMetrics::ScreenBase(width, height); }
    double Indent() const { return Base() / 30.0; }
    double MinIndent() const { return Base() / 60.0; }
    double Comfort() const { return Kiv::DesktopMetrics::Dpi(width, height) * 40.0 / 160.0; }
    // The resource font runs at the host's default size x 1.2 x 1.2; a line is 1.2 x the font size.
    double FontSize() const { return Kiv::DesktopMetrics::DefaultFontSize(width, height) * 1.44; }
    double TextHeight() const { return 1.2 * FontSize(); }
    double ButtonLine() const { return 1.2 * 1.25 * FontSize(); }
    double TitleLine() const { return 1.2 * 1.5 * FontSize(); }
    double LargeButton() const { return ButtonLine() * 2.6; }
    double MediumButton() const { return ButtonLine() * 2.2; }
    double NavButton() const { return TitleLine() * 1.6; }
    double LevelTile() const { return Base() / 6.0; }
};

inline int Round(double v) {
    return static_cast<int>(std::lround(v));
}

// In resource-list order of their image lists' registration: largest first, as the runtime reads them.
inline const std::array<ResolutionClass, 4>& ResolutionClasses() {
    static const std::array<ResolutionClass, 4> classes = {{
        {"1280x1920", 1280, 1920, 7, 8, 2048, 1024, 208, 152, 104},
        {"240x360", 240, 360, 6, 2, 1024, 512, 38, 28, 18},
        {"320x480", 320, 480, 1, 1, 1024, 1024, 52, 40, 26},
        {"640x960", 640, 960, 2, 3, 2048, 1024, 104, 78, 52},
    }};
    return classes;
}

}  // namespace Tintwell::Art
