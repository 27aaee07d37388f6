// Turns node content into batched SDL_RenderGeometry calls: quads and triangles are appended while the
// texture, the blend mode and the clip rectangle stay the same; any change flushes one call. With a direct
// target (the headless frame surface), upright quads that cover as many whole pixels as texels are blended
// straight into it instead, in their place in the batch.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace vorra {

class Texture;

enum class Blend { Normal, Additive };

// x' = a·x + c·y + tx, y' = b·x + d·y + ty. In y-down space a positive angle turns clockwise on screen.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    SDL_FPoint Apply(float x, float y) const { return SDL_FPoint{a * x + c * y + tx, b * x + d * y + ty}; }
    Affine operator*(const Affine& o) const {
        return Affine{a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                      b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    static Affine Translate(float x, float y) { return Affine{1, 0, 0, 1, x, y}; }
    static Affine RotateDegrees(float degrees);
};

struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

class DrawList {
public:
    // surface: the ARGB8888 surface the software renderer draws into, or null for SDL only.
    explicit DrawList(SDL_Renderer* sdlRenderer, SDL_Surface* surface = nullptr);
    ~DrawList() { Flush(); }
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    void SetClip(const std::optional<SDL_Rect>& newClip);  // frame pixels; nullopt = unclipped

    // corners: top-left, top-right, bottom-right, bottom-left in frame pixels; uv the same corners in 0…1.
    void Quad(Texture* image, Blend mode, const SDL_FPoint corners[4], const SDL_FPoint uv[4], Rgba color);
    void Triangle(Blend mode, const SDL_FPoint points[3], Rgba color);  // untextured
    // Untextured quad, indexed like a textured one, so the software renderer can fill it as a rectangle.
    void SolidQuad(Blend mode, const SDL_FPoint corners[4], Rgba color);
    void Flush();

    int DrawCalls() const { return drawCalls; }      // batches flushed, however they were drawn
    int DirectBlits() const { return directBlits; }  // quads blended straight into the direct target

private:
    struct Blit {
        SDL_Rect dst;
        int srcX, srcY;  // texels of the batch's texture; unused for a fill
        Rgba color;
        std::size_t indexMark;  // indices of the batch queued before this quad
    };

    void Prepare(Texture* image, Blend mode);
    bool TryBlit(const Texture* image, Blend mode, const SDL_FPoint corners[4], const SDL_FPoint uv[4],
                 Rgba color);
    void Geometry(std::size_t fromIndex, std::size_t toIndex, SDL_Texture** bound);
    void Run(const Blit& blit);
    SDL_Vertex Vertex(SDL_FPoint p, SDL_FPoint uv, Rgba color) const;

    SDL_Renderer* renderer;
    SDL_Surface* direct;
    Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    std::optional<SDL_Rect> clip;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Blit> blits;
    int drawCalls = 0;
    int directBlits = 0;
};

}  // namespace vorra
