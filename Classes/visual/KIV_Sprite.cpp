/*
 * Shows either an image of its own, cut down to one tile here, or a tile that a shared loader has
 * already cut. Both ways end in InternalSetImage, which tells them apart by GetSharedLoader and
 * passes the result to the backend. The tile position is kept in the sprite in both modes, while
 * the tile counts come from the loader when there is one.
 */
#include "KIV_Sprite.h"

#include "KIV_Device.h"
#include "KIV_ImageLoader.h"
#include "KIV_PDDrawingWindow.h"
#include "KIV_Window.h"

namespace Kiv {

Sprite::Sprite(Visual* owner) {
    Window* ownerWindow = owner->GetReferredWindow();
    imageLayer = PDDrawingWindow::Of(ownerWindow)->CreateImageLayer();
    Initialize(ownerWindow, imageLayer);
}

Sprite* Sprite::Create(Visual* owner, Image* image) {
    Sprite* sprite = new Sprite(owner);
    sprite->SetImage(image);
    return sprite;
}

Sprite* Sprite::Create(Visual* owner, Str* name) {
    Sprite* sprite = new Sprite(owner);
    sprite->SetImage(name);
    return sprite;
}

Sprite* Sprite::Create(Visual* owner, ImageLoader* loader) {
    Sprite* sprite = new Sprite(owner);
    sprite->SetImageLoader(loader);
    return sprite;
}

void Sprite::InternalSetImage(Image* image) {
    // The image is already a single tile here, so it is shown as it is and no source is kept for
    // cutting.
    if (GetSharedLoader()) {
        sourceImage = nullptr;
        displayedImage = image;
    } else {
        sourceImage = image;
        bool tiled = GetTileHorzCount() > 1 || GetTileVertCount() > 1;
        displayedImage = image && tiled ? CutTile(image, GetTileHorzCount(), GetTileVertCount(), GetTileGap(),
                                                  tileX, tileY)
                                        : image;
    }
    imageLayer->SetImage(displayedImage);
    Device::RedrawNeeded(GetFPSClass());
}

void Sprite::SetTileDimension(int across, int down, int gap) {
    KIV_ASSERT(!GetSharedLoader());
    KIV_ASSERT(across > 0);
    KIV_ASSERT(down > 0);
    KIV_ASSERT(gap >= 0);
    if (across == GetTileHorzCount() && down == GetTileVertCount() && gap == GetTileGap()) return;
    StoreTileDimension(across, down, gap);
    ReloadBestImage();
}

void Sprite::SetTilePosition(int x, int y) {
    if (ImageLoader* loader = GetSharedLoader()) {
        // Without a displayed image even an unchanged position goes on, so the loader is asked
        // again for a tile it could not give before.
        if (x == tileX && y == tileY && displayedImage) return;
        KIV_ASSERT(x >= 0 && x < loader->GetTileHorzCount());
        KIV_ASSERT(y >= 0 && y < loader->GetTileVertCount());
        tileX = x;
        tileY = y;
        InternalSetImage(loader->GetTileImage(x, y));
        return;
    }
    if (x == tileX && y == tileY) return;
    KIV_ASSERT(x >= 0 && x < GetTileHorzCount());
    KIV_ASSERT(y >= 0 && y < GetTileVertCount());
    tileX = x;
    tileY = y;
    // Cuts from the whole source again; displayedImage holds only the previous tile.
    InternalSetImage(sourceImage);
}

void Sprite::SetImageLoader(ImageLoader* loader) {
    ImageLoader* current = GetSharedLoader();
    if (loader == current) return;
    KIV_ASSERT(loader != nullptr);
    if (current) current->RemoveSprite(this);
    DropImage();
    // Has to come before InternalSetImage, which would otherwise take the loader's tile for a
    // whole image and might cut it a second time.
    SetSharedLoader(loader);
    loader->AddSprite(this);
    InternalSetImage(loader->GetTileImage(tileX, tileY));
}

void Sprite::LoaderLeft() {
    SetSharedLoader(nullptr);
}

}  // namespace Kiv
