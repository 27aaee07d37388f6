/*
 * Records shapes as point lists and turns them into triangles at draw time. Points stay in local
 * coordinates and colours keep their own alpha, so a later move, turn or opacity change needs no
 * new recording. Commands are replayed in the order they were added, each fill before its outline,
 * and they stay until Clear.
 */
#include "vorra/PainterNode.h"

#include <cmath>

#include "vorra/RectNode.h"

namespace vorra {

namespace {

Rgba Faded(Rgba c, std::uint8_t opacity) {
    c.a = static_cast<std::uint8_t>(c.a * opacity / 255);
    return c;
}

// Builds a quad centred on the segment. From (0,0) to (10,0) with width 2 the offset n is (0,1),
// which gives corners (0,1), (10,1), (10,-1) and (0,-1).
void Stroke(DrawList& out, const Affine& toFrame, SDL_FPoint p, SDL_FPoint q, float width, Rgba color) {
    const float dx = q.x - p.x, dy = q.y - p.y;
    const float len = std::hypot(dx, dy);
    // A zero length would divide by zero in the offset below.
    if (len == 0 || width <= 0 || color.a == 0) return;
    const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    const SDL_FPoint a = toFrame.Apply(p.x + nx, p.y + ny), b = toFrame.Apply(q.x + nx, q.y + ny);
    const SDL_FPoint c = toFrame.Apply(q.x - nx, q.y - ny), d = toFrame.Apply(p.x - nx, p.y - ny);
    const SDL_FPoint first[3] = {a, b, c};
    const SDL_FPoint second[3] = {a, c, d};
    out.Triangle(Blend::Normal, first, color);
    out.Triangle(Blend::Normal, second, color);
}

}  // namespace

void PainterNode::Line(float x1, float y1, float x2, float y2, Rgba color, float width) {
    commands.push_back(Command{{{x1, y1}, {x2, y2}}, false, Rgba{0, 0, 0, 0}, color, width});
}

void PainterNode::Rect(float x, float y, float width, float height, Rgba fill, Rgba frame, float frameWidth) {
    commands.push_back(Command{
        {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}, true, fill, frame, frameWidth});
}

void PainterNode::Polygon(std::vector<SDL_FPoint> convexPoints, Rgba fill, Rgba outline, float outlineWidth) {
    if (convexPoints.size() < 3) return;
    commands.push_back(Command{std::move(convexPoints), true, fill, outline, outlineWidth});
}

void PainterNode::DrawContent(DrawList& out, const Affine& toFrame) {
    for (const Command& cmd : commands) {
        const Rgba fill = Faded(cmd.fill, Opacity());
        if (cmd.closed && fill.a != 0) {
            // Fans out from point 0, which fits convex outlines only: four points give triangles
            // 0-1-2 and 0-2-3.
            for (std::size_t i = 1; i + 1 < cmd.points.size(); ++i) {
                const SDL_FPoint tri[3] = {toFrame.Apply(cmd.points[0].x, cmd.points[0].y),
                                           toFrame.Apply(cmd.points[i].x, cmd.points[i].y),
                                           toFrame.Apply(cmd.points[i + 1].x, cmd.points[i + 1].y)};
                out.Triangle(Blend::Normal, tri, fill);
            }
        }
        const Rgba stroke = Faded(cmd.stroke, Opacity());
        const std::size_t n = cmd.points.size();
        // A closed outline has one more segment, from the last point back to point 0 through the
        // modulo.
        const std::size_t segments = cmd.closed ? n : n - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            Stroke(out, toFrame, cmd.points[i], cmd.points[(i + 1) % n], cmd.width, stroke);
        }
    }
}

}  // namespace vorra
