// The backend of a painter: keeps drawing commands in the layer's coordinates (y down) and replays them on
// every draw, each colour's alpha combined with the layer's transparency.
#pragma once

#include "KIV_Array.h"
#include "KIV_Color.h"
#include "KIV_PDLayer.h"
#include "KIV_Point.h"

namespace Kiv {

class PDPainterLayer : public virtual PDLayer {
public:
    virtual void Clear() = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2, Color* color, double width) = 0;
    // Filled, then framed; a null colour leaves that part out.
    virtual void DrawRect(double left, double top, double width, double height, Color* fill, Color* frame,
                          double lineWidth) = 0;
    // A convex polygon, filled, then outlined; a null colour leaves that part out.
    virtual void DrawPolygon(Array<Point*>* points, Color* fill, Color* outline, double lineWidth) = 0;
};

}  // namespace Kiv
