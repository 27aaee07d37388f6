// A layer that fits one tiled image like an ImageLoader and shows its tiles through SpriteSheetItem
// children, all drawn in one batch by its backend. Every child must be a SpriteSheetItem.
#pragma once

#include "KIV_FixedArray.h"
#include "KIV_ImageLoaderBase.h"
#include "KIV_PDSpriteSheet.h"

namespace Kiv {

class SpriteSheet : public ImageLoaderBase {
public:
    explicit SpriteSheet(Visual* owner);

    void ReloadBestImage() override;
    void InternalSetImage(Image* image) override;

    void SetTileDimension(int across, int down, int gap) { ChangeTileDimension(across, down, gap); }
    void SetTileDimension(int across, int down) { SetTileDimension(across, down, 0); }
    // Null while there is no image.
    Image* GetTileImage(int x, int y);

private:
    Ptr<PDSpriteSheet> sheetLayer;
    Ptr<FixedArray2<Image*>> tileImages;
    Ptr<Image> tileSource;
};

}  // namespace Kiv
