// The one screen backend of the desktop: the kernel's window size and display base, and the one window.
#pragma once

#include "KIV_PDScreen.h"

namespace Kiv {

class PDScreenImpl : public PDScreen {
public:
    int GetWidth() override;
    int GetHeight() override;
    double GetScreenBase() override;
    bool IsRotatable() override;
    // Registers the site with the kernel; a second window is a programming error.
    PDWindow* CreateWindow(PDWindowSite* site) override;
    void SetKeepScreenOn(bool on) override;
};

}  // namespace Kiv
