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

Texture::Texture(Bitmap pixels) : pixels_(std::move(pixels)) {
    Living().insert(this);
}

Texture::~Texture() {
    Invalidate();
    Living().erase(this);
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) return nullptr;
    return std::shared_ptr<Texture>(new Texture(std::move(pixels)));
}

void Texture::Upload(SDL_Texture* target, int x, int y, int w, int h) const {
    std::vector<std::uint8_t> argb(static_cast<std::size_t>(w) * h * 4);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, pixels_.Pixel(x, y), pixels_.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4);
    const SDL_Rect rect{x, y, w, h};
    SDL_UpdateTexture(target, &rect, argb.data(), w * 4);
}

void Texture::Write(int x, int y, const Bitmap& src) {
    if (x < 0 || y < 0 || x + src.width > pixels_.width || y + src.height > pixels_.height) return;
    for (int row = 0; row < src.height; ++row) {
        std::copy_n(src.Pixel(0, row), static_cast<std::size_t>(src.width) * 4, pixels_.Pixel(x, y + row));
    }
    if (!argb_.empty()) ConvertArgb(x, y, src.width, src.height);
    const bool clean = dirtyX0_ == dirtyX1_;
    dirtyX0_ = clean ? x : std::min(dirtyX0_, x);
    dirtyY0_ = clean ? y : std::min(dirtyY0_, y);
    dirtyX1_ = clean ? x + src.width : std::max(dirtyX1_, x + src.width);
    dirtyY1_ = clean ? y + src.height : std::max(dirtyY1_, y + src.height);
}

void Texture::ConvertArgb(int x, int y, int w, int h) {
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, pixels_.Pixel(x, y), pixels_.width * 4,
                      SDL_PIXELFORMAT_ARGB8888,
                      argb_.data() + static_cast<std::size_t>(y) * pixels_.width + x, pixels_.width * 4);
}

const std::uint32_t* Texture::Argb() {
    if (argb_.empty()) {
        argb_.resize(static_cast<std::size_t>(pixels_.width) * pixels_.height);
        ConvertArgb(0, 0, pixels_.width, pixels_.height);
    }
    return argb_.data();
}

SDL_Texture* Texture::Bind(SDL_Renderer* renderer) {
    if (uploaded_ != nullptr && owner_ == renderer) {
        if (dirtyX0_ != dirtyX1_)
            Upload(uploaded_, dirtyX0_, dirtyY0_, dirtyX1_ - dirtyX0_, dirtyY1_ - dirtyY0_);
        dirtyX0_ = dirtyX1_ = dirtyY0_ = dirtyY1_ = 0;
        return uploaded_;
    }
    Invalidate();
    // ARGB8888 is the software renderer's own surface format: its blits then convert nothing per pixel.
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       pixels_.width, pixels_.height);
    if (t == nullptr) return nullptr;
    Upload(t, 0, 0, pixels_.width, pixels_.height);
    dirtyX0_ = dirtyX1_ = dirtyY0_ = dirtyY1_ = 0;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    uploaded_ = t;
    owner_ = renderer;
    return t;
}

void Texture::Invalidate() {
    if (uploaded_ != nullptr) SDL_DestroyTexture(uploaded_);
    uploaded_ = nullptr;
    owner_ = nullptr;
}

void Texture::InvalidateAll() {
    for (Texture* t : Living())
        t->Invalidate();
}

}  // namespace vorra
