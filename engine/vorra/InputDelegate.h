// Receives touches (frame pixels, y-down) and the back key from the engine; the kernel's input layer
// implements it. The engine forwards only the pointer that began the current touch.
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
};

}  // namespace vorra
