// A stretchable nine-part panel: the image, at the variant that fits the panel's size, cut into a 3 x 3 grid
// at its split fractions; corners keep their pixel size, edges stretch along their side and the centre both
// ways. Sides can be left out (visibleSides). The parts are drawn below the panel's child layers.
#pragma once

#include "KIV_FixedArray.h"
#include "KIV_Image.h"
#include "KIV_Layer.h"
#include "KIV_PDImageLayer.h"
#include "KIV_Str.h"

namespace Kiv {

class SplittedSprite : public Layer {
public:
    static constexpr double DEFAULT_SPLIT = 0.33;
    // Bits of visibleSides.
    static constexpr int SIDE_TOP = 1;
    static constexpr int SIDE_BOTTOM = 2;
    static constexpr int SIDE_RIGHT = 4;
    static constexpr int SIDE_LEFT = 8;
    static constexpr int SIDES_ALL = 15;

    explicit SplittedSprite(Visual* owner);

    static SplittedSprite* Create(Visual* owner, Image* image);
    static SplittedSprite* Create(Visual* owner, Image* image, double split);
    static SplittedSprite* Create(Visual* owner, Image* image, double left, double top, double right,
                                  double bottom);
    static SplittedSprite* Create(Visual* owner, Str* name);
    static SplittedSprite* Create(Visual* owner, Str* name, double split);
    static SplittedSprite* Create(Visual* owner, Str* name, double left, double top, double right,
                                  double bottom);

    void SetImage(Image* image);
    // Fractions of the image's width (left, right) and height (top, bottom).
    void SetImage(Image* image, double left, double top, double right, double bottom);
    void SetImage(Str* name);
    void SetImage(Str* name, double left, double top, double right, double bottom);
    Image* GetImage() const { return image; }
    int GetVisibleSides() const { return visibleSides; }
    // Takes effect at the next size change.
    void SetVisibleSides(int sides) { visibleSides = sides; }

    void OnSize() override;

    // The backend of part (column, row), for looking at what it shows.
    PDImageLayer* GetPartLayer(int column, int row) const { return partLayers->GetAt(column, row); }

private:
    void CutParts(int leftPixels, int topPixels, int rightPixels, int bottomPixels);

    Ptr<Image> image;
    double leftSplit = 0;
    double topSplit = 0;
    double rightSplit = 0;
    double bottomSplit = 0;
    Ptr<FixedArray2<Image*>> parts;
    // Whether parts hold the cut of image; a part a split leaves without pixels stays null.
    bool partsCut = false;
    Ptr<FixedArray2<PDImageLayer*>> partLayers;
    int visibleSides = SIDES_ALL;
};

}  // namespace Kiv
