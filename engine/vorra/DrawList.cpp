#include "vorra/DrawList.h"

#include <cmath>
#include <numbers>

#include "vorra/Texture.h"

namespace vorra {

namespace {

SDL_BlendMode ToSdl(Blend blend) {
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool SameRect(const std::optional<SDL_Rect>& x, const std::optional<SDL_Rect>& y) {
    if (x.has_value() != y.has_value()) return false;
    return !x || (x->x == y->x && x->y == y->y && x->w == y->w && x->h == y->h);
}

}  // namespace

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
    if (vertices_.empty() || (texture == texture_ && blend == blend_)) {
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

void DrawList::Flush() {
    if (vertices_.empty()) return;
    SDL_Texture* bound = nullptr;
    if (texture_ != nullptr) {
        bound = texture_->Bind(renderer_);
        if (bound != nullptr) SDL_SetTextureBlendMode(bound, ToSdl(blend_));
    } else {
        // Untextured geometry uses the draw blend mode, which starts as NONE (translucent would turn opaque).
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend_));
    }
    if (texture_ == nullptr || bound != nullptr) {
        SDL_RenderGeometry(renderer_, bound, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace vorra
