// Golden pictures: the frame as drawn, written into the build's screenshots folder for looking at, and
// compared with a PNG kept under the source tree within the tolerance the test states.
#pragma once

#include <filesystem>
#include <string>

#include "vorra/Bitmap.h"

namespace KivTest {

// A pixel is off when one of its colour channels differs by more than `channel`; at most `offPerMille`
// pixels in a thousand may be off.
struct Tolerance {
    int channel;
    int offPerMille;
};

// <build>/screenshots, made when missing.
std::filesystem::path ScreenshotsFolder();

// The engine's frame drawn now, also written to ScreenshotsFolder()/name.
vorra::Bitmap Screenshot(const std::string& name);

// False when the sizes differ or too many pixels are off; why says which, or how many were off.
bool CloseEnough(const vorra::Bitmap& a, const vorra::Bitmap& b, Tolerance tolerance, std::string* why);

// Compares frame with <source>/<goldenFolder>/name. On a mismatch the frame is written beside the golden as
// <stem>.actual.png (removed again once they match); with KIV_UPDATE_GOLDEN set it becomes the golden.
void ExpectGolden(const vorra::Bitmap& frame, const std::string& goldenFolder, const std::string& name,
                  Tolerance tolerance);

}  // namespace KivTest
