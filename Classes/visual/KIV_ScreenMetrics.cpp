/*
 * Answers each measurement by asking the window that the visual refers to, or that window's
 * screen, and stores nothing itself.
 */
#include "KIV_ScreenMetrics.h"

#include "KIV_Window.h"

namespace Kiv {

// The one lookup that the methods here go through; the visual must not be null.
static Window* WindowOf(Visual* visual) {
    KIV_ASSERT(visual != nullptr);
    return visual->GetReferredWindow();
}

double ScreenMetrics::GetScreenBase(Visual* visual) {
    return WindowOf(visual)->GetScreen()->GetScreenBase();
}

double ScreenMetrics::GetComfortTouchSize(Visual* visual) {
    return WindowOf(visual)->GetComfortTouchSize();
}

double ScreenMetrics::GetScaleDPI(Visual* visual) {
    return WindowOf(visual)->GetScaleDPI();
}

double ScreenMetrics::GetDiagonalInch(Visual* visual) {
    return WindowOf(visual)->GetDiagonalInch();
}

double ScreenMetrics::GetBaseFontSize(Visual* visual) {
    return WindowOf(visual)->GetBaseFontSize();
}

Size* ScreenMetrics::MeasureText(Visual* visual, Str* text, Font* font) {
    return WindowOf(visual)->MeasureText(text, font);
}

double ScreenMetrics::MeasureHeight(Visual* visual, Font* font) {
    Ptr<Str> sample = Str::Create("W");
    // MeasureText returns a new size, so a Ptr takes hold of it; just the height is used.
    Ptr<Size> size = MeasureText(visual, sample, font);
    return size->GetHeight();
}

}  // namespace Kiv
