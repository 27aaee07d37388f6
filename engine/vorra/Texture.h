// A picture the renderer can draw, shared by images, page cells, sprite nodes and the cache. It keeps its
// pixels on the CPU, so it can be uploaded again after the renderer loses its textures and read back
// headless.
#pragma once

#include <memory>

#include "vorra/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vorra {

class Texture {
public:
    static std::shared_ptr<Texture> FromBitmap(Bitmap pixels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return pixels_.width; }
    int Height() const { return pixels_.height; }
    const Bitmap& Pixels() const { return pixels_; }

    SDL_Texture* Bind(
        SDL_Renderer* renderer);  // uploads on first use, after Invalidate and for a new renderer
    void Invalidate();            // drops the uploaded copy

    static void InvalidateAll();  // every living texture; before the renderer goes away
    static std::size_t LiveCount();

private:
    explicit Texture(Bitmap pixels);

    Bitmap pixels_;
    SDL_Renderer* owner_ = nullptr;
    SDL_Texture* uploaded_ = nullptr;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace vorra
