#include "vorra/SpriteNode.h"

namespace vorra {

void SpriteNode::SetTexture(TexturePtr texture, float x, float y, float w, float h) {
    texture_ = std::move(texture);
    const bool whole = w <= 0 || h <= 0 || !texture_;
    rx_ = whole ? 0 : x;
    ry_ = whole ? 0 : y;
    rw_ = whole ? (texture_ ? static_cast<float>(texture_->Width()) : 0) : w;
    rh_ = whole ? (texture_ ? static_cast<float>(texture_->Height()) : 0) : h;
}

void SpriteNode::DrawContent(DrawList& out, const Affine& toFrame) {
    if (!texture_ || Opacity() == 0) return;
    const float w = fit_ == Fit::Natural ? rw_ : Width();
    const float h = fit_ == Fit::Natural ? rh_ : Height();
    if (w <= 0 || h <= 0) return;
    const SDL_FPoint corners[4] = {toFrame.Apply(0, 0), toFrame.Apply(w, 0), toFrame.Apply(w, h),
                                   toFrame.Apply(0, h)};
    const float tw = static_cast<float>(texture_->Width());
    const float th = static_cast<float>(texture_->Height());
    const float u0 = rx_ / tw, v0 = ry_ / th, u1 = (rx_ + rw_) / tw, v1 = (ry_ + rh_) / th;
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    out.Quad(texture_.get(), blend_, corners, uv, ContentColor());
}

}  // namespace vorra
