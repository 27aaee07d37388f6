/*
 * Cuts tiles from one fitted image on demand and passes them to the registered sprites. When the
 * base class has chosen another variant, InternalSetImage empties the tile cache and gives each
 * sprite its tile again through GetTileImage.
 */
#include "KIV_ImageLoader.h"

#include "KIV_Sprite.h"

namespace Kiv {

ImageLoader::ImageLoader(Visual* owner)
    : ImageLoaderBase(owner), tileImages(new FixedArray2<Image*>(1, 1)), sprites(new Array<Sprite*>()) {}

// Sprites that outlive their loader keep the tile they show and no longer refer to it.
ImageLoader::~ImageLoader() {
    for (Sprite* sprite : *sprites)
        sprite->LoaderLeft();
}

ImageLoader* ImageLoader::Create(Layer* parent, Str* name) {
    return Create(parent, name, 1, 1, 0);
}

ImageLoader* ImageLoader::Create(Layer* parent, Str* name, int across, int down, int gap) {
    ImageLoader* loader = new ImageLoader(parent);
    loader->SetVisibleFlag(false);
    // The grid is set before the image, so the first fitting already divides it correctly.
    loader->SetTileDimension(across, down, gap);
    loader->SetImage(name);
    parent->AddLayer(loader, 0);
    return loader;
}

void ImageLoader::ReloadBestImage() {
    // Once the loader has a size of its own, it needs a content size as well.
    KIV_ASSERT((GetWidth() == 0 && GetHeight() == 0) || (GetContentWidth() > 0 && GetContentHeight() > 0));
    ImageLoaderBase::ReloadBestImage();
}

void ImageLoader::InternalSetImage(Image* image) {
    KIV_ASSERT(GetLayerCount() == 0);
    KIV_ASSERT(sprites->GetCount() == 0 || IsAttached());
    // Old tiles belong to the former image or grid, so the cache is replaced before sprites ask
    // for theirs.
    tileImages = new FixedArray2<Image*>(GetTileHorzCount(), GetTileVertCount());
    tileSource = image;
    // Going through a copy lets the list change while sprites take their tiles.
    Ptr<Array<Sprite*>> served = sprites->Copy();
    for (Sprite* sprite : *served)
        sprite->InternalSetImage(image ? GetTileImage(sprite->GetTileX(), sprite->GetTileY()) : nullptr);
}

Image* ImageLoader::GetTileImage(int x, int y) {
    KIV_ASSERT(x < GetTileHorzCount());
    KIV_ASSERT(y < GetTileVertCount());
    if (!tileSource) return nullptr;
    if (Image* cached = tileImages->GetAt(x, y)) return cached;
    // A tile that can't be cut is null and is tried again on the next call.
    Ptr<Image> tile = CutTile(tileSource, GetTileHorzCount(), GetTileVertCount(), GetTileGap(), x, y);
    tileImages->SetAt(x, y, tile);
    return tile;
}

void ImageLoader::AddSprite(Sprite* sprite) {
    sprites->Add(sprite);
}

void ImageLoader::RemoveSprite(Sprite* sprite) {
    int index = sprites->IndexOf(sprite);
    if (index >= 0) sprites->RemoveAt(index);
}

}  // namespace Kiv
