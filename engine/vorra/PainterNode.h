// A node that keeps a list of drawing commands (lines, filled and framed rectangles, convex polygons) in its
// own y-down box and replays them on every draw: the painter backend's node.
#pragma once

#include <vector>

#include "vorra/Node.h"

namespace vorra {

class PainterNode : public Node {
public:
    void Clear() { commands.clear(); }
    void Line(float x1, float y1, float x2, float y2, Rgba color, float width);
    // Filled with `fill`, then framed with `frame` of the given width; a part whose alpha is 0 is skipped.
    void Rect(float x, float y, float width, float height, Rgba fill, Rgba frame, float frameWidth);
    void Polygon(std::vector<SDL_FPoint> convexPoints, Rgba fill, Rgba outline, float outlineWidth);

    void DrawContent(DrawList& out, const Affine& toFrame) override;

private:
    struct Command {
        std::vector<SDL_FPoint> points;  // 2 for a line, the outline otherwise
        bool closed;
        Rgba fill;
        Rgba stroke;
        float width;
    };

    std::vector<Command> commands;
};

}  // namespace vorra
