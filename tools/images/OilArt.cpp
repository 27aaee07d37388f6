#include "OilArt.h"

#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace Tintwell::Art {

namespace {

// Inset of the oil boundary from a differing side, and the width of the rounded bevel, as fractions of
// the quarter tile h. The bevel is narrower than h - inset, so every quarter is flat where it meets
// another quarter of the same blob.
constexpr double INSET = 0.16;
constexpr double BEVEL = 0.46;
// Highlights run on a line this far inside the boundary.
constexpr double GLINT_INSET = 0.17;
constexpr double GLINT_WIDTH = 0.065;
// Strength of the gloss line the oil itself carries under the highlight tiles.
constexpr double GLOSS = 0.45;

struct Vec {
    double x = 0, y = 0;
};

enum class Shape { Outer, SideEdge, VertEdge, Notch, Solid };
enum Quadrant { TL = 0, TR = 1, BL = 2, BR = 3 };

struct ColumnShape {
    Quadrant quadrant;
    Shape shape;
};

// Which quarter and which shape each oilmap column holds (the board's tile table).
ColumnShape ShapeOf(int column) {
    static const ColumnShape shapes[17] = {
        {TL, Shape::Outer}, {TL, Shape::SideEdge}, {TR, Shape::SideEdge}, {TL, Shape::Notch},
        {TR, Shape::Outer}, {TR, Shape::VertEdge}, {TL, Shape::VertEdge}, {TR, Shape::Notch},
        {BR, Shape::Outer}, {BR, Shape::SideEdge}, {BL, Shape::SideEdge}, {BR, Shape::Notch},
        {BL, Shape::Outer}, {BL, Shape::VertEdge}, {BR, Shape::VertEdge}, {BL, Shape::Notch},
        {TL, Shape::Solid},
    };
    return shapes[column];
}

// Signed distance (inside positive) to the oil boundary in quarter coordinates where (0, 0) is the cell
// corner and (h, h) the cell centre, and the unit gradient pointing into the oil.
double CanonicalDistance(Shape shape, double u, double v, double h, Vec* inward) {
    const double g = INSET * h;
    switch (shape) {
        case Shape::Outer: {
            const double dx = h - u;
            const double dy = h - v;
            const double d = std::max(1e-9, std::hypot(dx, dy));
            *inward = {dx / d, dy / d};
            return (h - g) - d;
        }
        case Shape::SideEdge:
            *inward = {1, 0};
            return u - g;
        case Shape::VertEdge:
            *inward = {0, 1};
            return v - g;
        case Shape::Notch: {
            const double d = std::max(1e-9, std::hypot(std::max(u, 0.0), std::max(v, 0.0)));
            *inward = {std::max(u, 0.0) / d, std::max(v, 0.0) / d};
            return d - g;
        }
        case Shape::Solid:
            *inward = {0, 0};
            return 1e9;
    }
    return 0;
}

// Light from the top left, towards the viewer.
Vec LightDirection2D() {
    return {-0.55, -0.7};
}

double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// Brightness of a highlight on a boundary whose outward normal points at angle theta (radians, y down):
// the key light from the top left plus a dim rim from the bottom right.
double GlintWeight(double theta) {
    const double key = std::max(0.0, std::cos(theta - 1.25 * M_PI));
    const double rim = std::max(0.0, std::cos(theta - 0.25 * M_PI));
    return std::pow(key, 1.5) + 0.2 * std::pow(rim, 1.5);
}

double GlintBand(double offset, double width) {
    return std::exp(-(offset * offset) / (width * width));
}

// Colour of the oil surface at signed distance sd (pixels) with inward gradient n, for a quarter tile of
// h pixels (bevel width BEVEL h).
Pixel ShadeOil(Rgb base, double sd, Vec n, double h) {
    const double wb = BEVEL * h;
    const double coverage = Clamp01(sd + 0.5);
    if (coverage <= 0) return {};
    const double t = Clamp01(sd / wb);
    // Quarter-circle height profile: steep at the boundary, flat inside.
    const double rise = 1.0 - t;
    const double slope = std::min(3.0, rise / std::max(0.08, std::sqrt(1.0 - rise * rise)));
    double nx = -slope * n.x;
    double ny = -slope * n.y;
    double nz = 1.0;
    const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= len;
    ny /= len;
    nz /= len;
    const Vec l2 = LightDirection2D();
    const double lz = 0.75;
    const double ll = std::sqrt(l2.x * l2.x + l2.y * l2.y + lz * lz);
    const double diffuse = std::max(0.0, (nx * l2.x + ny * l2.y + nz * lz) / ll);
    const double flat = lz / ll;
    double light = 0.3 + 0.7 * diffuse / flat;
    // The rim darkens towards the boundary, giving the blob its depth.
    light *= 0.78 + 0.22 * std::pow(t, 0.6);
    Rgb c = light >= 1.0 ? base.Lighter(std::min(0.5, (light - 1.0) * 0.9)) : base.Darker(1.0 - light);
    // A soft specular sheen on the bevel facing the light.
    const double hx = l2.x / ll;
    const double hy = l2.y / ll;
    const double hz = lz / ll + 1.0;
    const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    const double sheen = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hl), 40.0) * (1.0 - t);
    c = c.Lighter(Clamp01(sheen * 0.55));
    // A soft gloss line on the highlights' inset line, a function of distance and normal like the rest, so
    // it runs on unbroken through every quarter join where the highlight tiles stop.
    if (n.x != 0 || n.y != 0) {
        double theta = std::atan2(-n.y, -n.x);
        if (theta < 0) theta += 2 * M_PI;
        c = c.Lighter(
            Clamp01(GLOSS * GlintBand(sd - GLINT_INSET * h, GLINT_WIDTH * h * 1.2) * GlintWeight(theta)));
    }
    // A thin dark outline keeps blobs crisp on light backgrounds.
    if (sd < 1.4) c = c.Darker(0.35 * (1.0 - Clamp01(sd / 1.4)));
    auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(coverage)};
}

