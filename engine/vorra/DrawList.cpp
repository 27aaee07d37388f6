#include "vorra/DrawList.h"

#include <cmath>
#include <numbers>

#include "vorra/Blit.h"
#include "vorra/Texture.h"

namespace vorra {

namespace {

// Texel coordinates come back from normalised UVs with float rounding (99.99999 for 100). Frame positions
// must be exact: SDL truncates them, so a near miss would land a pixel away from where SDL draws it.
constexpr float TEXEL_TOLERANCE = 1e-3f;
constexpr float MAX_WHOLE = 1e6f;  // far beyond any frame, and still an int

SDL_BlendMode ToSdl(Blend blend) {
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool SameRect(const std::optional<SDL_Rect>& x, const std::optional<SDL_Rect>& y) {
    if (x.has_value() != y.has_value()) return false;
    return !x || (x->x == y->x && x->y == y->y && x->w == y->w && x->h == y->h);
}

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
    if (x1 <= x0 || y1 <= y0) return false;
    *out = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace

DrawList::DrawList(SDL_Renderer* renderer, SDL_Surface* direct)
    : renderer_(renderer),
      direct_(direct != nullptr && direct->format->format == SDL_PIXELFORMAT_ARGB8888 ? direct : nullptr) {}

Affine Affine::RotateDegrees(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return Affine{cs, sn, -sn, cs, 0, 0};
}

void DrawList::SetClip(const std::optional<SDL_Rect>& clip) {
    if (SameRect(clip, clip_)) return;
    Flush();
    clip_ = clip;
    if (clip_) {
        SDL_RenderSetClipRect(renderer_, &*clip_);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void DrawList::Prepare(Texture* texture, Blend blend) {
    if ((vertices_.empty() && blits_.empty()) || (texture == texture_ && blend == blend_)) {
        texture_ = texture;
        blend_ = blend;
        return;
    }
    Flush();
    texture_ = texture;
    blend_ = blend;
}

SDL_Vertex DrawList::Vertex(SDL_FPoint p, SDL_FPoint uv, Rgba color) const {
    return SDL_Vertex{p, SDL_Color{color.r, color.g, color.b, color.a}, uv};
}

void DrawList::Quad(Texture* texture, Blend blend, const SDL_FPoint corners[4], const SDL_FPoint uv[4],
                    Rgba color) {
    Prepare(texture, blend);
    if (TryBlit(texture, blend, corners, uv, color)) return;
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(Vertex(corners[i], uv[i], color));
    for (int i : {0, 1, 2, 0, 2, 3})
        indices_.push_back(base + i);
}

void DrawList::SolidQuad(Blend blend, const SDL_FPoint corners[4], Rgba color) {
    static constexpr SDL_FPoint none[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    Quad(nullptr, blend, corners, none, color);
}

void DrawList::Triangle(Blend blend, const SDL_FPoint points[3], Rgba color) {
    Prepare(nullptr, blend);
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 3; ++i) {
        vertices_.push_back(Vertex(points[i], SDL_FPoint{0, 0}, color));
        indices_.push_back(base + i);
    }
}

bool DrawList::TryBlit(const Texture* texture, Blend blend, const SDL_FPoint corners[4],
                       const SDL_FPoint uv[4], Rgba color) {
    if (direct_ == nullptr || blend != Blend::Normal) return false;
    Blit blit{SDL_Rect{}, 0, 0, color, indices_.size()};
    if (!UprightWhole(corners, 0, &blit.dst)) return false;
    if (texture != nullptr) {
        const auto tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
        const SDL_FPoint texels[4] = {{uv[0].x * tw, uv[0].y * th},
                                      {uv[1].x * tw, uv[1].y * th},
                                      {uv[2].x * tw, uv[2].y * th},
                                      {uv[3].x * tw, uv[3].y * th}};
        SDL_Rect src;
        if (!UprightWhole(texels, TEXEL_TOLERANCE, &src) || src.w != blit.dst.w || src.h != blit.dst.h)
            return false;
        if (src.x < 0 || src.y < 0 || src.x + src.w > texture->Width() || src.y + src.h > texture->Height())
            return false;
        blit.srcX = src.x;
        blit.srcY = src.y;
    }
    blits_.push_back(blit);
    ++directBlits_;
    return true;
}

void DrawList::Geometry(std::size_t fromIndex, std::size_t toIndex, SDL_Texture** bound) {
    if (fromIndex == toIndex) return;
    if (texture_ != nullptr && *bound == nullptr) {
        *bound = texture_->Bind(renderer_);
        if (*bound == nullptr) return;
        SDL_SetTextureBlendMode(*bound, ToSdl(blend_));
    }
    if (texture_ == nullptr) {
        // Untextured geometry uses the draw blend mode, which starts as NONE (translucent would turn opaque).
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend_));
    }
    SDL_RenderGeometry(renderer_, *bound, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data() + fromIndex, static_cast<int>(toIndex - fromIndex));
}

void DrawList::Run(const Blit& blit) {
    // The software renderer may still hold queued commands (the clear, earlier geometry) for the surface.
    SDL_RenderFlush(renderer_);
    const SDL_Rect frame{0, 0, direct_->w, direct_->h};
    SDL_Rect clip = frame;
    if (clip_ && !SDL_IntersectRect(&*clip_, &frame, &clip)) return;
    if (texture_ == nullptr) {
        BlendFill(direct_, clip, blit.dst, blit.color);
        return;
    }
    BlendTexels(direct_, clip, blit.dst, texture_->Argb(), texture_->Width(), blit.srcX, blit.srcY,
                blit.color);
}

void DrawList::Flush() {
    if (vertices_.empty() && blits_.empty()) return;
    SDL_Texture* bound = nullptr;
    std::size_t from = 0;
    for (const Blit& blit : blits_) {
        Geometry(from, blit.indexMark, &bound);
        from = blit.indexMark;
        Run(blit);
    }
    Geometry(from, indices_.size(), &bound);
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
    blits_.clear();
}

}  // namespace vorra
