/*
 * Passes engine input to the kernel's current window site, after moving positions so that the
 * usable area starts at (0, 0). The site is looked up for each event, and touches and wheel steps
 * without one are dropped.
 */
#include "KIV_VorraLayer.h"

#include "KIV_KernelApp.h"

namespace Kiv {

bool VorraLayer::IsInsideUsableArea(float x, float y) const {
    float left = static_cast<float>(kernel->GetIndentLeft());
    float top = static_cast<float>(kernel->GetIndentTop());
    float right = static_cast<float>(kernel->GetWindowWidth() - kernel->GetIndentRight());
    float bottom = static_cast<float>(kernel->GetWindowHeight() - kernel->GetIndentBottom());
    // The right and bottom edges are excluded: in a window 1000 wide with side indents of 50 and
    // 30, x = 50 is inside and x = 970 is outside.
    return left <= x && x < right && top <= y && y < bottom;
}

void VorraLayer::TouchBegan(float x, float y) {
    PDWindowSite* site = kernel->GetWindowSite();
    if (!site || !IsInsideUsableArea(x, y)) return;
    site->OnSingleTouchBegin(x - kernel->GetIndentLeft(), y - kernel->GetIndentTop(), 0, 1);
}

void VorraLayer::TouchMoved(float x, float y) {
    PDWindowSite* site = kernel->GetWindowSite();
    // A move outside the area is dropped without ending the touch.
    if (!site || !IsInsideUsableArea(x, y)) return;
    site->OnSingleTouchMove(x - kernel->GetIndentLeft(), y - kernel->GetIndentTop());
}

void VorraLayer::TouchEnded(float, float) {
    // No area test here, so a touch that began inside still ends when lifted over an indent.
    if (PDWindowSite* site = kernel->GetWindowSite()) site->OnSingleTouchEnd();
}

void VorraLayer::TouchCancelled() {
    if (PDWindowSite* site = kernel->GetWindowSite()) site->OnSingleTouchCancel();
}

void VorraLayer::Wheel(float x, float y, float dx, float dy) {
    PDWindowSite* site = kernel->GetWindowSite();
    if (!site || !IsInsideUsableArea(x, y)) return;
    site->OnWheel(x - kernel->GetIndentLeft(), y - kernel->GetIndentTop(), dx, dy);
}

// Without a window nothing can handle the key, so it ends the application as an unhandled key would.
void VorraLayer::BackKey() {
    PDWindowSite* site = kernel->GetWindowSite();
    if (site && site->OnKeyDown(PDWindowSite::KEY_BACK)) return;
    if (site && site->OnKeyUp(PDWindowSite::KEY_BACK)) return;
    KernelApp::Terminate();
}

void VorraLayer::Key(int code) {
    PDWindowSite* site = kernel->GetWindowSite();
    // Key-up is sent only when key-down was not handled.
    if (site && !site->OnKeyDown(code)) site->OnKeyUp(code);
}

}  // namespace Kiv
