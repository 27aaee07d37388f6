// A rectangle of whole numbers, such as a run of cells in cell units.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class IntegerRect : public Object {
public:
    IntegerRect() : x(0), y(0), width(0), height(0) {}
    IntegerRect(int rx, int ry, int w, int h) : x(rx), y(ry), width(w), height(h) {}

    int GetX() const { return x; }
    int GetY() const { return y; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    void SetX(int value) { x = value; }
    void SetY(int value) { y = value; }
    void SetWidth(int value) { width = value; }
    void SetHeight(int value) { height = value; }
    // Same object or every field exactly equal; null gives false, another class is an error.
    bool Equals(Object* other) const;

private:
    int x;
    int y;
    int width;
    int height;
};

}  // namespace Kiv
