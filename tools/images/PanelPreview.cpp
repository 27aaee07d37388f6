/*
 * Composes one sheet showing how a class's panels and bars look once stretched. WritePanelPreview
 * finds each picture by name, has it cut into nine or three parts, and draws it at two widths per
 * row, moving down the sheet row by row. Both stretch functions cut their parts from the source
 * and pass them to one helper that scales and places them.
 */
#include "PanelPreview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Painters.h"

namespace Tintwell::Art {

namespace {

// The first match wins, so of several variants sharing a name the earliest in the list is shown.
// The pointer leads into images and holds only while that vector is unchanged.
const Bitmap* Named(const std::vector<RenderedImage>& images, const std::string& name) {
    for (const RenderedImage& img : images) {
        if (img.name == name) return &img.bitmap;
    }
    return nullptr;
}

// Empty parts are skipped: a target narrower than its two borders gives the middle a negative
// width.
void Place(Bitmap& out, const Bitmap& part, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0 || part.Width() <= 0 || part.Height() <= 0) return;
    out.Compose(Resize(part, w, h), x, y);
}

}  // namespace

Bitmap StretchNinePart(const Bitmap& src, double fraction, int width, int height) {
    Bitmap out(width, height);
    // Borders keep their pixel size and only the middle stretches. A 100 px wide source at 0.33 is
    // cut at 0, 33, 67 and 100; at width 300 the cuts land on 0, 33, 267 and 300, so 34 px of
    // middle become 234.
    const int bx = static_cast<int>(std::lround(fraction * src.Width()));
    const int by = static_cast<int>(std::lround(fraction * src.Height()));
    const int sx[4] = {0, bx, src.Width() - bx, src.Width()};
    const int sy[4] = {0, by, src.Height() - by, src.Height()};
    const int dx[4] = {0, bx, width - bx, width};
    const int dy[4] = {0, by, height - by, height};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (sx[i + 1] <= sx[i] || sy[j + 1] <= sy[j]) continue;
            const Bitmap part = src.Crop(sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]);
            Place(out, part, dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]);
        }
    }
    return out;
}

Bitmap StretchThreePart(const Bitmap& src, double fraction, int width, int height) {
    Bitmap out(width, height);
    const int end = static_cast<int>(std::lround(fraction * src.Width()));
    // Multiplies before the truncating division: an 88 px end of an 80 px high source, drawn 40
    // high, becomes 88 * 40 / 80 = 44 px. The source height must not be zero.
    const int drawnEnd = end * height / src.Height();
    Place(out, src.Crop(0, 0, end, src.Height()), 0, 0, drawnEnd, height);
    Place(out, src.Crop(end, 0, src.Width() - 2 * end, src.Height()), drawnEnd, 0, width - 2 * drawnEnd,
          height);
    Place(out, src.Crop(src.Width() - end, 0, end, src.Height()), width - drawnEnd, 0, drawnEnd, height);
    return out;
}

void WritePanelPreview(const ResolutionClass& rc, const std::vector<RenderedImage>& images,
                       const std::string& path) {
    struct Panel {
        const char* name;
        double fraction;
    };
    const Panel panels[] = {{"msgbox", 0.33},
                            {"msgboxcool", 0.33},
                            {"logobar", 0.25},
                            {"whitepanel_normal", 0.33},
                            {"whitepanel_pressed", 0.33},
                            {"whitepanel_header_top", 0.33},
                            {"whitepanel_atlantida", 0.09}};
    const Panel bars[] = {{"button_rect_normal", 0.045},
                          {"button_rect_pressed", 0.045},
                          {"button_nav_normal", 0.22},
                          {"button_rate_normal", 0.12},
                          {"progress_panel", 0.04},
                          {"progress_indicator", 0.04},
                          {"preload_progress_panel", 0.026},
                          {"preload_progress_indicator", 0.026},
                          {"slider", 0.33}};
    const int unit = static_cast<int>(rc.Base() / 4);
    const int width = rc.width * 2;
    int height = unit;
    // These sums must match the steps of y below. With a unit of 60 a panel row takes 60 + 15 = 75
    // px; a picture that is not found leaves its room unused at the bottom.
    for (std::size_t i = 0; i < std::size(panels); ++i)
        height += unit + unit / 4;
    for (std::size_t i = 0; i < std::size(bars); ++i)
        height += static_cast<int>(rc.LargeButton()) + unit / 4;
    const Bitmap* bk = Named(images, "bk");
    Bitmap out = bk != nullptr ? Resize(*bk, width, height) : PaintDusk(width, height);
    int y = unit / 2;
    for (const Panel& p : panels) {
        const Bitmap* src = Named(images, p.name);
        if (src == nullptr) continue;
        // One wide and one tall stretch of each panel.
        out.Compose(StretchNinePart(*src, p.fraction, width * 3 / 5, unit), unit / 4, y);
        out.Compose(StretchNinePart(*src, p.fraction, width / 4, unit), width * 3 / 5 + unit / 2, y);
        y += unit + unit / 4;
    }
    for (const Panel& p : bars) {
        const Bitmap* src = Named(images, p.name);
        if (src == nullptr) continue;
        // Thin bars keep their own height, the others get MediumButton, and both stay below the
        // LargeButton row step. With LargeButton 52 and MediumButton 44, a 25 px bar stays 25 and
        // a 52 px button is drawn at 44.
        const int h =
            src->Height() < rc.LargeButton() / 2 ? src->Height() : static_cast<int>(rc.MediumButton());
        out.Compose(StretchThreePart(*src, p.fraction, width / 5, h), unit / 4, y);
        out.Compose(StretchThreePart(*src, p.fraction, width * 3 / 5, h), width / 5 + unit / 2, y);
        y += static_cast<int>(rc.LargeButton()) + unit / 4;
    }
    if (!WriteFileBytes(path, EncodePng(out)))
        std::fprintf(stderr, "images: cannot write %s\n", path.c_str());
}

}  // namespace Tintwell::Art
