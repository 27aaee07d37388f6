/*
 * Draws a solid box as one transformed quad, and fades a node's colour by its opacity before
 * handing it over.
 */
#include "vorra/RectNode.h"

namespace vorra {

void FillBox(DrawList& out, const Affine& toFrame, float x, float y, float w, float h, Rgba color) {
    if (color.a == 0 || w <= 0 || h <= 0) return;
    const SDL_FPoint corners[4] = {toFrame.Apply(x, y), toFrame.Apply(x + w, y), toFrame.Apply(x + w, y + h),
                                   toFrame.Apply(x, y + h)};
    out.SolidQuad(Blend::Normal, corners, color);
}

void RectNode::DrawContent(DrawList& out, const Affine& toFrame) {
    Rgba c = color;
    // Integer division rounds down: alpha 128 at opacity 128 gives 64.
    c.a = static_cast<std::uint8_t>(color.a * Opacity() / 255);
    FillBox(out, toFrame, 0, 0, Width(), Height(), c);
}

}  // namespace vorra
