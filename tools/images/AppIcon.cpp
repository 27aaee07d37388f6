#include "AppIcon.h"

#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "OilArt.h"

namespace Tintwell::Art {

namespace {

constexpr int N = 4;
// Colour indices of the oil (see OilColors); the blue region at the top left has flooded from the source.
constexpr int BOARD[N][N] = {{0, 0, 3, 1}, {0, 4, 3, 5}, {0, 0, 2, 2}, {1, 5, 2, 3}};
constexpr double BOARD_LEFT = 17;
constexpr double CELL = 16.5;
constexpr double GAP = 2.4;

bool InSourceRegion(int x, int y) {
    return BOARD[y][x] == 0;
}

double CellX(int x) {
    return BOARD_LEFT + x * CELL;
}

void Tile(Canvas& cv) {
    cairo_t* cr = cv.Cr();
    cv.RoundedRect(4, 4, 92, 92, 20);
    cv.Linear(0, 4, 0, 96, {{0, Rgb::Bytes(40, 78, 150)}, {1, Rgb::Bytes(10, 24, 60)}});
    cairo_fill_preserve(cr);
    cv.Solid(Rgb::Bytes(150, 190, 255), 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The board's trough.
    cv.RoundedRect(BOARD_LEFT - 3, BOARD_LEFT - 3, N * CELL + 6 - GAP, N * CELL + 6 - GAP, 7);
    cv.Solid(Rgb::Bytes(4, 12, 34), 0.7);
    cairo_fill(cr);
}

// A cell's rounded square, and, for a source-region cell, the bridges to its region neighbours on the
// right and below, so the region fills as one body of oil.
void CellPath(Canvas& cv, int x, int y, bool region) {
    const double left = CellX(x);
    const double top = CellX(y);
    const double side = CELL - GAP;
    cv.RoundedRect(left, top, side, side, 3.2);
    if (!region) return;
    if (x + 1 < N && InSourceRegion(x + 1, y)) cairo_rectangle(cv.Cr(), left + side / 2, top, CELL, side);
    if (y + 1 < N && InSourceRegion(x, y + 1)) cairo_rectangle(cv.Cr(), left, top + side / 2, side, CELL);
}

// The rim goes first at twice its width and the fill over it, so only the outline of a union of pieces
// shows, not the seams between them.
void FillOil(Canvas& cv, Rgb base, double top, double bottom) {
    cairo_t* cr = cv.Cr();
    cv.Solid(base.Darker(0.55), 0.9);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cv.Linear(0, top, 0, bottom, {{0, base.Lighter(0.3)}, {0.6, base}, {1, base.Darker(0.25)}});
    cairo_fill(cr);
}

void Gloss(Canvas& cv, int x, int y) {
    cv.Ellipse(CellX(x) + 4.6, CellX(y) + 4.2, 2.6, 1.7);
    cv.Solid({1, 1, 1}, 0.7);
    cairo_fill(cv.Cr());
}

void Board(Canvas& cv) {
    const auto& oil = OilColors();
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            if (InSourceRegion(x, y)) continue;
            CellPath(cv, x, y, false);
            FillOil(cv, oil[BOARD[y][x]], CellX(y), CellX(y) + CELL);
            Gloss(cv, x, y);
        }
    }
    // Every piece of the region winds the same way, so the one fill covers their union.
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            if (InSourceRegion(x, y)) CellPath(cv, x, y, true);
        }
    }
    FillOil(cv, oil[0], CellX(0), CellX(3));
    Gloss(cv, 0, 0);
    Gloss(cv, 0, 2);
}

// A drop of the region's colour falling onto its corner: the flood about to grow.
void Drop(Canvas& cv) {
    cairo_t* cr = cv.Cr();
    const double cx = 78;
    const double cy = 80;
    const double r = 9;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - 2.2 * r);
    cairo_curve_to(cr, cx + r * 0.25, cy - r * 1.2, cx + r, cy - r * 0.5, cx + r, cy);
    cairo_arc(cr, cx, cy, r, 0, M_PI);
    cairo_curve_to(cr, cx - r, cy - r * 0.5, cx - r * 0.25, cy - r * 1.2, cx, cy - 2.2 * r);
    cairo_close_path(cr);
    const Rgb base = OilColors()[0];
    cv.Linear(0, cy - 2.2 * r, 0, cy + r, {{0, base.Lighter(0.45)}, {1, base.Darker(0.2)}});
    cairo_fill_preserve(cr);
    cv.Solid({1, 1, 1}, 0.95);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cv.Ellipse(cx - r * 0.4, cy - r * 0.2, r * 0.2, r * 0.34);
    cv.Solid({1, 1, 1}, 0.8);
    cairo_fill(cr);
}

}  // namespace

void DrawAppIcon(Canvas& cv) {
    cairo_t* cr = cv.Cr();
    cairo_save(cr);
    cairo_scale(cr, cv.Width() / 100.0, cv.Height() / 100.0);
    Tile(cv);
    Board(cv);
    Drop(cv);
    cairo_restore(cr);
}

Bitmap PaintAppIcon(int side) {
    Canvas cv(side, side);
    DrawAppIcon(cv);
    return cv.ToBitmap();
}

bool WriteAppIconSvg(const std::string& path, int side) {
    cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), side, side);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    {
        Canvas cv(surface, side, side);
        DrawAppIcon(cv);
    }
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status == CAIRO_STATUS_SUCCESS) return true;
    std::fprintf(stderr, "images: cannot write %s (%s)\n", path.c_str(), cairo_status_to_string(status));
    return false;
}

}  // namespace Tintwell::Art
