// A progress bar: a background layer filling the bar and an indicator that shows a fraction 0 ... 1 of the
// space inside the indents, squeezed to that width or, with indicator clipping, cut at it. In image mode
// the indicator is a sprite that shows the left part of its image. The loading screen and the game's
// progress panels use it.
#pragma once

#include "KIV_ClippingLayer.h"
#include "KIV_Image.h"
#include "KIV_Layer.h"
#include "KIV_Ptr.h"
#include "KIV_Sprite.h"

namespace Kiv {

class Progress : public Layer {
public:
    static constexpr int BACKGROUND_Z = 0;
    static constexpr int INDICATOR_Z = 1;

    explicit Progress(Visual* owner);

    // --- Position ---
    // 0 ... 1; anything else is a programming error.
    void SetPosition(double value);
    double GetPosition() const { return position; }

    // --- Parts ---
    // Either may be null; the previous one leaves the bar.
    void SetBackground(Layer* layer);
    Layer* GetBackground() const { return background; }
    void SetIndicator(Layer* layer);
    Layer* GetIndicator() const { return indicator; }
    // Cuts the indicator at the position instead of squeezing it.
    void SetIndicatorClipping(bool on);
    bool GetIndicatorClipping() const { return clipping != nullptr; }
    // Sprites of the two images: the background fills the bar, the indicator shows the left part of its
    // image, as wide as the position says.
    void SetImageMode(Image* backgroundImage, Image* indicatorImage);

    // --- Indents of the indicator (a negative indent is that fraction of the bar's height) ---
    void SetIndent(double all) { SetIndent(all, all, all, all); }
    void SetIndent(double horizontal, double vertical) {
        SetIndent(horizontal, vertical, horizontal, vertical);
    }
    void SetIndent(double left, double top, double right, double bottom);
    void SetLeftIndent(double value) { SetIndent(value, topIndent, rightIndent, bottomIndent); }
    void SetTopIndent(double value) { SetIndent(leftIndent, value, rightIndent, bottomIndent); }
    void SetRightIndent(double value) { SetIndent(leftIndent, topIndent, value, bottomIndent); }
    void SetBottomIndent(double value) { SetIndent(leftIndent, topIndent, rightIndent, value); }
    double GetLeftIndent() const { return leftIndent; }
    double GetTopIndent() const { return topIndent; }
    double GetRightIndent() const { return rightIndent; }
    double GetBottomIndent() const { return bottomIndent; }

    void OnSize() override { Layout(); }

private:
    // An indent in pixels: a negative one is the height times its magnitude, rounded half away from zero.
    double ResolveIndent(double indent) const;
    Layer* IndicatorParent();
    void Layout();
    void LayoutImageMode(double width, double height);

    Ptr<Layer> background;
    Ptr<Layer> indicator;
    Ptr<ClippingLayer> clipping;
    double leftIndent = 0;
    double topIndent = 0;
    double rightIndent = 0;
    double bottomIndent = 0;
    double position = 0;
    Ptr<Image> backgroundImage;
    Ptr<Image> indicatorImage;
};

}  // namespace Kiv
