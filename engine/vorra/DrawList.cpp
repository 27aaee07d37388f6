/*
 * Collects quads and triangles that share a texture, blend mode and clip into one batch and draws
 * them in the order they were queued. Quad and Triangle call Prepare, which flushes the old batch
 * when texture or blend differs; SetClip does the same for the clip. Quad then lets TryBlit queue
 * a direct copy, and appends vertices and indices only when that declines. Flush walks the queued
 * copies, drawing the geometry queued before each through SDL and the copy itself into the
 * surface's pixels.
 */
#include "vorra/DrawList.h"

#include <cmath>
#include <numbers>

#include "vorra/Blit.h"
#include "vorra/Texture.h"

namespace vorra {

namespace {

// Texel coordinates come back from normalised UVs with float rounding (99.99999 for 100); frame positions
// are truncated as SDL truncates them.
constexpr float TEXEL_TOLERANCE = 1e-3f;
constexpr float MAX_WHOLE = 1e6f;  // far beyond any frame, and still an int

SDL_BlendMode ToSdl(Blend blend) {
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool SameRect(const std::optional<SDL_Rect>& x, const std::optional<SDL_Rect>& y) {
    if (x.has_value() != y.has_value()) return false;
    return !x || (x->x == y->x && x->y == y->y && x->w == y->w && x->h == y->h);
}

// Rounds to the nearest whole number and accepts only a value within tolerance of it: with 0.001,
// 99.9995 gives 100 and 99.99 is refused.
bool Whole(float v, float tolerance, int* out) {
    const float r = std::round(v);
    if (!(std::fabs(v - r) <= tolerance && std::fabs(r) <= MAX_WHOLE)) return false;  // NaN too
    *out = static_cast<int>(r);
    return true;
}

// The rectangle when the corners (top-left, top-right, bottom-right, bottom-left) are upright, not mirrored,
// and on whole units.
bool UprightWhole(const SDL_FPoint c[4], float tolerance, SDL_Rect* out) {
    if (c[0].y != c[1].y || c[1].x != c[2].x || c[2].y != c[3].y || c[3].x != c[0].x) return false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!Whole(c[0].x, tolerance, &x0) || !Whole(c[0].y, tolerance, &y0) || !Whole(c[2].x, tolerance, &x1) ||
        !Whole(c[2].y, tolerance, &y1))
        return false;
    // Swapped corners mean a mirrored copy, which a row-by-row blend cannot draw, since it reads
    // texels left to right and top to bottom.
    if (x1 <= x0 || y1 <= y0) return false;
    *out = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    return true;
}

// The frame rectangle SDL's software renderer copies an upright, unmirrored quad to: its top-left corner
// and its size, each truncated to whole pixels. False when it covers no whole pixel or is not upright.
bool UprightPixels(const SDL_FPoint c[4], SDL_Rect* out) {
    if (c[0].y != c[1].y || c[1].x != c[2].x || c[2].y != c[3].y || c[3].x != c[0].x) return false;
    const float w = c[2].x - c[0].x, h = c[2].y - c[0].y;
    const auto fits = [](float v) { return std::fabs(v) <= MAX_WHOLE; };  // NaN fails too
    // A mirrored quad has a negative size and is refused with the ones under a pixel; 10.7 wide
    // becomes 10.
    if (!fits(c[0].x) || !fits(c[0].y) || !fits(w) || !fits(h) || w < 1 || h < 1) return false;
    *out = SDL_Rect{static_cast<int>(c[0].x), static_cast<int>(c[0].y), static_cast<int>(w),
                    static_cast<int>(h)};
    return true;
}

}  // namespace

// A surface in another pixel format is ignored, since the direct blends write ARGB8888 words;
// drawing then goes through SDL alone.
DrawList::DrawList(SDL_Renderer* sdlRenderer, SDL_Surface* surface)
    : renderer(sdlRenderer),
      direct(surface != nullptr && surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? surface : nullptr) {}

Affine Affine::RotateDegrees(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return Affine{cs, sn, -sn, cs, 0, 0};
}

void DrawList::SetClip(const std::optional<SDL_Rect>& newClip) {
    if (SameRect(newClip, clip)) return;
    // What is queued belongs to the old clip, so it must be drawn before the clip changes.
    Flush();
    clip = newClip;
    if (clip) {
        SDL_RenderSetClipRect(renderer, &*clip);
    } else {
        SDL_RenderSetClipRect(renderer, nullptr);
    }
}

void DrawList::Prepare(Texture* image, Blend mode) {
    if ((vertices.empty() && blits.empty()) || (image == texture && mode == blend)) {
        texture = image;
        blend = mode;
        return;
    }
    Flush();
    texture = image;
    blend = mode;
}

SDL_Vertex DrawList::Vertex(SDL_FPoint p, SDL_FPoint uv, Rgba color) const {
    return SDL_Vertex{p, SDL_Color{color.r, color.g, color.b, color.a}, uv};
}

void DrawList::Quad(Texture* image, Blend mode, const SDL_FPoint corners[4], const SDL_FPoint uv[4],
                    Rgba color) {
    Prepare(image, mode);
    if (TryBlit(image, mode, corners, uv, color)) return;
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i)
        vertices.push_back(Vertex(corners[i], uv[i], color));
    // Two triangles share the diagonal from corner 0 to corner 2. With four vertices already
    // queued, base is 4 and the indices are 4, 5, 6, 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3})
        indices.push_back(base + i);
}

