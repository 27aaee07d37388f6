// A layer that shows an image, or one tile of a tiled image, stretched over its box at the variant that fits
// its size; or a tile handed to it by a shared ImageLoader, so that many sprites draw from one fitted image.
#pragma once

#include "KIV_ImageLoaderBase.h"
#include "KIV_PDImageLayer.h"

namespace Kiv {

class Sprite : public ImageLoaderBase {
public:
    explicit Sprite(Visual* owner);

    static Sprite* Create(Visual* owner, Image* image);
    static Sprite* Create(Visual* owner, Str* name);
    static Sprite* Create(Visual* owner, ImageLoader* loader);

    void InternalSetImage(Image* image) override;

    // --- Tiles ---
    void SetTileDimension(int across, int down, int gap);
    void SetTileDimension(int across, int down) { SetTileDimension(across, down, 0); }
    void SetTilePosition(int x, int y);
    int GetTileX() const { return tileX; }
    int GetTileY() const { return tileY; }
    // Shows the loader's tile at the sprite's tile position from now on; another loader's list is left.
    void SetImageLoader(ImageLoader* loader);
    ImageLoader* GetImageLoader() const { return GetSharedLoader(); }
    // The loader dropped this sprite (it left its parent, or the loader went away): the tile shown stays.
    void LoaderLeft();

    // --- Sizes keeping the tile's proportions ---
    double GetOptimalWidth(double h) override { return InternalGetOptimalTileWidth(h); }
    double GetOptimalHeight(double w) override { return InternalGetOptimalTileHeight(w); }
    Size* GetOptimalSize(double w, double h) override { return InternalGetOptimalTileSize(w, h); }
    void AdjustSize(double w, double h) { InternalAdjustSize(this, w, h); }
    void AdjustSizeForWidth(double w) { SetSize(w, GetOptimalHeight(w)); }
    void AdjustSizeForHeight(double h) { SetSize(GetOptimalWidth(h), h); }

    Image* GetDisplayedImage() const { return displayedImage; }

private:
    Ptr<PDImageLayer> imageLayer;
    Ptr<Image> sourceImage;
    Ptr<Image> displayedImage;
    int tileX = 0;
    int tileY = 0;
};

}  // namespace Kiv
