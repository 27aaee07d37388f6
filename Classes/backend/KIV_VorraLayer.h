// The kernel's input layer: the engine node under the scene that receives every touch, the wheel, the back
// key and the other keys, keeps touches and wheel steps inside the indents away from the window, and forwards
// the rest to the window site in window pixels.
#pragma once

#include "vorra/InputDelegate.h"
#include "vorra/Node.h"

namespace Kiv {

class KernelApp;

class VorraLayer : public vorra::Node, public vorra::InputDelegate {
public:
    explicit VorraLayer(KernelApp* kernel) : kernel(kernel) {}

    void TouchBegan(float x, float y) override;
    void TouchMoved(float x, float y) override;
    void TouchEnded(float x, float y) override;
    void TouchCancelled() override;
    void Wheel(float x, float y, float dx, float dy) override;
    // Key-down, then key-up when not handled, then the end of the application when neither handled it.
    void BackKey() override;
    // Key-down, then key-up when not handled; an unhandled key does nothing.
    void Key(int code) override;

private:
    bool IsInsideUsableArea(float x, float y) const;

    KernelApp* kernel;
};

}  // namespace Kiv
