/*
 * Turns a rectangle of a texture into one quad: SetTexture settles the source rectangle, and
 * DrawContent converts it to texture coordinates and maps the corners of the drawn box through
 * toFrame.
 */
#include "vorra/SpriteNode.h"

namespace vorra {

void SpriteNode::SetTexture(TexturePtr newTexture, float x, float y, float width, float height) {
    texture = std::move(newTexture);
    // Without a usable size x and y are dropped too, and a null texture leaves the rectangle at
    // zero.
    const bool whole = width <= 0 || height <= 0 || !texture;
    rx = whole ? 0 : x;
    ry = whole ? 0 : y;
    rw = whole ? (texture ? static_cast<float>(texture->Width()) : 0) : width;
    rh = whole ? (texture ? static_cast<float>(texture->Height()) : 0) : height;
}

void SpriteNode::DrawContent(DrawList& out, const Affine& toFrame) {
    if (!texture || Opacity() == 0) return;
    const float width = fit == Fit::Natural ? rw : Width();
    const float height = fit == Fit::Natural ? rh : Height();
    if (width <= 0 || height <= 0) return;
    const SDL_FPoint corners[4] = {toFrame.Apply(0, 0), toFrame.Apply(width, 0), toFrame.Apply(width, height),
                                   toFrame.Apply(0, height)};
    const float tw = static_cast<float>(texture->Width());
    const float th = static_cast<float>(texture->Height());
    // Texture coordinates are fractions of the whole texture: rx 50 and rw 100 in a texture 200
    // wide give u from 0.25 to 0.75.
    const float u0 = rx / tw, v0 = ry / th, u1 = (rx + rw) / tw, v1 = (ry + rh) / th;
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    out.Quad(texture.get(), blend, corners, uv, ContentColor());
}

}  // namespace vorra
