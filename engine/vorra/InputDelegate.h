// Receives touches (frame pixels, y-down), the wheel and the back key from the engine; the kernel's input
// layer implements it. The engine forwards only the pointer that began the current touch.
#pragma once

namespace vorra {

class InputDelegate {
public:
    virtual ~InputDelegate() = default;
    virtual void TouchBegan(float x, float y) = 0;
    virtual void TouchMoved(float x, float y) = 0;
    virtual void TouchEnded(float x, float y) = 0;
    virtual void TouchCancelled() = 0;
    virtual void BackKey() = 0;
    // The mouse wheel (or a touchpad's two-finger scroll) with the pointer at (x, y): steps of the wheel,
    // fractional from a touchpad, positive to the right and downwards (the way the view moves over the
    // content, as the system's scrolling direction setting gives it).
    virtual void Wheel(float, float, float, float) {}
    // A key other than the back key, as a code the host and the application agree on (the engine passes it
    // on unread).
    virtual void Key(int) {}
};

}  // namespace vorra
