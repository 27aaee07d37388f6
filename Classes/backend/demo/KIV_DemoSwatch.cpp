#include "KIV_DemoSwatch.h"

#include "KIV_Window.h"

namespace Tintwell {

using namespace Kiv;

DemoSwatch::DemoSwatch(Visual* owner, int index) : colorIndex(index % COLOR_COUNT) {
    Window* window = owner->GetReferredWindow();
    rect = window->GetPDWindow()->CreateRectLayer();
    Initialize(window, rect);
    ShowColor();
}

void DemoSwatch::ShowColor() {
    rect->SetColor(Ptr<Color>(Color::RGB(COLORS[colorIndex])));
}

// The tap counts when the finger is lifted over the swatch; the capture keeps the touch meanwhile.
bool DemoSwatch::OnSingleTouchBegin(SingleTouchEvent*) {
    pressed = SetCapture();
    return true;
}

bool DemoSwatch::OnSingleTouchEnd(SingleTouchEvent* event) {
    bool over = pressed && IsPointOver(event->GetX(), event->GetY());
    pressed = false;
    ReleaseThisCapture();
    if (!over) return true;
    ++taps;
    colorIndex = (colorIndex + 1) % COLOR_COUNT;
    ShowColor();
    return true;
}

}  // namespace Tintwell
