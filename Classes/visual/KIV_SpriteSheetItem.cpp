/*
 * Shows its sheet's tile, or a piece of it, through an image backend. New tiles, whether pushed by
 * the sheet or fetched by SetTilePosition, and new sub-rectangles all pass through
 * SetSheetItemImage, which keeps the whole tile apart from what is shown.
 */
#include "KIV_SpriteSheetItem.h"

#include "KIV_Device.h"
#include "KIV_ObjectCast.h"
#include "KIV_PDDrawingWindow.h"
#include "KIV_SpriteSheet.h"
#include "KIV_Window.h"

namespace Kiv {

SpriteSheetItem::SpriteSheetItem(Visual* owner) {
    Window* ownerWindow = owner->GetReferredWindow();
    imageLayer = PDDrawingWindow::Of(ownerWindow)->CreateImageLayer();
    Initialize(ownerWindow, imageLayer);
}

void SpriteSheetItem::SetTilePosition(int x, int y) {
    // An item without an image goes on even at the same position, so that it can still fetch its
    // tile.
    if (x == tileX && y == tileY && image) return;
    SpriteSheet* sheet = ObjectCast<SpriteSheet>(GetParent());
    if (sheet) {
        KIV_ASSERT(x >= 0 && x < sheet->GetTileHorzCount());
        KIV_ASSERT(y >= 0 && y < sheet->GetTileVertCount());
    }
    tileX = x;
    tileY = y;
    if (sheet) SetSheetItemImage(sheet->GetTileImage(x, y));
}

void SpriteSheetItem::SetSheetItemImage(Image* tile) {
    image = tile;
    shownImage = tile;
    if (tile && subWidth > 0 && subHeight > 0) {
        double w = tile->GetWidth();
        double h = tile->GetHeight();
        // Sizes are truncated to pixels: 0.05 of a tile 10 pixels wide is 0, and then nothing is
        // shown, not the whole tile.
        int cutWidth = static_cast<int>(w * subWidth);
        int cutHeight = static_cast<int>(h * subHeight);
        shownImage = cutWidth != 0 && cutHeight != 0
                         ? tile->CreateSubImage(static_cast<int>(w * subX), static_cast<int>(h * subY),
                                                cutWidth, cutHeight)
                         : nullptr;
    }
    imageLayer->SetImage(shownImage);
    Device::RedrawNeeded(GetFPSClass());
}

void SpriteSheetItem::SetImageSubRect(double x, double y, double w, double h) {
    KIV_ASSERT(x >= 0 && x < 1);
    KIV_ASSERT(y >= 0 && y < 1);
    KIV_ASSERT(w >= 0 && w <= 1);
    KIV_ASSERT(h >= 0 && h <= 1);
    KIV_ASSERT(x + w >= 0 && x + w <= 1);
    KIV_ASSERT(y + h >= 0 && y + h <= 1);
    bool sameSize = w == subWidth && h == subHeight;
    // With a width or height of 0 the whole tile is shown, so a new origin alone changes nothing.
    if (sameSize && ((x == subX && y == subY) || w == 0 || h == 0)) return;
    subX = x;
    subY = y;
    subWidth = w;
    subHeight = h;
    SetSheetItemImage(image);
}

}  // namespace Kiv
