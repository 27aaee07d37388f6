// Turns node content into batched SDL_RenderGeometry calls: quads and triangles are appended while the
// texture, the blend mode and the clip rectangle stay the same; any change flushes one call.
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
    explicit DrawList(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~DrawList() { Flush(); }
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    void SetClip(const std::optional<SDL_Rect>& clip);  // frame pixels; nullopt = unclipped

    // corners: top-left, top-right, bottom-right, bottom-left in frame pixels; uv the same corners in 0…1.
    void Quad(Texture* texture, Blend blend, const SDL_FPoint corners[4], const SDL_FPoint uv[4], Rgba color);
    void Triangle(Blend blend, const SDL_FPoint points[3], Rgba color);  // untextured
    // Untextured quad, indexed like a textured one, so the software renderer can fill it as a rectangle.
    void SolidQuad(Blend blend, const SDL_FPoint corners[4], Rgba color);
    void Flush();

    int DrawCalls() const { return drawCalls_; }

private:
    void Prepare(Texture* texture, Blend blend);
    SDL_Vertex Vertex(SDL_FPoint p, SDL_FPoint uv, Rgba color) const;

    SDL_Renderer* renderer_;
    Texture* texture_ = nullptr;
    Blend blend_ = Blend::Normal;
    std::optional<SDL_Rect> clip_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace vorra
