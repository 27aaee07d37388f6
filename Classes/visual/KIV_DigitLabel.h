// A non-negative number drawn with pictures: one sprite per decimal digit, each showing its digit's tile of
// an image loader whose image is a strip of the ten digits 0 to 9, side by side in equal shares of the
// label's width. A negative number shows nothing.
#pragma once

#include "KIV_Array.h"
#include "KIV_ImageLoader.h"
#include "KIV_Layer.h"
#include "KIV_Ptr.h"
#include "KIV_Sprite.h"

namespace Kiv {

class DigitLabel : public Layer {
public:
    static constexpr int DIGIT_TILES = 10;

    explicit DigitLabel(Visual* parentVisual);

    // The loader must exist and have 10 tiles across and 1 down.
    void SetImageLoader(ImageLoader* loader);
    ImageLoader* GetImageLoader() const { return loader; }
    // An equal number changes nothing.
    void SetNumber(int value);
    int GetNumber() const { return number; }
    // Decimal digits of the number: 1 for 0.
    int GetDigitCount() const;
    int GetSpriteCount() const { return sprites->GetCount(); }
    Sprite* GetSprite(int index) const { return sprites->GetAt(index); }

    // Height h, and the width of the digits drawn at that height.
    void AdjustSizeForHeight(double h);
    // Width w, and the height of the digits drawn in equal shares of it.
    void AdjustSizeForWidth(double w);

    void OnSize() override;

private:
    void Rebuild();

    Ptr<ImageLoader> loader;
    int number = -1;
    Ptr<Array<Sprite*>> sprites;
};

}  // namespace Kiv
