/*
 * Wraps a cairo surface and its context, and gives painters helpers for shapes, gradients and
 * centred lettering. The path helpers only append outlines and the source helpers only set the
 * paint, so nothing shows until the caller fills or strokes through Cr(). Lettering depends on one
 * font face shared by all canvases, so SetFontFile has to run before text is measured or drawn.
 * ToBitmap comes last and copies the pixels out with straight alpha.
 */
#include "Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Tintwell::Art {

namespace {

// One font face for the whole run; the FreeType library and face live until the process ends.
cairo_font_face_t* g_fontFace = nullptr;

}  // namespace

// When the file cannot be read, the face stays as it was, and SelectFont falls back to a plain one
// if none was ever set.
void Canvas::SetFontFile(const std::string& path) {
    static FT_Library library = nullptr;
    if (library == nullptr && FT_Init_FreeType(&library) != 0) return;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "images: cannot read font %s, using a plain face\n", path.c_str());
        return;
    }
    g_fontFace = cairo_ft_font_face_create_for_ft_face(face, 0);
}

// The members are initialised in the order of their declaration, so surface has to stay declared
// before cr, which is created from it.
Canvas::Canvas(int w, int h)
    : width(w),
      height(h),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)),
      cr(cairo_create(surface)) {}

// Takes its own reference, so the destructor can release the surface in the same way for both
// constructors, and the caller still has to release its own.
Canvas::Canvas(cairo_surface_t* target, int w, int h)
    : width(w), height(h), surface(cairo_surface_reference(target)), cr(cairo_create(surface)) {}

Canvas::~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

Bitmap Canvas::ToBitmap() {
    // Cairo may hold back drawing, so it must be flushed before the pixel memory is read.
    cairo_surface_flush(surface);
    Bitmap out(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are stride bytes apart, which can be more than width * 4, so each row's address is
    // worked out from the stride.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = row[x];
            const int a = static_cast<int>(v >> 24);
            // Fully transparent pixels hold no colour and would divide by zero below; they keep
            // the value the new Bitmap gave them.
            if (a == 0) continue;
            // Cairo stores colours multiplied by alpha; this divides it out again and rounds to
            // the nearest value. A stored 64 with alpha 128 gives (64 * 255 + 64) / 128 = 128.
            auto un = [a](std::uint32_t c) { return static_cast<std::uint8_t>((c * 255 + a / 2) / a); };
            out.At(x, y) = {un((v >> 16) & 0xFF), un((v >> 8) & 0xFF), un(v & 0xFF),
                            static_cast<std::uint8_t>(a)};
        }
    }
    return out;
}

// The radius is limited to half the shorter side, so 100x20 with r = 30 uses 10 and gets fully
// round ends. The straight sides need no calls of their own, as cairo_arc draws a line from the
// current point to the start of each arc.
void Canvas::RoundedRect(double x, double y, double w, double h, double r) {
    r = std::min(r, std::min(w, h) / 2.0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

// Goes round 2 * points corners, outer and inner in turn. Cairo's y axis points down, so the
// quarter turn taken off puts the first outer corner at the top when rotation is 0; with 5 points
// the corners are 36 degrees apart.
void Canvas::Star(double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double radius = (i % 2 == 0) ? outer : inner;
        const double angle = rotation - M_PI / 2 + i * M_PI / points;
        const double x = cx + radius * std::cos(angle);
        const double y = cy + radius * std::sin(angle);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

// Scales a unit circle. The path survives cairo_restore but the scale does not, so a later stroke
// has an even line width. Neither radius may be 0, as cairo refuses such a scale and the context
// stays in an error state.
void Canvas::Ellipse(double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void Canvas::Solid(Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Takes over the caller's reference to the pattern. The context holds its own once the source is
// set, so the one from creation can be released here.
void Canvas::SetPattern(cairo_pattern_t* pattern, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.color.r, s.color.g, s.color.b, s.alpha);
    }
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

void Canvas::Linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    SetPattern(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void Canvas::Radial(double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops) {
    SetPattern(cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1), stops);
}

// Offset 0 lies on the circle round (fx, fy) and offset 1 on the one round (cx, cy), so the bright
// or dark spot can sit off centre.
void Canvas::RadialOffset(double fx, double fy, double r0, double cx, double cy, double r1,
                          std::initializer_list<Stop> stops) {
    SetPattern(cairo_pattern_create_radial(fx, fy, r0, cx, cy, r1), stops);
}

// Measures the outline at size 100 and scales in proportion: ink of 300x80 to fit in 150x60 gives
// min(0.5, 0.75), so size 50. The font settings are restored, but a path is not part of cairo's
// saved state, so any path begun before the call is lost.
double Canvas::FitTextSize(const std::string& text, double maxWidth, double maxHeight) {
    const double probe = 100.0;
    cairo_save(cr);
    cairo_new_path(cr);
    TextPath(text, probe, 0, 0);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    cairo_restore(cr);
    // Text without ink, such as blanks, has an empty outline and would divide by zero.
    if (x1 <= x0 || y1 <= y0) return probe;
    return probe * std::min(maxWidth / (x1 - x0), maxHeight / (y1 - y0));
}

void Canvas::SelectFont(double size) {
    if (g_fontFace != nullptr) {
        cairo_set_font_face(cr, g_fontFace);
    } else {
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    }
    cairo_set_font_size(cr, size);
}

// Centres the ink, not the advance box. With ink 20 high, a y_bearing of -20 and cy = 50, the
// baseline lands at 60 and the ink spans 40 to 60. Texts with and without descenders therefore get
// different baselines for the same cy.
void Canvas::TextPath(const std::string& text, double size, double cx, double cy) {
    SelectFont(size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text.c_str());
}

// Places the origin from the extents of the whole text, then moves right by the advance of the
// letters before index. One byte is drawn, and an index beyond the text's length makes substr
// throw.
void Canvas::LetterPath(const std::string& text, std::size_t index, double size, double cx, double cy) {
    SelectFont(size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_text_extents_t before;
    cairo_text_extents(cr, text.substr(0, index).c_str(), &before);
    const double x = cx - ext.width / 2 - ext.x_bearing + (index == 0 ? 0.0 : before.x_advance);
    cairo_move_to(cr, x, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text.substr(index, 1).c_str());
}

}  // namespace Tintwell::Art
