// What the device asks of the window shown on a screen: the frame, pausing, the touch test and whether a
// touch is in progress. The device reaches windows only through it.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class DeviceWindow : public virtual Object {
public:
    // A touch is in progress (the full frame rate is held meanwhile).
    virtual bool IsTouching() = 0;
    virtual void SetWindowActive(bool active) = 0;
    // The application goes to the background: the window's own pause, then that of its top-level layers.
    virtual void PauseWindowAndLayers() = 0;
    virtual void HandleFrame(double seconds) = 0;
    virtual void RunTouchTest() = 0;
    virtual void StopTouchTest() = 0;
};

}  // namespace Kiv
