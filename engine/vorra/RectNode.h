// A node filled with one colour over its whole box, blended by source alpha: the rectangle backend's node
// (solids, borders, markers).
#pragma once

#include "vorra/Node.h"

namespace vorra {

class RectNode : public Node {
public:
    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        color = Rgba{r, g, b, a};
    }
    Rgba Color() const { return color; }

    // Drawn alpha = colour alpha × opacity / 255; nothing is drawn at 0.
    void DrawContent(DrawList& out, const Affine& toFrame) override;

private:
    Rgba color{255, 255, 255, 255};
};

// Fills the quad of a local box through the transform; shared by the rectangle and painter nodes.
void FillBox(DrawList& out, const Affine& toFrame, float x, float y, float w, float h, Rgba color);

}  // namespace vorra
