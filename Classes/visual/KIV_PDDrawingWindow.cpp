/*
 * Finds the drawing factories by casting a window's backend sideways at run time, asserting both
 * window and result.
 */
#include "KIV_PDDrawingWindow.h"

#include "KIV_Assert.h"
#include "KIV_Window.h"

namespace Kiv {

PDDrawingWindow* PDDrawingWindow::Of(Window* window) {
    KIV_ASSERT(window != nullptr);
    auto* factories = dynamic_cast<PDDrawingWindow*>(window->GetPDWindow());
    KIV_ASSERT(factories != nullptr);
    return factories;
}

}  // namespace Kiv
