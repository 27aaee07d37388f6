/*
 * Passes each platform callback straight to one window operation and returns its answer, where
 * there is one, unchanged. It keeps no state of its own beyond the window pointer. A lost capture
 * ends in ReleaseCapture, and a size change goes to UpdateWindowBounds, not to the window's own
 * OnSize hook.
 */
#include "KIV_WindowPDSite.h"

#include "KIV_Window.h"

namespace Kiv {

bool WindowPDSite::OnKeyDown(int key) {
    return window->HandleKeyDown(key);
}

bool WindowPDSite::OnKeyUp(int key) {
    return window->HandleKeyUp(key);
}

bool WindowPDSite::OnSingleTouchBegin(double x, double y, int stilusType, int clickCount) {
    return window->HandleSingleTouchBegin(x, y, stilusType, clickCount);
}

bool WindowPDSite::OnSingleTouchMove(double x, double y) {
    return window->HandleSingleTouchMove(x, y);
}

bool WindowPDSite::OnSingleTouchEnd() {
    return window->HandleSingleTouchEnd();
}

bool WindowPDSite::OnSingleTouchCancel() {
    return window->HandleSingleTouchCancel();
}

bool WindowPDSite::OnWheel(double x, double y, double dx, double dy) {
    return window->HandleWheel(x, y, dx, dy);
}

void WindowPDSite::OnCaptureLost() {
    window->ReleaseCapture();
}

void WindowPDSite::OnSize() {
    window->UpdateWindowBounds();
}

}  // namespace Kiv
