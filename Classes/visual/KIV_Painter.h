// A layer that keeps a list of drawing commands (lines, dotted lines, filled and framed rectangles) in its
// own coordinates and draws them every time it is drawn, faded with the layer.
#pragma once

#include "KIV_Color.h"
#include "KIV_Layer.h"
#include "KIV_PDPainterLayer.h"

namespace Kiv {

class Painter : public Layer {
public:
    explicit Painter(Visual* owner);

    void Clear();
    void DrawLine(double x1, double y1, double x2, double y2, Color* color, double width);
    // Dashes of `dash` pixels with `gap` pixels between them, from the first point on.
    void DrawDottedLine(double x1, double y1, double x2, double y2, Color* color, double width, double dash,
                        double gap);
    // Filled, then framed; a null colour leaves that part out.
    void DrawRect(double left, double top, double width, double height, Color* fill, Color* frame,
                  double lineWidth);
    void DrawSolidRect(double left, double top, double width, double height, Color* color) {
        DrawRect(left, top, width, height, color, nullptr, 0);
    }
    void DrawBorderRect(double left, double top, double width, double height, Color* color,
                        double lineWidth) {
        DrawRect(left, top, width, height, nullptr, color, lineWidth);
    }

private:
    Ptr<PDPainterLayer> painterLayer;
};

}  // namespace Kiv
