/*
 * Keeps one fitted image and a grid of tiles cut from it on first use. A new image goes to the
 * backend and then to the children, which fetch their tiles through GetTileImage, so items at the
 * same position share one tile image.
 */
#include "KIV_SpriteSheet.h"

#include "KIV_ObjectCast.h"
#include "KIV_SpriteSheetItem.h"
#include "KIV_Window.h"

namespace Kiv {

SpriteSheet::SpriteSheet(Visual* owner) : tileImages(new FixedArray2<Image*>(1, 1)) {
    Window* ownerWindow = owner->GetReferredWindow();
    sheetLayer = ownerWindow->GetPDWindow()->CreateSheetLayer();
    Initialize(ownerWindow, sheetLayer);
}

void SpriteSheet::ReloadBestImage() {
    KIV_ASSERT((GetWidth() == 0 && GetHeight() == 0) || (GetContentWidth() > 0 && GetContentHeight() > 0));
    ImageLoaderBase::ReloadBestImage();
}

void SpriteSheet::InternalSetImage(Image* image) {
    // A new array fits a changed tile count and forgets the tiles of the previous image. It and
    // tileSource must be set before the loop, which fills the cache through GetTileImage.
    tileImages = new FixedArray2<Image*>(GetTileHorzCount(), GetTileVertCount());
    tileSource = image;
    sheetLayer->SetImage(image);
    for (int i = 0; i < GetLayerCount(); ++i) {
        SpriteSheetItem* item = ObjectCast<SpriteSheetItem>(GetLayerAt(i));
        item->SetSheetItemImage(image ? GetTileImage(item->GetTileX(), item->GetTileY()) : nullptr);
    }
}

Image* SpriteSheet::GetTileImage(int x, int y) {
    KIV_ASSERT(x < GetTileHorzCount());
    KIV_ASSERT(y < GetTileVertCount());
    if (!tileSource) return nullptr;
    if (Image* cached = tileImages->GetAt(x, y)) return cached;
    Ptr<Image> tile = CutTile(tileSource, GetTileHorzCount(), GetTileVertCount(), GetTileGap(), x, y);
    tileImages->SetAt(x, y, tile);
    return tile;
}

}  // namespace Kiv
