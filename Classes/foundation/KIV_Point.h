// A point in layout units (touch positions, layer positions, particle sources).
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class Point : public Object {
public:
    Point() : x(0.0), y(0.0) {}
    Point(double px, double py) : x(px), y(py) {}

    double GetX() const { return x; }
    double GetY() const { return y; }
    void SetX(double value) { x = value; }
    void SetY(double value) { y = value; }
    // Same object or every field exactly equal; null gives false, another class is an error.
    bool Equals(Object* other) const;

private:
    double x;
    double y;
};

}  // namespace Kiv
