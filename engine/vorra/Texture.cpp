#include "vorra/Texture.h"

#include <SDL.h>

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

SDL_Texture* Texture::Bind(SDL_Renderer* renderer) {
    if (uploaded_ != nullptr && owner_ == renderer) return uploaded_;
    Invalidate();
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       pixels_.width, pixels_.height);
    if (t == nullptr) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels_.rgba.data(), pixels_.width * 4);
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

std::size_t Texture::LiveCount() {
    return Living().size();
}

}  // namespace vorra
