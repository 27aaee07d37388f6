/*
 * Holds a picture as RGBA pixels and derives two copies on demand: an SDL texture through Bind and
 * ARGB words through Argb. Write changes the pixels, converts the same part of an existing ARGB
 * copy at once, and only marks a dirty rectangle for the SDL texture, which the next Bind uploads.
 * A registry of living textures lets InvalidateAll reach them all.
 */
#include "vorra/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_set>

namespace vorra {

namespace {

std::unordered_set<Texture*>& Living() {
    static std::unordered_set<Texture*> living;
    return living;
}

}  // namespace

Texture::Texture(Bitmap bitmap) : pixels(std::move(bitmap)) {
    Living().insert(this);
}

Texture::~Texture() {
    Invalidate();
    Living().erase(this);
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
    // Argb relies on this check: as no bitmap is empty, an empty argb can only mean that it was
    // not made yet.
    if (bitmap.width <= 0 || bitmap.height <= 0) return nullptr;
    return std::shared_ptr<Texture>(new Texture(std::move(bitmap)));
}

void Texture::Upload(SDL_Texture* target, int x, int y, int w, int h) const {
    std::vector<std::uint8_t> converted(static_cast<std::size_t>(w) * h * 4);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, pixels.Pixel(x, y), pixels.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, converted.data(), w * 4);
    const SDL_Rect rect{x, y, w, h};
    SDL_UpdateTexture(target, &rect, converted.data(), w * 4);
}

void Texture::Write(int x, int y, const Bitmap& src) {
    // Nothing is clipped: a source that sticks out on one side is refused whole.
    if (x < 0 || y < 0 || x + src.width > pixels.width || y + src.height > pixels.height) return;
    for (int row = 0; row < src.height; ++row) {
        std::copy_n(src.Pixel(0, row), static_cast<std::size_t>(src.width) * 4, pixels.Pixel(x, y + row));
    }
    if (!argb.empty()) ConvertArgb(x, y, src.width, src.height);
    // The dirty area is one bounding box: writes at x 10 to 20 and 40 to 50 upload 10 to 50. A
    // clean box must not be merged, or its zeros would stretch the area to the top left corner.
    const bool clean = dirtyX0 == dirtyX1;
    dirtyX0 = clean ? x : std::min(dirtyX0, x);
    dirtyY0 = clean ? y : std::min(dirtyY0, y);
    dirtyX1 = clean ? x + src.width : std::max(dirtyX1, x + src.width);
    dirtyY1 = clean ? y + src.height : std::max(dirtyY1, y + src.height);
}

void Texture::ConvertArgb(int x, int y, int w, int h) {
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, pixels.Pixel(x, y), pixels.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, argb.data() + static_cast<std::size_t>(y) * pixels.width + x,
                      pixels.width * 4);
}

// The vector is sized once, so the pointer stays valid while the texture lives, and Write updates
// the words behind it.
const std::uint32_t* Texture::Argb() {
    if (argb.empty()) {
        argb.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
        ConvertArgb(0, 0, pixels.width, pixels.height);
    }
    return argb.data();
}

SDL_Texture* Texture::Bind(SDL_Renderer* renderer) {
    if (uploaded != nullptr && owner == renderer) {
        if (dirtyX0 != dirtyX1) Upload(uploaded, dirtyX0, dirtyY0, dirtyX1 - dirtyX0, dirtyY1 - dirtyY0);
        dirtyX0 = dirtyX1 = dirtyY0 = dirtyY1 = 0;
        return uploaded;
    }
    // The copy is missing or belongs to another renderer, and an SDL texture works only with the
    // renderer that made it.
    Invalidate();
    // ARGB8888 is the software renderer's own surface format: its blits then convert nothing per pixel.
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       pixels.width, pixels.height);
    // After Invalidate both uploaded and owner are null, so the next Bind tries again.
    if (t == nullptr) return nullptr;
    Upload(t, 0, 0, pixels.width, pixels.height);
    dirtyX0 = dirtyX1 = dirtyY0 = dirtyY1 = 0;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    uploaded = t;
    owner = renderer;
    return t;
}

void Texture::Invalidate() {
    if (uploaded != nullptr) SDL_DestroyTexture(uploaded);
    uploaded = nullptr;
    owner = nullptr;
}

void Texture::InvalidateAll() {
    for (Texture* t : Living())
        t->Invalidate();
}

}  // namespace vorra
