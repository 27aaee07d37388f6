// One tile of its parent SpriteSheet, or a part of that tile given as fractions (a sub-rectangle), drawn in
// the sheet's batch.
#pragma once

#include "KIV_Image.h"
#include "KIV_Layer.h"
#include "KIV_PDImageLayer.h"

namespace Kiv {

class SpriteSheetItem : public Layer {
public:
    explicit SpriteSheetItem(Visual* owner);

    // Without a parent only stored: the item gets its tile when the sheet's image changes.
    void SetTilePosition(int x, int y);
    int GetTileX() const { return tileX; }
    int GetTileY() const { return tileY; }
    Image* GetImage() const { return image; }
    Image* GetShownImage() const { return shownImage; }
    // The sheet's tile for this item; the sub-rectangle is cut from it.
    void SetSheetItemImage(Image* tile);
    // Fractions of the tile; a width and height of 0 show the whole tile.
    void SetImageSubRect(double x, double y, double w, double h);

private:
    Ptr<PDImageLayer> imageLayer;
    Ptr<Image> image;
    Ptr<Image> shownImage;
    int tileX = 0;
    int tileY = 0;
    double subX = 0;
    double subY = 0;
    double subWidth = 0;
    double subHeight = 0;
};

}  // namespace Kiv
