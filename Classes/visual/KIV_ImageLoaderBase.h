// The base of the layers that show a tiled image at the variant that fits their size (or an explicit
// content size): Sprite, ImageLoader and SpriteSheet. It picks the variant again on every size change,
// holds still while in resizing mode and catches up when the mode ends, and answers optimal tile sizes.
#pragma once

#include "KIV_BlindRef.h"
#include "KIV_Image.h"
#include "KIV_Layer.h"
#include "KIV_Ptr.h"
#include "KIV_Size.h"
#include "KIV_Str.h"

namespace Kiv {

class ImageLoader;

class ImageLoaderBase : public Layer {
public:
    // Chooses the variant for the used content size and hands it to InternalSetImage when it changed.
    virtual void ReloadBestImage();
    virtual void InternalSetImage(Image* image) = 0;

    void LeaveResizingMode() override;
    void LayerSizeChanged() override;

    // --- Image ---
    void SetImage(Image* newImage);
    // The image named so, fitted once the layer has a size.
    void SetImage(Str* name);
    Image* GetImage() const { return image; }
    int GetTileHorzCount() const { return tileHorzCount; }
    int GetTileVertCount() const { return tileVertCount; }

    // --- Content size: what is fitted instead of the layer's size when above 0 ---
    void SetContentSize(double w, double h);
    void SetContentSizeForWidth(double w);
    void SetContentSizeForHeight(double h);
    double GetContentWidth() const { return contentWidth; }
    double GetContentHeight() const { return contentHeight; }
    int GetUsedContentWidth() const;
    int GetUsedContentHeight() const;

    // --- Optimal sizes of one tile, keeping the tile's proportions ---
    double InternalGetOptimalTileWidth(double h);
    double InternalGetOptimalTileHeight(double w);
    Size* InternalGetOptimalTileSize(double w, double h);
    void InternalAdjustSize(Layer* layer, double w, double h);

    // --- Tile geometry: a gap of `gap` pixels before the first tile, between tiles and after the last ---
    static int TileWidth(Image* image, int across, int gap);
    static int TileHeight(Image* image, int down, int gap);
    // Tile (x, y) of a loaded image, sharing its texture; null when the tile lies outside the image or is
    // smaller than one pixel.
    static Image* CutTile(Image* image, int across, int down, int gap, int x, int y);

protected:
    // With a plain backend.
    explicit ImageLoaderBase(Visual* owner) : Layer(owner) {}
    // For subclasses that Initialize with their own backend.
    ImageLoaderBase() = default;

    void StoreTileDimension(int across, int down, int gap);
    // The tiled loaders' SetTileDimension: a new grid of tiles, then the best image for it.
    void ChangeTileDimension(int across, int down, int gap);
    Image* GetShownImage() const { return shownImage; }
    ImageLoader* GetSharedLoader() const { return sharedLoader ? sharedLoader->Get() : nullptr; }
    void SetSharedLoader(ImageLoader* loader);
    int GetTileGap() const { return tileGap; }
    // Image and best variant forgotten, without showing anything new.
    void DropImage();

private:
    // The image to show for the used content size.
    Image* FitBestImage();
    // The image size that shows one tile at w x h.
    bool TiledSize(int* w, int* h);

    Ptr<Image> image;
    Ptr<Image> bestImage;
    Ptr<Image> shownImage;
    double contentWidth = 0;
    double contentHeight = 0;
    int tileHorzCount = 1;
    int tileVertCount = 1;
    int tileGap = 0;
    double pendingWidth = 0;
    double pendingHeight = 0;
    bool pendingSize = false;
    bool reloadDeferred = false;
    Ptr<BlindRef<ImageLoader>> sharedLoader;
};

}  // namespace Kiv
