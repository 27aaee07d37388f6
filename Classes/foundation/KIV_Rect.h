// A rectangle in layout units (layer bounds, hit areas, image fitting).
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class Rect : public Object {
public:
    Rect() : x(0.0), y(0.0), width(0.0), height(0.0) {}
    Rect(double rx, double ry, double w, double h) : x(rx), y(ry), width(w), height(h) {}

    double GetX() const { return x; }
    double GetY() const { return y; }
    double GetWidth() const { return width; }
    double GetHeight() const { return height; }
    void SetX(double value) { x = value; }
    void SetY(double value) { y = value; }
    void SetWidth(double value) { width = value; }
    void SetHeight(double value) { height = value; }

    // Same object or every field exactly equal; null gives false, another class is an error.
    bool Equals(Object* other) const;
    // x <= px < x + width and y <= py < y + height.
    bool IsPointInside(double px, double py) const;
    // The largest aspectWidth : aspectHeight rectangle inside width x height, placed by the alignments
    // (0 start, 1 end, 2 centre).
    static Rect* CalcSubRectToFit(double width, double height, double aspectWidth, double aspectHeight,
                                  int horzAlign, int vertAlign);

private:
    double x;
    double y;
    double width;
    double height;
};

}  // namespace Kiv
