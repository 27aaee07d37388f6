/*
 * Turns a number into a row of sprites. A new loader or a different number goes through Rebuild,
 * which recreates the sprites, and then OnSize, which divides the width by their count and so must
 * come second. A number set before the loader is kept and drawn once the loader arrives.
 */
#include "KIV_DigitLabel.h"

#include "KIV_Assert.h"

namespace Kiv {

DigitLabel::DigitLabel(Visual* parentVisual) : Layer(parentVisual) {
    sprites = new Array<Sprite*>();
}

void DigitLabel::SetImageLoader(ImageLoader* value) {
    KIV_ASSERT(value != nullptr);
    KIV_ASSERT(value->GetTileHorzCount() == DIGIT_TILES && value->GetTileVertCount() == 1);
    loader = value;
    Rebuild();
    OnSize();
}

void DigitLabel::SetNumber(int value) {
    if (value == number) return;
    number = value;
    Rebuild();
    OnSize();
}

int DigitLabel::GetDigitCount() const {
    int count = 1;
    for (int rest = number / 10; rest > 0; rest /= 10)
        ++count;
    return count;
}

void DigitLabel::AdjustSizeForHeight(double h) {
    KIV_ASSERT(loader != nullptr);
    SetSize(loader->GetOptimalTileWidth(h) * sprites->GetCount(), h);
}

void DigitLabel::AdjustSizeForWidth(double w) {
    KIV_ASSERT(loader != nullptr);
    const int n = sprites->GetCount();
    SetSize(w, n > 0 ? loader->GetOptimalTileHeight(w / n) : 0);
}

void DigitLabel::OnSize() {
    const int n = sprites->GetCount();
    const double w = GetWidth();
    // At width 90, three sprites start at 0, 30 and 60.
    for (int i = 0; i < n; ++i)
        sprites->GetAt(i)->SetBounds(i * w / n, 0, w / n, GetHeight());
}

void DigitLabel::Rebuild() {
    RemoveAllLayers();
    sprites->Clear();
    if (number < 0 || !loader) return;
    int rest = number;
    // The lowest digit comes off first, so each goes in at the front: 407 yields 7, 0, 4 and the
    // array reads 4, 0, 7. Testing at the end gives 0 its one sprite.
    do {
        Ptr<Sprite> digit = new Sprite(this);
        AddLayer(digit, 0);
        digit->SetImageLoader(loader);
        digit->SetTilePosition(rest % 10, 0);
        sprites->Insert(0, digit);
        rest /= 10;
    } while (rest > 0);
}

}  // namespace Kiv
