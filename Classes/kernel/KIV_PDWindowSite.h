// The window's receiver of input and size changes, registered with the kernel when the window is created.
// Positions are window pixels from the top left of the usable area; the back key is key code -1.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class PDWindowSite : public virtual Object {
public:
    static constexpr int KEY_BACK = -1;

    virtual bool OnKeyDown(int key) = 0;
    virtual bool OnKeyUp(int key) = 0;
    virtual bool OnSingleTouchBegin(double x, double y, int stilusType, int clickCount) = 0;
    virtual bool OnSingleTouchMove(double x, double y) = 0;
    virtual bool OnSingleTouchEnd() = 0;
    virtual bool OnSingleTouchCancel() = 0;
    // The mouse wheel at a position, in wheel steps, positive to the right and downwards.
    virtual bool OnWheel(double, double, double, double) { return false; }
    virtual void OnCaptureLost() = 0;
    virtual void OnSize() = 0;
};

}  // namespace Kiv
