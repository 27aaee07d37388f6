/*
 * Converts the image rectangle from pixels to texture fractions once, when it is set, and hands
 * the result to the particle system on every draw.
 */
#include "vorra/ParticleNode.h"

namespace vorra {

void ParticleNode::SetImage(TexturePtr newTexture, float x, float y, float width, float height) {
    texture = std::move(newTexture);
    uv = SDL_FRect{0, 0, 1, 1};
    // The full-texture rectangle set above stays in force here, and a null texture is not
    // dereferenced.
    if (!texture || width <= 0 || height <= 0) return;
    const float tw = static_cast<float>(texture->Width());
    const float th = static_cast<float>(texture->Height());
    uv = SDL_FRect{x / tw, y / th, width / tw, height / th};
}

void ParticleNode::DrawContent(DrawList& out, const Affine& toFrame) {
    system.Draw(out, toFrame, texture.get(), uv, Opacity());
}

}  // namespace vorra
