#include "vorra/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace vorra {

namespace {

std::unordered_set<Texture*>& Living() {
    static std::unordered_set<Texture*> living;
    return living;
}

bool& DropPixelsAfterUpload() {
    static bool drop = false;
    return drop;
}

// ARGB8888 is the software renderer's own surface format: its blits then convert nothing per pixel. A GPU
// renderer that takes the pixels' own order is given them as they are, without a converted copy.
Uint32 UploadFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0)
        return SDL_PIXELFORMAT_ARGB8888;
    const Uint32* formats = info.texture_formats;
    const bool takesRgba = std::find(formats, formats + info.num_texture_formats, SDL_PIXELFORMAT_RGBA32) !=
                           formats + info.num_texture_formats;
    return takesRgba ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

Texture::Texture(Bitmap bitmap, Source source)
    : width(bitmap.width), height(bitmap.height), pixels(std::move(bitmap)), source(std::move(source)) {
    Living().insert(this);
}

Texture::~Texture() {
    Invalidate();
    Living().erase(this);
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap, Source source) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return nullptr;
    return std::shared_ptr<Texture>(new Texture(std::move(bitmap), std::move(source)));
}

void Texture::SetDropPixelsAfterUpload(bool on) {
    DropPixelsAfterUpload() = on;
}

// A source that fails (the file went away) leaves a clear picture of the same size for good, so that every
// caller still finds the pixels it expects and the rest of the frame draws.
void Texture::Restore() {
    if (HoldsPixels()) return;
    Bitmap decoded;
    if (source && source(&decoded) && decoded.width == width && decoded.height == height) {
        pixels = std::move(decoded);
        return;
    }
    std::fprintf(stderr, "vorra: a %d x %d picture could not be decoded again; it stays clear\n", width,
                 height);
    pixels = Bitmap(width, height);
    source = nullptr;
}

const Bitmap& Texture::Pixels() {
    Restore();
    return pixels;
}

void Texture::Upload(SDL_Texture* target, int x, int y, int w, int h) const {
    const SDL_Rect rect{x, y, w, h};
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
    if (format == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(target, &rect, pixels.Pixel(x, y), pixels.width * 4);
        return;
    }
    std::vector<std::uint8_t> converted(static_cast<std::size_t>(w) * h * 4);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, pixels.Pixel(x, y), pixels.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, converted.data(), w * 4);
    SDL_UpdateTexture(target, &rect, converted.data(), w * 4);
}

void Texture::Write(int x, int y, const Bitmap& src) {
    if (x < 0 || y < 0 || x + src.width > width || y + src.height > height) return;
    Restore();
    for (int row = 0; row < src.height; ++row) {
        std::copy_n(src.Pixel(0, row), static_cast<std::size_t>(src.width) * 4, pixels.Pixel(x, y + row));
    }
    if (!argb.empty()) ConvertArgb(x, y, src.width, src.height);
    const bool clean = dirtyX0 == dirtyX1;
    dirtyX0 = clean ? x : std::min(dirtyX0, x);
    dirtyY0 = clean ? y : std::min(dirtyY0, y);
    dirtyX1 = clean ? x + src.width : std::max(dirtyX1, x + src.width);
    dirtyY1 = clean ? y + src.height : std::max(dirtyY1, y + src.height);
}

void Texture::ConvertArgb(int x, int y, int w, int h) {
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, pixels.Pixel(x, y), pixels.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, argb.data() + static_cast<std::size_t>(y) * width + x,
                      width * 4);
}

const std::uint32_t* Texture::Argb() {
    if (argb.empty()) {
        Restore();
        argb.resize(static_cast<std::size_t>(width) * height);
        ConvertArgb(0, 0, width, height);
    }
    return argb.data();
}

SDL_Texture* Texture::Bind(SDL_Renderer* renderer) {
    if (uploaded != nullptr && owner == renderer) {
        if (dirtyX0 != dirtyX1) Upload(uploaded, dirtyX0, dirtyY0, dirtyX1 - dirtyX0, dirtyY1 - dirtyY0);
        dirtyX0 = dirtyX1 = dirtyY0 = dirtyY1 = 0;
        return uploaded;
    }
    Invalidate();
    SDL_Texture* t =
        SDL_CreateTexture(renderer, UploadFormat(renderer), SDL_TEXTUREACCESS_STATIC, width, height);
    if (t == nullptr) return nullptr;
    Restore();
    Upload(t, 0, 0, width, height);
    dirtyX0 = dirtyX1 = dirtyY0 = dirtyY1 = 0;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    uploaded = t;
    owner = renderer;
    if (source && DropPixelsAfterUpload()) {
        pixels = Bitmap();
        argb = std::vector<std::uint32_t>();
    }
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
