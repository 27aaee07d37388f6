/*
 * Builds colours from packed, separate, fractional or grey values and mixes them in integer
 * arithmetic. Channels are stored as given, without clamping, so the caller keeps them in range.
 * The shared constants are null until _KivInitClass has run.
 */
#include "KIV_Color.h"

#include "KIV_Assert.h"
#include "KIV_Library.h"

namespace Kiv {

KIV_REGISTER_CLASS(Color, KIV_INIT_LEVEL_DEFAULT);

Color* Color::Black = nullptr;
Color* Color::White = nullptr;
Color* Color::Transparent = nullptr;

namespace {

// Shared constants keep their reference for the life of the library.
Color* MakeShared(int r, int g, int b, int a) {
    Color* color = new Color(r, g, b, a);
    // Nothing here gives this reference back, so balanced AddRef and Release calls by users cannot
    // free a constant.
    color->AddRef();
    return color;
}

int BlendChannel(int from, int to, int step) {
    // Multiplying before dividing keeps precision: from 100 to 200 at step 127 gives 100 + 12700 /
    // 255 = 149.
    return from + step * (to - from) / 255;
}

}  // namespace

void Color::_KivInitClass() {
    Black = MakeShared(0, 0, 0, 255);
    White = MakeShared(255, 255, 255, 255);
    Transparent = MakeShared(0, 0, 0, 0);
}

bool Color::Equals(Color* other) const {
    if (other == this) return true;
    if (!other) return false;
    return r == other->r && g == other->g && b == other->b && a == other->a;
}

Color* Color::RGB(int rgb) {
    return RGB(rgb, 255);
}

Color* Color::RGB(int rgb, int alpha) {
    // 0xFF8000 gives 255, 128, 0; bits above the low 24 are masked off, so opacity comes from
    // alpha alone.
    return new Color((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, alpha);
}

Color* Color::RGB(int red, int green, int blue) {
    return new Color(red, green, blue, 255);
}

Color* Color::RGB(int red, int green, int blue, int alpha) {
    return new Color(red, green, blue, alpha);
}

Color* Color::RGBF(double red, double green, double blue) {
    return RGBF(red, green, blue, 1.0);
}

Color* Color::RGBF(double red, double green, double blue, double alpha) {
    // Truncation turns 0.5 into 127, not 128.
    return new Color(static_cast<int>(red * 255), static_cast<int>(green * 255), static_cast<int>(blue * 255),
                     static_cast<int>(alpha * 255));
}

Color* Color::Grey(int value) {
    return new Color(value, value, value, 255);
}

Color* Color::Grey(int value, int alpha) {
    return new Color(value, value, value, alpha);
}

Color* Color::Blend(Color* c1, Color* c2) {
    KIV_ASSERT(c1 != nullptr && c2 != nullptr);
    return new Color((c1->r + c2->r) / 2, (c1->g + c2->g) / 2, (c1->b + c2->b) / 2, (c1->a + c2->a) / 2);
}

Color* Color::Blend(Color* c1, Color* c2, double t) {
    KIV_ASSERT(c1 != nullptr && c2 != nullptr);
    KIV_ASSERT(t >= 0.0 && t <= 1.0);
    if (t == 0.0) return c1;
    if (t == 1.0) return c2;
    // A t of 0.5 gives step 127; a t below 1/255 gives step 0, a new colour equal to c1.
    int step = static_cast<int>(t * 255);
    return new Color(BlendChannel(c1->r, c2->r, step), BlendChannel(c1->g, c2->g, step),
                     BlendChannel(c1->b, c2->b, step), BlendChannel(c1->a, c2->a, step));
}

int Color::MulValue(int a, int b) {
    // An opacity of 255 leaves a unchanged, and 128 with 128 gives 16384 / 255 = 64.
    return a * b / 255;
}

}  // namespace Kiv