Pixel White(double alpha) {
    return {255, 255, 255, static_cast<std::uint8_t>(std::lround(Clamp01(alpha) * 255))};
}

// Corner glint of a whole-cell highlight tile: the inset circle of an isolated cell, weighted by a
// triangular window around the quadrant's diagonal so adjacent corner glints add up evenly.
double CornerGlint(double x, double y, double c, double centreAngle) {
    const double h = c / 2;
    const double dx = x - h;
    const double dy = y - h;
    const double r = std::hypot(dx, dy);
    const double lineRadius = h - INSET * h - GLINT_INSET * h;
    double theta = std::atan2(dy, dx);
    double diff = std::remainder(theta - centreAngle, 2 * M_PI);
    const double window = Clamp01(1.0 - std::abs(diff) / (0.5 * M_PI));
    if (theta < 0) theta += 2 * M_PI;
    // Thickest in the middle of the corner, tapering towards the sides like a reflection on a drop.
    return GlintBand(r - lineRadius, GLINT_WIDTH * h * (0.6 + 0.9 * window)) * std::sqrt(window) *
           GlintWeight(theta);
}

// The top-left glint runs on a little along the straight top and left lines, the way the edge streaks of
// the neighbouring cells would, fading out while it is still inside the isolated cell's circle (so it stays
// on the oil whatever the neighbours are).
double KeyGlint(double x, double y, double c) {
    const double h = c / 2;
    const double line = INSET * h + GLINT_INSET * h;
    const double reach = 0.42 * h;
    auto run = [&](double along, double across, double theta) {
        if (along < h) return 0.0;
        const double t = Clamp01((along - h) / reach);
        // Starts at the strength the arc has where it meets the line (its window is one half there).
        return GlintBand(across - line, GLINT_WIDTH * h * 1.05) * GlintWeight(theta) * std::sqrt(0.5) *
               (1 - t) * (1 - t);
    };
    const double arc = CornerGlint(x, y, c, 1.25 * M_PI);
    return std::max({arc, run(x, y, 1.5 * M_PI), run(y, x, M_PI)});
}

}  // namespace

const std::array<Rgb, 6>& OilColors() {
    // Hues after the Okabe-Ito set, tuned so that every pair stays apart in lightness or hue also under
    // simulated deuteranopia, protanopia and tritanopia (the resource checks hold the margins).
    static const std::array<Rgb, 6> colors = {
        Rgb::Bytes(44, 72, 206),   // blue
        Rgb::Bytes(228, 80, 20),   // red (vermilion)
        Rgb::Bytes(4, 138, 94),    // green (bluish)
        Rgb::Bytes(250, 224, 70),  // yellow
        Rgb::Bytes(62, 188, 250),  // cyan (sky)
        Rgb::Bytes(186, 70, 158),  // magenta (reddish purple)
    };
    return colors;
}

Bitmap PaintOilQuarter(int column, int color, int h) {
    Bitmap tile(h, h);
    const Rgb base = OilColors()[color];
    if (column == DROP_COLUMN) {
        // The drop is drawn scaled up to the whole cell, so it is an isolated cell at half scale.
        const double centre = h / 2.0;
        const double radius = (h - INSET * h) / 2.0;
        for (int py = 0; py < h; ++py) {
            for (int px = 0; px < h; ++px) {
                const double dx = centre - (px + 0.5);
                const double dy = centre - (py + 0.5);
                const double d = std::max(1e-9, std::hypot(dx, dy));
                tile.At(px, py) = ShadeOil(base, radius - d, {dx / d, dy / d}, h / 2.0);
            }
        }
        return tile;
    }
    const ColumnShape cs = ShapeOf(column);
    const bool mirrorX = cs.quadrant == TR || cs.quadrant == BR;
    const bool mirrorY = cs.quadrant == BL || cs.quadrant == BR;
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < h; ++px) {
            const double u = mirrorX ? h - (px + 0.5) : px + 0.5;
            const double v = mirrorY ? h - (py + 0.5) : py + 0.5;
            Vec n;
            const double sd = CanonicalDistance(cs.shape, u, v, h, &n);
            if (mirrorX) n.x = -n.x;
            if (mirrorY) n.y = -n.y;
            tile.At(px, py) = ShadeOil(base, sd, n, h);
        }
    }
    return tile;
}

