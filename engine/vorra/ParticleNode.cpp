#include "vorra/ParticleNode.h"

namespace vorra {

void ParticleNode::SetImage(TexturePtr texture, float x, float y, float w, float h) {
    texture_ = std::move(texture);
    uv_ = SDL_FRect{0, 0, 1, 1};
    if (!texture_ || w <= 0 || h <= 0) return;
    const float tw = static_cast<float>(texture_->Width());
    const float th = static_cast<float>(texture_->Height());
    uv_ = SDL_FRect{x / tw, y / th, w / tw, h / th};
}

void ParticleNode::DrawContent(DrawList& out, const Affine& toFrame) {
    system_.Draw(out, toFrame, texture_.get(), uv_, Opacity());
}

}  // namespace vorra
