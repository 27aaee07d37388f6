// The one window backend: measures text with the engine's font library, answers the density and the
// usable area from the kernel, and places the top-level layer backends under the kernel's content node.
// It keeps no state of its own.
#pragma once

#include "KIV_PDWindow.h"

namespace Kiv {

class PDWindowImpl : public PDWindow {
public:
    // A comfortable touch target is this many pixels at 160 dots per inch.
    static constexpr double COMFORT_TOUCH_AT_160_DPI = 40;

    void SetEnabledFlag(bool) override {}
    // Invalid UTF-8 measures 0 × 0.
    Size* MeasureText(Str* text, Font* font) override;
    double GetDPI() override;
    double GetComfortTouchSize() override;
    double GetWidth() override;
    double GetHeight() override;
    // The kernel's input layer sends every touch to the one window anyway.
    bool SetCapture() override { return true; }
    void ReleaseCapture() override {}
    void AddLayer(PDLayer* layer, int z) override;
    void RemoveLayer(PDLayer* layer) override;

    PDLayer* CreateLayer() override;
    PDRectLayer* CreateRectLayer() override;
    PDTextLayer* CreateTextLayer() override;
    PDLayer* CreateRenderedLayer() override;
};

}  // namespace Kiv
