/*
 * Chooses the variant of a tiled image to show. A change of layer size, content size, image or
 * grid leads to ReloadBestImage; FitBestImage works out the whole image's size from that of one
 * tile, and InternalSetImage gets the result if it differs from what is shown. The image as set
 * stays the source of the proportions, while bestImage is replaced by each fitting. A layer with a
 * shared loader does no fitting and asks the loader for optimal sizes.
 */
#include "KIV_ImageLoaderBase.h"

#include <cmath>

#include "KIV_ImageLoader.h"
#include "KIV_Rect.h"
#include "KIV_Sprite.h"

namespace Kiv {

// --- Tile geometry ---

int ImageLoaderBase::TileWidth(Image* image, int across, int gap) {
    // The gaps come off first and the division drops any remainder: 70 pixels with 3 tiles and a
    // gap of 4 give (70 - 16) / 3 = 18.
    return (image->GetWidth() - gap * (across + 1)) / across;
}

int ImageLoaderBase::TileHeight(Image* image, int down, int gap) {
    return (image->GetHeight() - gap * (down + 1)) / down;
}

Image* ImageLoaderBase::CutTile(Image* image, int across, int down, int gap, int x, int y) {
    if (!image->IsLoaded() || x < 0 || x >= across || y < 0 || y >= down) return nullptr;
    int tw = TileWidth(image, across, gap);
    int th = TileHeight(image, down, gap);
    if (tw < 1 || th < 1) return nullptr;
    // With tiles 18 wide and a gap of 4, tile 2 starts at 4 + 2 × 22 = 48.
    return image->CreateSubImage(gap + x * (tw + gap), gap + y * (th + gap), tw, th);
}

// --- Fitting ---

int ImageLoaderBase::GetUsedContentWidth() const {
    return static_cast<int>(contentWidth > 0 ? contentWidth : GetWidth());
}

int ImageLoaderBase::GetUsedContentHeight() const {
    return static_cast<int>(contentHeight > 0 ? contentHeight : GetHeight());
}

bool ImageLoaderBase::TiledSize(int* w, int* h) {
    int tw = TileWidth(bestImage, tileHorzCount, tileGap);
    int th = TileHeight(bestImage, tileVertCount, tileGap);
    if (tw < 1 || th < 1) return false;
    // The side that is too long for the tile's proportions is shortened, then tiles and unscaled
    // gaps are added up. A tile of 20 x 10 in 100 x 30 becomes 60 x 30; in a grid of 3 x 1 with a
    // gap of 4 the image needs 196 x 38.
    if (static_cast<double>(*w) / *h > static_cast<double>(tw) / th) {
        *w = static_cast<int>(std::lround(static_cast<double>(*h) * tw / th));
    } else {
        *h = static_cast<int>(std::lround(static_cast<double>(*w) * th / tw));
    }
    *w = *w * tileHorzCount + tileGap * (tileHorzCount + 1);
    *h = *h * tileVertCount + tileGap * (tileVertCount + 1);
    // Rounding can bring a very thin tile to 0, which without gaps leaves a size of 0.
    return *w > 0 && *h > 0;
}

// A size below one pixel (a desktop window of unusual shape gives negative ones too) shows nothing.
Image* ImageLoaderBase::FitBestImage() {
    if (!bestImage) return nullptr;
    int w = GetUsedContentWidth();
    int h = GetUsedContentHeight();
    if (w <= 0 || h <= 0) return nullptr;
    if ((tileHorzCount > 1 || tileVertCount > 1) && !TiledSize(&w, &h)) return nullptr;
    // While resizing, a loaded image stays as it is and the fitting is put off. With nothing shown
    // yet, it is fitted at once.
    if (bestImage->IsLoaded() && IsResizingMode() && shownImage) {
        reloadDeferred = true;
        return bestImage;
    }
    bestImage = bestImage->ReloadBestMatch(w, h);
    return bestImage;
}

void ImageLoaderBase::ReloadBestImage() {
    KIV_ASSERT(!sharedLoader);
    Ptr<Image> show = FitBestImage();
    if (show == shownImage) return;
    shownImage = show;
    InternalSetImage(show);
}

void ImageLoaderBase::LayerSizeChanged() {
    if (sharedLoader) return;
    // With both content sides set, the layer's own size has no part in the fitting.
    if (static_cast<int>(contentWidth) > 0 && static_cast<int>(contentHeight) > 0) return;
    ReloadBestImage();
}

void ImageLoaderBase::SetContentSize(double w, double h) {
    KIV_ASSERT(!sharedLoader);
    if (IsResizingMode()) {
        pendingWidth = w;
        pendingHeight = h;
        if (pendingSize) return;
        pendingSize = true;
        // The first usable content size is applied even while resizing, so that there is something
        // to show. Later ones only overwrite the pending pair, and the last is applied when the
        // mode ends.
        if (w <= 0 || h <= 0 || (contentWidth > 0 && contentHeight > 0)) return;
    }
    if (w == contentWidth && h == contentHeight) return;
    contentWidth = w;
    contentHeight = h;
    ReloadBestImage();
}

void ImageLoaderBase::SetContentSizeForWidth(double w) {
    // The height comes from the image's proportions, so the image has to be set first; without one
    // it is 0.
    SetContentSize(w, InternalGetOptimalTileHeight(w));
}

void ImageLoaderBase::SetContentSizeForHeight(double h) {
    SetContentSize(InternalGetOptimalTileWidth(h), h);
}

// Leaving starts from a layer with no ancestor in resizing mode, so IsResizingMode() here is the layer's
// own flag.
void ImageLoaderBase::LeaveResizingMode() {
    if (IsResizingMode()) return;
    if (!sharedLoader) {
        if (pendingSize) {
            pendingSize = false;
            reloadDeferred = false;
            SetContentSize(pendingWidth, pendingHeight);
        }
        // Without a pending content size, a fitting put off by FitBestImage is done here.
        if (reloadDeferred) {
            reloadDeferred = false;
            ReloadBestImage();
        }
    }
    Layer::LeaveResizingMode();
}

// --- Image ---

void ImageLoaderBase::SetImage(Image* newImage) {
    if (newImage == image) return;
    image = newImage;
    bestImage = newImage;
    // A layer given its own image leaves its loader. The cast requires that only a Sprite ever has
    // a shared loader, and the reference must be gone before ReloadBestImage, which asserts that
    // there is none.
    if (ImageLoader* loader = GetSharedLoader()) {
        loader->RemoveSprite(static_cast<Sprite*>(this));
        sharedLoader = nullptr;
    }
    ReloadBestImage();
}

void ImageLoaderBase::SetImage(Str* name) {
    SetImage(ImageBase::DelayLoad(name));
}

void ImageLoaderBase::DropImage() {
    // The shown image is kept, so the next ReloadBestImage still compares with what is on screen.
    image = nullptr;
    bestImage = nullptr;
}

void ImageLoaderBase::SetSharedLoader(ImageLoader* loader) {
    sharedLoader = loader ? new BlindRef<ImageLoader>(loader) : nullptr;
}

void ImageLoaderBase::StoreTileDimension(int across, int down, int gap) {
    tileHorzCount = across;
    tileVertCount = down;
    tileGap = gap;
}

void ImageLoaderBase::ChangeTileDimension(int across, int down, int gap) {
    KIV_ASSERT(across > 0);
    KIV_ASSERT(down > 0);
    KIV_ASSERT(gap >= 0);
    if (across == tileHorzCount && down == tileVertCount && gap == tileGap) return;
    StoreTileDimension(across, down, gap);
    ReloadBestImage();
}

// --- Optimal sizes ---

double ImageLoaderBase::InternalGetOptimalTileWidth(double h) {
    if (ImageLoader* loader = GetSharedLoader()) return loader->InternalGetOptimalTileWidth(h);
    if (!image) return 0;
    int tw = TileWidth(image, tileHorzCount, tileGap);
    int th = TileHeight(image, tileVertCount, tileGap);
    if (th < 1) return 0;
    // A height that truncates to the tile's own gives its exact width, avoiding a slight rescale:
    // for a tile of 20 x 10, 10.4 gives 20, while 25 gives 50.
    return static_cast<int>(h) == th ? tw : h * tw / th;
}

double ImageLoaderBase::InternalGetOptimalTileHeight(double w) {
    if (ImageLoader* loader = GetSharedLoader()) return loader->InternalGetOptimalTileHeight(w);
    if (!image) return 0;
    int tw = TileWidth(image, tileHorzCount, tileGap);
    int th = TileHeight(image, tileVertCount, tileGap);
    if (tw < 1) return 0;
    return static_cast<int>(w) == tw ? th : w * th / tw;
}

Size* ImageLoaderBase::InternalGetOptimalTileSize(double w, double h) {
    if (ImageLoader* loader = GetSharedLoader()) return loader->InternalGetOptimalTileSize(w, h);
    if (!image) return Size::Zero;
    int tw = TileWidth(image, tileHorzCount, tileGap);
    int th = TileHeight(image, tileVertCount, tileGap);
    if (tw < 1 || th < 1) return Size::Zero;
    Ptr<Rect> fit = Rect::CalcSubRectToFit(w, h, tw, th, 2, 2);
    return new Size(fit->GetWidth(), fit->GetHeight());
}

void ImageLoaderBase::InternalAdjustSize(Layer* layer, double w, double h) {
    // Without an image the optimal size is zero and the layer would collapse.
    KIV_ASSERT(image || GetSharedLoader());
    Ptr<Size> size = InternalGetOptimalTileSize(w, h);
    layer->SetSize(size->GetWidth(), size->GetHeight());
}

}  // namespace Kiv
