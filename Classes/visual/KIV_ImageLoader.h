// An invisible layer that fits one tiled image to its content size (usually the size its sprites are drawn
// at) and hands the tiles to any number of sprites, so they all draw from one loaded variant. It keeps
// each tile once cut.
#pragma once

#include "KIV_Array.h"
#include "KIV_FixedArray.h"
#include "KIV_ImageLoaderBase.h"

namespace Kiv {

class Sprite;

class ImageLoader : public ImageLoaderBase {
public:
    explicit ImageLoader(Visual* owner);
    ~ImageLoader() override;

    // A new invisible loader of the named image, added to parent at z 0.
    static ImageLoader* Create(Layer* parent, Str* name);
    static ImageLoader* Create(Layer* parent, Str* name, int across, int down, int gap);

    void ReloadBestImage() override;
    void InternalSetImage(Image* image) override;

    void SetTileDimension(int across, int down, int gap) { ChangeTileDimension(across, down, gap); }
    void SetTileDimension(int across, int down) { SetTileDimension(across, down, 0); }
    // Null while there is no image.
    Image* GetTileImage(int x, int y);
    double GetOptimalTileWidth(double h) { return InternalGetOptimalTileWidth(h); }
    double GetOptimalTileHeight(double w) { return InternalGetOptimalTileHeight(w); }
    Size* GetOptimalTileSize(double w, double h) { return InternalGetOptimalTileSize(w, h); }

    // --- The sprites it serves (Sprite::SetImageLoader) ---
    void AddSprite(Sprite* sprite);
    void RemoveSprite(Sprite* sprite);
    int GetSpriteCount() const { return sprites->GetCount(); }

private:
    Ptr<FixedArray2<Image*>> tileImages;
    Ptr<Image> tileSource;
    Ptr<Array<Sprite*>> sprites;
};

}  // namespace Kiv
