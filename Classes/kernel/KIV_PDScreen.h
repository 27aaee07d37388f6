// A screen backend: its size, its base length, and the one window it shows. Screen wraps it for the
// portable code.
#pragma once

#include "KIV_Object.h"
#include "KIV_PDWindow.h"
#include "KIV_PDWindowSite.h"

namespace Kiv {

class PDScreen : public virtual Object {
public:
    // Pixels, after orientation.
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    // (width + height) / 2 of the display.
    virtual double GetScreenBase() = 0;
    virtual bool IsRotatable() = 0;
    // Registers the window's site; a second window is a programming error.
    virtual PDWindow* CreateWindow(PDWindowSite* site) = 0;
    virtual void SetKeepScreenOn(bool on) = 0;
};

}  // namespace Kiv
