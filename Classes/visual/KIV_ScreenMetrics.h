// Sizes derived from the screen that a layer is shown on: the screen base and the indents and corner radius
// derived from it, the touch size, the font size, DPI and the phone or tablet class. Screens are laid out
// in code relative to these; every value goes through the visual's referred window and its screen.
#pragma once

#include "KIV_Font.h"
#include "KIV_Layer.h"
#include "KIV_Size.h"
#include "KIV_Str.h"
#include "KIV_Visual.h"

namespace Kiv {

class ScreenMetrics {
public:
    ScreenMetrics() = delete;

    // (display width + display height) / 2.
    static double GetScreenBase(Visual* visual);
    // Screen base / 30: the usual margin between things.
    static double GetDefIndent(Visual* visual) { return GetScreenBase(visual) / 30; }
    // Screen base / 60.
    static double GetMinIndent(Visual* visual) { return GetScreenBase(visual) / 60; }
    static double GetDefCornerRadius(Visual* visual) { return GetDefIndent(visual); }
    // The smallest comfortable touch target, pixels.
    static double GetComfortTouchSize(Visual* visual);
    static double GetScaleDPI(Visual* visual);
    static double GetDiagonalInch(Visual* visual);
    // Height of "W" in the default font.
    static double GetBaseFontSize(Visual* visual);
    // A screen base below 300.
    static bool IsScreenVerySmall(Visual* visual) { return GetScreenBase(visual) < 300; }
    // A diagonal of at most 5 inches.
    static bool IsScreenPhone(Visual* visual) { return GetDiagonalInch(visual) <= 5; }
    // Of the layer itself: taller than wide, wider than tall.
    static bool IsPortrait(Layer* layer) { return layer->GetHeight() > layer->GetWidth(); }
    static bool IsLandscape(Layer* layer) { return layer->GetWidth() > layer->GetHeight(); }

    // --- Text ---
    // A new size.
    static Size* MeasureText(Visual* visual, Str* text, Font* font);
    // The height of "W" in the font.
    static double MeasureHeight(Visual* visual, Font* font);
};

}  // namespace Kiv
