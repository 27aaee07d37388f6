/*
 * Wraps a screen backend, sorts its size into a known class and tracks its single window. The
 * class is worked out once, in the constructor, and does not follow later size changes.
 */
#include "KIV_Screen.h"

#include "KIV_Device.h"

namespace Kiv {

namespace {

struct ResolutionSize {
    int type;
    int width;
    int height;
};

// Tested in this order; a later match overrides an earlier one.
constexpr ResolutionSize RESOLUTION_SIZES[] = {
    {1, 320, 480}, {2, 640, 960}, {3, 640, 1136}, {4, 768, 1024}, {5, 1536, 2048}, {6, 1024, 600},
};

}  // namespace

Screen::Screen(PDScreen* backend) : pdScreen(backend) {
    KIV_ASSERT(backend != nullptr);
    for (const ResolutionSize& size : RESOLUTION_SIZES) {
        // A 1024 x 768 screen matches the entry 768 x 1024 turned round and gets type 4.
        if (CheckResolution(size.width, size.height)) resolutionType = size.type;
    }
}

void Screen::SetKeepScreenOn(bool on) {
    // The flag starts as false, so a first call with false never reaches the backend.
    if (on == keepScreenOn) return;
    keepScreenOn = on;
    pdScreen->SetKeepScreenOn(on);
}

bool Screen::CheckResolution(int w, int h) {
    int width = GetWidth();
    int height = GetHeight();
    return (width == w && height == h) || (width == h && height == w);
}

void Screen::WindowAttached(DeviceWindow* attached) {
    KIV_ASSERT(attached != nullptr);
    // A window must be detached before another can be attached.
    KIV_ASSERT(window == nullptr);
    window = attached;
}

Screen* Screen::FindScreen(PDScreen* backend) {
    for (int i = 0; i < Device::GetScreenCount(); ++i) {
        Screen* screen = Device::GetScreen(i);
        if (screen->GetPDScreen() == backend) return screen;
    }
    KIV_ASSERT(false);
    return nullptr;
}

}  // namespace Kiv
