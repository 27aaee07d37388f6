// A colour with red, green, blue and opacity channels, nominally 0 ... 255 (255 opaque); used by every
// drawing layer and text style. Colours are always given as numbers in code.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class Color : public Object {
public:
    Color(int red, int green, int blue) : r(red), g(green), b(blue), a(255) {}
    Color(int red, int green, int blue, int alpha) : r(red), g(green), b(blue), a(alpha) {}

    int GetR() const { return r; }
    int GetG() const { return g; }
    int GetB() const { return b; }
    int GetA() const { return a; }
    // Same object, or all four channels equal; null gives false.
    bool Equals(Color* other) const;

    // Creators, each a new Color.
    static Color* RGB(int rgb);  // 0xRRGGBB, opaque
    static Color* RGB(int rgb, int alpha);
    static Color* RGB(int red, int green, int blue);
    static Color* RGB(int red, int green, int blue, int alpha);
    // Components 0 ... 1, scaled by 255 and truncated.
    static Color* RGBF(double red, double green, double blue);
    static Color* RGBF(double red, double green, double blue, double alpha);
    static Color* Grey(int value);
    static Color* Grey(int value, int alpha);
    // Channel-wise (c1 + c2) / 2.
    static Color* Blend(Color* c1, Color* c2);
    // t in [0, 1]: 0 gives c1 itself, 1 gives c2 itself, else a new colour at step (int)(t * 255).
    static Color* Blend(Color* c1, Color* c2, double t);
    // a * b / 255: a channel combined with an opacity.
    static int MulValue(int a, int b);

    static Color* Black;
    static Color* White;
    static Color* Transparent;
    static void _KivInitClass();

private:
    int r;
    int g;
    int b;
    int a;
};

}  // namespace Kiv
