// A cairo drawing surface with the path, gradient and lettering helpers every painter shares.
// Used by the picture painters; the result is handed on as a straight-alpha Bitmap.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <string>

#include "Bitmap.h"

namespace Tintwell::Art {

struct Rgb {
    double r = 0, g = 0, b = 0;
    static Rgb Bytes(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
    Rgb Mix(Rgb o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
    Rgb Lighter(double t) const { return Mix({1, 1, 1}, t); }
    Rgb Darker(double t) const { return Mix({0, 0, 0}, t); }
};

struct Stop {
    double offset;
    Rgb color;
    double alpha = 1.0;
};

class Canvas {
public:
    Canvas(int w, int h);
    // Draws onto another cairo surface (an SVG file, for instance), which the canvas holds a reference on.
    Canvas(cairo_surface_t* target, int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() { return cr; }
    int Width() const { return width; }
    int Height() const { return height; }
    Bitmap ToBitmap();  // only for a canvas of its own image surface

    // Paths (appended to the current path).
    void RoundedRect(double x, double y, double w, double h, double r);
    void Star(double cx, double cy, double outer, double inner, int points, double rotation);
    void Ellipse(double cx, double cy, double rx, double ry);

    // Sources.
    void Solid(Rgb c, double alpha = 1.0);
    void Linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
    void Radial(double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops);
    void RadialOffset(double fx, double fy, double r0, double cx, double cy, double r1,
                      std::initializer_list<Stop> stops);

    // Lettering in the shipped font: appends the text's outline centred on (cx, cy) at the given pixel
    // size. Without a font file (set once per run) a plain sans face is used.
    void TextPath(const std::string& text, double size, double cx, double cy);
    // Only the outline of letter `index` (an ASCII text) where TextPath would put it.
    void LetterPath(const std::string& text, std::size_t index, double size, double cx, double cy);
    static void SetFontFile(const std::string& path);
    // The largest size at which the text's ink fits in max width x max height.
    double FitTextSize(const std::string& text, double maxWidth, double maxHeight);

private:
    void SelectFont(double size);
    void SetPattern(cairo_pattern_t* pattern, std::initializer_list<Stop> stops);

    int width;
    int height;
    cairo_surface_t* surface;
    cairo_t* cr;
};

}  // namespace Tintwell::Art
