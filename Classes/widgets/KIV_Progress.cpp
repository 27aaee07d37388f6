/*
 * Keeps the bar's layers sized to its position: a setter that changes something ends in Layout,
 * and so does a change of size. Layout fits the background, then squeezes the indicator, cuts it
 * through the clipping layer or hands over to LayoutImageMode. Image mode is on while
 * indicatorImage is set, and SetIndicator clears that when it takes another layer.
 */
#include "KIV_Progress.h"

#include <cmath>

#include "KIV_Assert.h"

namespace Kiv {

Progress::Progress(Visual* owner) : Layer(owner) {}

void Progress::SetPosition(double value) {
    KIV_ASSERT(value >= 0 && value <= 1);
    if (value == position) return;
    position = value;
    Layout();
}

// --- Parts ---

void Progress::SetBackground(Layer* layer) {
    if (layer == background) return;
    if (background) background->RemoveFromParent();
    background = layer;
    backgroundImage = nullptr;
    if (layer) AddLayer(layer, BACKGROUND_Z);
    Layout();
}

Layer* Progress::IndicatorParent() {
    if (clipping) return clipping;
    return this;
}

void Progress::SetIndicator(Layer* layer) {
    if (layer == indicator) return;
    if (indicator) indicator->RemoveFromParent();
    indicator = layer;
    indicatorImage = nullptr;
    if (layer) IndicatorParent()->AddLayer(layer, INDICATOR_Z);
    Layout();
}

// The indicator leaves its old parent first, and the clipping field changes before it is added
// again, because IndicatorParent goes by that field.
void Progress::SetIndicatorClipping(bool on) {
    if (on == GetIndicatorClipping()) return;
    if (indicator) indicator->RemoveFromParent();
    if (on) {
        clipping = new ClippingLayer(this);
        AddLayer(clipping, INDICATOR_Z);
    } else {
        clipping->RemoveFromParent();
        clipping = nullptr;
    }
    if (indicator) IndicatorParent()->AddLayer(indicator, INDICATOR_Z);
    Layout();
}

void Progress::SetImageMode(Image* backgroundPicture, Image* indicatorPicture) {
    KIV_ASSERT(backgroundPicture != nullptr);
    KIV_ASSERT(indicatorPicture != nullptr);
    SetBackground(Ptr<Sprite>(Sprite::Create(this, backgroundPicture)));
    SetIndicator(Ptr<Sprite>(new Sprite(this)));
    // The pictures are stored after the layers, since the setters above clear them; the Layout
    // below is the first to use the new ones.
    backgroundImage = backgroundPicture;
    indicatorImage = indicatorPicture;
    Layout();
}

// --- Indents ---

void Progress::SetIndent(double left, double top, double right, double bottom) {
    if (left == leftIndent && top == topIndent && right == rightIndent && bottom == bottomIndent) return;
    leftIndent = left;
    topIndent = top;
    rightIndent = right;
    bottomIndent = bottom;
    Layout();
}

// For a bar 30 high, -0.25 gives 7.5 and so 8; left and right indents go by the height as well.
double Progress::ResolveIndent(double indent) const {
    if (indent >= 0) return indent;
    return std::round(GetHeight() * -indent);
}

// --- Layout ---

void Progress::Layout() {
    const double width = GetWidth();
    const double height = GetHeight();
    if (width <= 0 || height <= 0) return;
    if (background) background->SetBounds(0, 0, width, height);
    if (!indicator) return;
    if (indicatorImage) {
        LayoutImageMode(width, height);
        return;
    }
    const double left = ResolveIndent(leftIndent);
    const double top = ResolveIndent(topIndent);
    const double innerWidth = width - left - ResolveIndent(rightIndent);
    const double innerHeight = height - top - ResolveIndent(bottomIndent);
    // A bar of 200 by 20 with indents of 2 has 196 by 16 inside. At position 0.5 the indicator is
    // squeezed to 98, or with clipping the clipping layer is 98 wide and the indicator keeps its
    // 196.
    if (!clipping) {
        indicator->SetBounds(left, top, innerWidth * position, innerHeight);
        return;
    }
    clipping->SetBounds(left, top, innerWidth * position, innerHeight);
    indicator->SetBounds(0, 0, innerWidth, innerHeight);
}

void Progress::LayoutImageMode(double width, double height) {
    // The cast holds because only SetImageMode sets indicatorImage, and it puts a sprite there.
    Sprite* sprite = static_cast<Sprite*>(indicator.Get());
    if (static_cast<int>(width) < 1 || static_cast<int>(height) < 1) return;
    indicatorImage = indicatorImage->ReloadBestMatch(static_cast<int>(width), static_cast<int>(height));
    // An image 64 wide at 0.3 gives 19 columns, in bounds 60 wide on a bar of 200; at 0.005 it
    // rounds to none and the sprite gets no image.
    const int shown = static_cast<int>(std::round(indicatorImage->GetWidth() * position));
    sprite->SetBounds(0, 0, width * position, height);
    if (shown == 0) {
        sprite->SetImage(static_cast<Image*>(nullptr));
        return;
    }
    sprite->SetImage(Ptr<Image>(indicatorImage->CreateSubImage(0, 0, shown, indicatorImage->GetHeight())));
}

}  // namespace Kiv
