// A picture the renderer can draw, shared by images, page cells, sprite nodes and the cache. It keeps its
// pixels on the CPU, so it can be uploaded again after the renderer loses its textures and read back
// headless.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vorra/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vorra {

class Texture {
public:
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return pixels.width; }
    int Height() const { return pixels.height; }
    const Bitmap& Pixels() const { return pixels; }

    // Uploads on first use, after Invalidate, for a new renderer, and the part written since the last upload.
    SDL_Texture* Bind(SDL_Renderer* renderer);
    void Invalidate();  // drops the uploaded copy

    // Copies src into the pixels at (x, y); nothing when it does not fit.
    void Write(int x, int y, const Bitmap& src);

    // The pixels as ARGB8888 words, row by row: what the headless frame blends from. Made on first use and
    // kept up to date by Write.
    const std::uint32_t* Argb();

    static void InvalidateAll();  // every living texture; before the renderer goes away

private:
    explicit Texture(Bitmap bitmap);

    void Upload(SDL_Texture* target, int x, int y, int w, int h) const;
    void ConvertArgb(int x, int y, int w, int h);

    Bitmap pixels;
    std::vector<std::uint32_t> argb;  // empty until Argb() is first asked for
    SDL_Renderer* owner = nullptr;
    SDL_Texture* uploaded = nullptr;
    int dirtyX0 = 0, dirtyY0 = 0, dirtyX1 = 0, dirtyY1 = 0;  // written since the upload; empty when equal
};

using TexturePtr = std::shared_ptr<Texture>;

// A rectangle of a texture in its pixels: what text rendering answers, since texts share atlas pages.
struct TextureRegion {
    TexturePtr texture;
    float x = 0, y = 0, w = 0, h = 0;
    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace vorra
