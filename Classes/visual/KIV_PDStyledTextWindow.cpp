/*
 * Asks a window's backend for the styled text factory; a failed cast is a valid answer.
 */
#include "KIV_PDStyledTextWindow.h"

#include "KIV_Assert.h"
#include "KIV_Window.h"

namespace Kiv {

PDStyledTextWindow* PDStyledTextWindow::Of(Window* window) {
    KIV_ASSERT(window != nullptr);
    return dynamic_cast<PDStyledTextWindow*>(window->GetPDWindow());
}

}  // namespace Kiv
