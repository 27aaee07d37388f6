// The window's receiver of the kernel's input and size changes: each call fetches the window and forwards.
#pragma once

#include "KIV_PDWindowSite.h"

namespace Kiv {

class Window;

class WindowPDSite : public PDWindowSite {
public:
    explicit WindowPDSite(Window* window) : window(window) {}

    bool OnKeyDown(int key) override;
    bool OnKeyUp(int key) override;
    bool OnSingleTouchBegin(double x, double y, int stilusType, int clickCount) override;
    bool OnSingleTouchMove(double x, double y) override;
    bool OnSingleTouchEnd() override;
    bool OnSingleTouchCancel() override;
    bool OnWheel(double x, double y, double dx, double dy) override;
    void OnCaptureLost() override;
    void OnSize() override;

private:
    // Blind: the window holds its site for as long as it lives.
    Window* window;
};

}  // namespace Kiv
