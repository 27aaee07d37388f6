// A width and height in layout units (layer and image sizes); Size::Zero is the shared empty size.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class Size : public Object {
public:
    Size() : width(0.0), height(0.0) {}
    Size(double w, double h) : width(w), height(h) {}

    double GetWidth() const { return width; }
    double GetHeight() const { return height; }
    void SetWidth(double value) { width = value; }
    void SetHeight(double value) { height = value; }
    // Same object or every field exactly equal; null gives false, another class is an error.
    bool Equals(Object* other) const;

    static Size* Zero;
    static void _KivInitClass();

private:
    double width;
    double height;
};

}  // namespace Kiv
