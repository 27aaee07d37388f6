// A stretchable three-part bar: the image, at the variant that fits the bar's size, cut into a left end, a
// middle and a right end at its split fractions; the ends keep the image's proportions at the bar's height
// and the middle stretches. Buttons and progress bars use it.
#pragma once

#include "KIV_Image.h"
#include "KIV_Layer.h"
#include "KIV_PDImageLayer.h"
#include "KIV_Str.h"

namespace Kiv {

class HorzSplittedSprite : public Layer {
public:
    static constexpr double DEFAULT_SPLIT = 0.33;

    explicit HorzSplittedSprite(Visual* owner);

    static HorzSplittedSprite* Create(Visual* owner, Image* image);
    static HorzSplittedSprite* Create(Visual* owner, Image* image, double left, double right);
    static HorzSplittedSprite* Create(Visual* owner, Str* name);
    static HorzSplittedSprite* Create(Visual* owner, Str* name, double left, double right);

    // Fractions of the image's width.
    void SetImage(Image* image, double left, double right);
    void SetImage(Str* name, double left, double right);
    Image* GetImage() const { return image; }

    void OnSize() override;

    PDImageLayer* GetLeftLayer() const { return leftLayer; }
    PDImageLayer* GetCentreLayer() const { return centreLayer; }
    PDImageLayer* GetRightLayer() const { return rightLayer; }

private:
    // False when a part would have no pixels.
    bool CutParts();

    Ptr<Image> image;
    double leftSplit = 0;
    double rightSplit = 0;
    Ptr<Image> leftPart;
    Ptr<Image> centrePart;
    Ptr<Image> rightPart;
    Ptr<PDImageLayer> leftLayer;
    Ptr<PDImageLayer> centreLayer;
    Ptr<PDImageLayer> rightLayer;
};

}  // namespace Kiv
