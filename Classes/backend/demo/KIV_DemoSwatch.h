// A coloured square of the demo screen that the player taps: each tap moves it on to the next colour of
// the game's palette and counts the tap. The demo's only clickable, so the touch test has something to hit.
#pragma once

#include "KIV_Clickable.h"
#include "KIV_PDRectLayer.h"

namespace Tintwell {

class DemoSwatch : public Kiv::Clickable {
public:
    static constexpr int COLORS[] = {0xD8433B, 0xF2B33D, 0x4DA64A, 0x3C7DD9, 0x8E57C9, 0x39B7B0};
    static constexpr int COLOR_COUNT = 6;

    DemoSwatch(Kiv::Visual* owner, int colorIndex);

    bool OnSingleTouchBegin(Kiv::SingleTouchEvent* event) override;
    bool OnSingleTouchEnd(Kiv::SingleTouchEvent* event) override;
    void OnCaptureCanceled() override { pressed = false; }

    int GetTaps() const { return taps; }
    int GetColorIndex() const { return colorIndex; }

private:
    void ShowColor();

    Kiv::Ptr<Kiv::PDRectLayer> rect;
    int colorIndex;
    int taps = 0;
    bool pressed = false;
};

}  // namespace Tintwell
