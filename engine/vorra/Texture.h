// A picture the renderer can draw, shared by images, page cells, sprite nodes and the cache. Headless it
// keeps its pixels on the CPU (the frame blends from them); windowed, a picture that can be decoded again
// drops them once the renderer holds its copy and decodes them anew when the renderer loses its textures.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "vorra/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vorra {

class Texture {
public:
    // Decodes the pixels again; false when they cannot be had any more.
    using Source = std::function<bool(Bitmap* out)>;

    // With a source the pixels may be dropped after an upload; without one they are kept for good.
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap, Source source = nullptr);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    // The pixels, decoded again first when they were dropped.
    const Bitmap& Pixels();
    bool HoldsPixels() const { return !pixels.rgba.empty(); }

    // Uploads on first use, after Invalidate, for a new renderer, and the part written since the last upload.
    SDL_Texture* Bind(SDL_Renderer* renderer);
    void Invalidate();  // drops the uploaded copy

    // Copies src into the pixels at (x, y); nothing when it does not fit.
    void Write(int x, int y, const Bitmap& src);

    // The pixels as ARGB8888 words, row by row: what the headless frame blends from. Made on first use and
    // kept up to date by Write.
    const std::uint32_t* Argb();

    static void InvalidateAll();  // every living texture; before the renderer goes away
    // On: a texture with a source frees its pixels once the renderer has them all (the windowed engine,
    // whose renderer keeps its own copy). Off (the default): pixels stay, as the headless frame needs them.
    static void SetDropPixelsAfterUpload(bool on);

private:
    Texture(Bitmap bitmap, Source source);

    void Restore();
    void Upload(SDL_Texture* target, int x, int y, int w, int h) const;
    void ConvertArgb(int x, int y, int w, int h);

    int width;
    int height;
    Bitmap pixels;  // empty while dropped
    Source source;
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
