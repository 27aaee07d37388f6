#include "vorra/RectNode.h"

namespace vorra {

void FillBox(DrawList& out, const Affine& toFrame, float x, float y, float w, float h, Rgba color) {
    if (color.a == 0 || w <= 0 || h <= 0) return;
    const SDL_FPoint a = toFrame.Apply(x, y);
    const SDL_FPoint b = toFrame.Apply(x + w, y);
    const SDL_FPoint c = toFrame.Apply(x + w, y + h);
    const SDL_FPoint d = toFrame.Apply(x, y + h);
    const SDL_FPoint first[3] = {a, b, c};
    const SDL_FPoint second[3] = {a, c, d};
    out.Triangle(Blend::Normal, first, color);
    out.Triangle(Blend::Normal, second, color);
}

void RectNode::DrawContent(DrawList& out, const Affine& toFrame) {
    Rgba c = color_;
    c.a = static_cast<std::uint8_t>(color_.a * Opacity() / 255);
    FillBox(out, toFrame, 0, 0, Width(), Height(), c);
}

}  // namespace vorra