void DrawList::SolidQuad(Blend mode, const SDL_FPoint corners[4], Rgba color) {
    static constexpr SDL_FPoint none[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    Quad(nullptr, mode, corners, none, color);
}

void DrawList::Triangle(Blend mode, const SDL_FPoint points[3], Rgba color) {
    Prepare(nullptr, mode);
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 3; ++i) {
        vertices.push_back(Vertex(points[i], SDL_FPoint{0, 0}, color));
        indices.push_back(base + i);
    }
}

bool DrawList::TryBlit(const Texture* image, Blend mode, const SDL_FPoint corners[4], const SDL_FPoint uv[4],
                       Rgba color) {
    if (direct == nullptr || mode != Blend::Normal) return false;
    // The current index count records the quad's place in the batch, so that Flush can keep the
    // drawing order.
    Blit blit{SDL_Rect{}, 0, 0, color, indices.size()};
    if (!UprightPixels(corners, &blit.dst)) return false;
    if (image != nullptr) {
        const auto tw = static_cast<float>(image->Width()), th = static_cast<float>(image->Height());
        const SDL_FPoint texels[4] = {{uv[0].x * tw, uv[0].y * th},
                                      {uv[1].x * tw, uv[1].y * th},
                                      {uv[2].x * tw, uv[2].y * th},
                                      {uv[3].x * tw, uv[3].y * th}};
        SDL_Rect src;
        // Sizes must match because the copy does not scale: in a texture 200 wide, u from 0.25 to
        // 0.75 is 100 texels and needs a quad 100 pixels wide.
        if (!UprightWhole(texels, TEXEL_TOLERANCE, &src) || src.w != blit.dst.w || src.h != blit.dst.h)
            return false;
        // BlendTexels reads the texel array without checking bounds, so a source reaching outside
        // the texture must be refused here.
        if (src.x < 0 || src.y < 0 || src.x + src.w > image->Width() || src.y + src.h > image->Height())
            return false;
        blit.srcX = src.x;
        blit.srcY = src.y;
    }
    blits.push_back(blit);
    ++directBlits;
    return true;
}

void DrawList::Geometry(std::size_t fromIndex, std::size_t toIndex, SDL_Texture** bound) {
    if (fromIndex == toIndex) return;
    // The caller keeps bound across the runs of one flush, so the texture is bound once; after a
    // failed bind this run is dropped and the next tries again.
    if (texture != nullptr && *bound == nullptr) {
        *bound = texture->Bind(renderer);
        if (*bound == nullptr) return;
        SDL_SetTextureBlendMode(*bound, ToSdl(blend));
    }
    if (texture == nullptr) {
        // Untextured geometry uses the draw blend mode, which starts as NONE (translucent would turn opaque).
        SDL_SetRenderDrawBlendMode(renderer, ToSdl(blend));
    }
    // Indices count from the start of the batch, so the whole vertex array is passed for a partial
    // index range.
    SDL_RenderGeometry(renderer, *bound, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data() + fromIndex, static_cast<int>(toIndex - fromIndex));
}

void DrawList::Run(const Blit& blit) {
    // The software renderer may still hold queued commands (the clear, earlier geometry) for the surface.
    SDL_RenderFlush(renderer);
    const SDL_Rect frame{0, 0, direct->w, direct->h};
    SDL_Rect visible = frame;
    if (clip && !SDL_IntersectRect(&*clip, &frame, &visible)) return;
    if (texture == nullptr) {
        BlendFill(direct, visible, blit.dst, blit.color);
        return;
    }
    BlendTexels(direct, visible, blit.dst, texture->Argb(), texture->Width(), blit.srcX, blit.srcY,
                blit.color);
}

void DrawList::Flush() {
    if (vertices.empty() && blits.empty()) return;
    SDL_Texture* bound = nullptr;
    std::size_t from = 0;
    for (const Blit& blit : blits) {
        // With 12 indices and a copy marked 6, indices 0 to 5 are drawn, then the copy, then 6 to
        // 11.
        Geometry(from, blit.indexMark, &bound);
        from = blit.indexMark;
        Run(blit);
    }
    Geometry(from, indices.size(), &bound);
    ++drawCalls;
    vertices.clear();
    indices.clear();
    blits.clear();
}

}  // namespace vorra