Bitmap PaintOilMap(int h) {
    Bitmap sheet(OilMapWidth(h), OilMapHeight(h));
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < OIL_COLUMNS; ++col) {
            Bitmap tile = PaintOilQuarter(col, row, h);
            tile.BleedColor();
            sheet.BlitExtruded(tile, OIL_GAP + col * (h + OIL_GAP), OIL_GAP + row * (h + OIL_GAP),
                               OIL_GAP / 2);
        }
    }
    // The outer border takes the extrusion further, up to the sheet's edge.
    const int w = sheet.Width();
    const int hh = sheet.Height();
    for (int y = 0; y < hh; ++y) {
        for (int x = 0; x < w; ++x) {
            const int sx = std::clamp(x, OIL_GAP / 2, w - 1 - OIL_GAP / 2);
            const int sy = std::clamp(y, OIL_GAP / 2, hh - 1 - OIL_GAP / 2);
            if (sx != x || sy != y) sheet.At(x, y) = sheet.At(sx, sy);
        }
    }
    return sheet;
}

Bitmap PaintBlicks(int c) {
    Bitmap sheet(8 * c, c);
    const double h = c / 2.0;
    const double line = INSET * h + GLINT_INSET * h;
    const double width = GLINT_WIDTH * h;
    for (int py = 0; py < c; ++py) {
        for (int px = 0; px < c; ++px) {
            const double x = px + 0.5;
            const double y = py + 0.5;
            const double values[8] = {
                KeyGlint(x, y, c) * 1.1,                  // top-left
                CornerGlint(x, y, c, 1.75 * M_PI) * 1.1,  // top-right
                CornerGlint(x, y, c, 0.25 * M_PI) * 1.0,  // bottom-right
                CornerGlint(x, y, c, 0.75 * M_PI) * 1.1,  // bottom-left
                GlintBand(y - line, width) * GlintWeight(1.5 * M_PI) * 0.7,
                GlintBand((c - x) - line, width) * GlintWeight(0.0) * 0.45,
                GlintBand((c - y) - line, width) * GlintWeight(0.5 * M_PI) * 0.45,
                GlintBand(x - line, width) * GlintWeight(M_PI) * 0.7,
            };
            for (int t = 0; t < 8; ++t) {
                if (values[t] > 0.004) sheet.At(t * c + px, py) = White(values[t]);
            }
        }
    }
    sheet.BleedColor();
    return sheet;
}

Bitmap PaintBlicksSmall(int h) {
    // The item is drawn 1.2 h wide: one tile pixel is 1.2 screen pixels, so the inset g is g / 1.2
    // here. Concave corners sit where the slot rectangles put the cell corners.
    Bitmap sheet(8 * h, h);
    struct Corner {
        double fx, fy;  // corner position as a fraction of the item
        double sx, sy;  // direction into the cell
    };
    const Corner corners[4] = {
        {0.875, 0.875, -1, -1},  // tile 0: bottom-right notch
        {0.167, 0.875, 1, -1},   // tile 1: bottom-left
        {0.125, 0.125, 1, 1},    // tile 2: top-left
        {0.833, 0.167, -1, 1},   // tile 3: top-right
    };
    const double g = INSET * h / 1.2;
    for (int t = 0; t < 4; ++t) {
        const Corner& k = corners[t];
        for (int py = 0; py < h; ++py) {
            for (int px = 0; px < h; ++px) {
                const double dx = (px + 0.5) - k.fx * h;
                const double dy = (py + 0.5) - k.fy * h;
                if (dx * k.sx < 0 || dy * k.sy < 0) continue;
                const double r = std::hypot(dx, dy);
                // The oil surface there faces the corner: its outward normal points from the pixel to it.
                double theta = std::atan2(-dy, -dx);
                if (theta < 0) theta += 2 * M_PI;
                const double spread = Clamp01(std::min(std::abs(dx), std::abs(dy)) / (0.6 * g + 0.5));
                const double value = GlintBand(r - 1.9 * g, 0.55 * g + 0.35) *
                                     std::max(0.3, GlintWeight(theta)) * (0.35 + 0.65 * spread);
                if (value > 0.004) sheet.At(t * h + px, py) = White(value * 0.9);
            }
        }
    }
    sheet.BleedColor();
    return sheet;
}

