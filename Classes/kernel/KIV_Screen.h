// The portable view of one screen: its size and size class, and the window shown on it. The device makes
// one per screen backend when it is prepared.
#pragma once

#include "KIV_DeviceWindow.h"
#include "KIV_Object.h"
#include "KIV_PDScreen.h"
#include "KIV_Ptr.h"

namespace Kiv {

class Screen : public Object {
public:
    // Resolution types: the known phone and tablet sizes, either orientation.
    static constexpr int RESOLUTION_OTHER = 0;

    explicit Screen(PDScreen* pdScreen);

    int GetWidth() { return pdScreen->GetWidth(); }
    int GetHeight() { return pdScreen->GetHeight(); }
    double GetScreenBase() { return pdScreen->GetScreenBase(); }
    bool IsRotatable() { return pdScreen->IsRotatable(); }
    int GetResolutionType() const { return resolutionType; }
    PDScreen* GetPDScreen() const { return pdScreen; }
    DeviceWindow* GetWindow() const { return window; }

    // Passed on to the backend only when it changes.
    void SetKeepScreenOn(bool on);
    // The screen is w x h or h x w.
    bool CheckResolution(int w, int h);
    void WindowAttached(DeviceWindow* attached);
    void WindowDetached() { window = nullptr; }

    // The device's Screen of that backend; none is a programming error.
    static Screen* FindScreen(PDScreen* pdScreen);

private:
    Ptr<PDScreen> pdScreen;
    Ptr<DeviceWindow> window;
    int resolutionType = RESOLUTION_OTHER;
    bool keepScreenOn = false;
};

}  // namespace Kiv
