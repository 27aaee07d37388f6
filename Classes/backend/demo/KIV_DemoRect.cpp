/*
 * Creates a rectangle layer in the owner's window and gives it one fixed RGB colour.
 */
#include "KIV_DemoRect.h"

#include "KIV_Window.h"

namespace Tintwell {

using namespace Kiv;

DemoRect::DemoRect(Visual* owner, int rgb) {
    Window* window = owner->GetReferredWindow();
    rect = window->GetPDWindow()->CreateRectLayer();
    Initialize(window, rect);
    rect->SetColor(Ptr<Color>(Color::RGB(rgb)));
}

}  // namespace Tintwell