Bitmap PaintSingleBalls(int c) {
    Bitmap sheet(6 * c, c);
    const int h = c / 2;
    const Bitmap blicks = PaintBlicks(c);
    const Bitmap glintTl = blicks.Crop(0, 0, c, c);
    const Bitmap glintBr = blicks.Crop(2 * c, 0, c, c);
    for (int color = 0; color < 6; ++color) {
        Bitmap ball(c, c);
        ball.Compose(PaintOilQuarter(0, color, h), 0, 0);
        ball.Compose(PaintOilQuarter(4, color, h), c - h, 0);
        ball.Compose(PaintOilQuarter(12, color, h), 0, c - h);
        ball.Compose(PaintOilQuarter(8, color, h), c - h, c - h);
        ball.Compose(glintTl, 0, 0);
        ball.Compose(glintBr, 0, 0);
        ball.BleedColor();
        sheet.Blit(ball, color * c, 0);
    }
    return sheet;
}

namespace {

// Outlines in a unit box centred on (0, 0): each colour its own shape, told apart by its outline alone.
void SymbolPath(Canvas& canvas, int color, double cx, double cy, double r) {
    cairo_t* cr = canvas.Cr();
    switch (color) {
        case 0:  // blue: a circle
            canvas.Ellipse(cx, cy, 0.8 * r, 0.8 * r);
            break;
        case 1:  // red: a triangle
            cairo_move_to(cr, cx, cy - 0.9 * r);
            cairo_line_to(cr, cx + 0.95 * r, cy + 0.75 * r);
            cairo_line_to(cr, cx - 0.95 * r, cy + 0.75 * r);
            cairo_close_path(cr);
            break;
        case 2:  // green: a square
            cairo_rectangle(cr, cx - 0.7 * r, cy - 0.7 * r, 1.4 * r, 1.4 * r);
            break;
        case 3:  // yellow: a diamond
            cairo_move_to(cr, cx, cy - r);
            cairo_line_to(cr, cx + 0.8 * r, cy);
            cairo_line_to(cr, cx, cy + r);
            cairo_line_to(cr, cx - 0.8 * r, cy);
            cairo_close_path(cr);
            break;
        case 4: {  // cyan: a plus
            const double a = 0.9 * r;
            const double b = 0.32 * r;
            cairo_move_to(cr, cx - b, cy - a);
            cairo_line_to(cr, cx + b, cy - a);
            cairo_line_to(cr, cx + b, cy - b);
            cairo_line_to(cr, cx + a, cy - b);
            cairo_line_to(cr, cx + a, cy + b);
            cairo_line_to(cr, cx + b, cy + b);
            cairo_line_to(cr, cx + b, cy + a);
            cairo_line_to(cr, cx - b, cy + a);
            cairo_line_to(cr, cx - b, cy + b);
            cairo_line_to(cr, cx - a, cy + b);
            cairo_line_to(cr, cx - a, cy - b);
            cairo_line_to(cr, cx - b, cy - b);
            cairo_close_path(cr);
            break;
        }
        default:  // magenta: a heart
            cairo_move_to(cr, cx, cy + 0.9 * r);
            cairo_curve_to(cr, cx - 1.3 * r, cy, cx - 0.75 * r, cy - 1.1 * r, cx, cy - 0.4 * r);
            cairo_curve_to(cr, cx + 0.75 * r, cy - 1.1 * r, cx + 1.3 * r, cy, cx, cy + 0.9 * r);
            cairo_close_path(cr);
            break;
    }
}

}  // namespace

// White shapes with a dark rim, so that each reads on its own oil and under the highlights.
Bitmap PaintColorSymbols(int c) {
    Canvas canvas(6 * c, c);
    const double r = 0.36 * c;
    const double rim = std::max(1.0, 0.07 * c);
    for (int color = 0; color < 6; ++color) {
        SymbolPath(canvas, color, (color + 0.5) * c, 0.5 * c, r);
        cairo_set_line_join(canvas.Cr(), CAIRO_LINE_JOIN_ROUND);
        canvas.Solid({0, 0, 0}, 0.6);
        cairo_set_line_width(canvas.Cr(), 2 * rim);
        cairo_stroke_preserve(canvas.Cr());
        canvas.Solid({1, 1, 1}, 0.92);
        cairo_fill(canvas.Cr());
    }
    return canvas.ToBitmap();
}

TileChooser::CellTiles ChooseTiles(const PreviewBoard& board, int x, int y) {
    return TileChooser::Choose(
        TileChooser::SameNeighbours(x, y, [&](int cx, int cy) { return board.At(cx, cy); }));
}

}  // namespace Tintwell::Art
