/*
 * Draws pictures from code alone: a painter makes a Canvas of the wanted pixel size, builds cairo
 * paths and gradients on it with the helpers of the unnamed namespace, and hands back a Bitmap,
 * usually through Finish. The helpers share the cairo context as state, so the current path,
 * source colour, line width, cap and join carry over from one call to the next, and the order of
 * calls matters: path, then source, then fill or stroke. Later shapes cover earlier ones, which is
 * how rims and overlaps are made. The scene painters compute a background pixel by pixel and
 * compose canvas drawings over it. The noise is a pure function of position and seed, so equal
 * arguments give equal pictures.
 */
#include "Painters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "BoardPreview.h"
#include "OilArt.h"

namespace Tintwell::Art {

namespace {

const Rgb INK = Rgb::Bytes(18, 28, 52);            // outlines and rims
const Rgb BUTTON_BLUE = Rgb::Bytes(30, 104, 200);  // menus and round buttons
const Rgb ACCENT = Rgb::Bytes(18, 150, 170);       // navigation buttons
const Rgb ORANGE = Rgb::Bytes(250, 140, 20);       // the rate button
const Rgb GOLD = Rgb::Bytes(250, 196, 40);
const Rgb TITLE_BLUE = Rgb::Bytes(0, 68, 170);

// Used where noise terms can leave the 0..1 range, before a value serves as a mixing weight or is
// turned into a byte.
double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// Deterministic lattice noise for the background scenes.
double Hash(int x, int y, int seed) {
    // The casts to unsigned make negative coordinates and overflowing products wrap around, which
    // is well defined; the same sums in int would not be.
    std::uint32_t n = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2147483647u;
    // The shifts carry high bits down into the low ones, which are the ones kept below, so that
    // neighbouring lattice points give unrelated values.
    n = (n ^ (n >> 13)) * 1274126177u;
    n ^= n >> 16;
    // Keeps the low 24 bits, so the result runs from 0 to 1 with both ends possible.
    return (n & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

// Blends the hashes of the four lattice points around (x, y), first along x on the upper and lower
// edge, then along y between the two. The weights lie in 0..1, so the result stays in 0..1 as
// well, and on a lattice point it equals that point's hash.
double ValueNoise(double x, double y, int seed) {
    // floor, not a plain cast, since a cast rounds towards zero: -0.3 must fall in cell -1 with
    // fraction 0.7, not in cell 0 with a negative fraction.
    const int xi = static_cast<int>(std::floor(x));
    const int yi = static_cast<int>(std::floor(y));
    const double fx = x - xi;
    const double fy = y - yi;
    // Smoothstep: the slope is zero at 0 and 1, so no crease shows where two cells meet. A
    // fraction of 0.25 becomes 0.0625 * 2.5 = 0.156.
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed);
    const double c = Hash(xi, yi + 1, seed), d = Hash(xi + 1, yi + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Sums four layers of noise, each about twice as fine and half as strong as the one before. The
// weights 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375, so the result lies in 0..0.9375 and not in
// the full 0..1; the thresholds in the scenes below depend on that range.
double Fbm(double x, double y, int seed) {
    double sum = 0, amp = 0.5;
    for (int i = 0; i < 4; ++i) {
        // The seed moves by 17 per layer so that the layers draw on different lattice values; seed
        // 3 uses 3, 20, 37 and 54.
        sum += amp * ValueNoise(x, y, seed + i * 17);
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum;
}

// Fills the current path with the source, then strokes it with a dark rim, keeping the path.
void FillAndRim(Canvas& cv, Rgb rim, double width, double alpha = 1.0) {
    // The preserve variant keeps the outline for the stroke. The stroke itself then clears the
    // path, so a caller that needs the shape again has to build it again. The rim is centred on
    // the outline: half of its width covers the fill, half lies outside.
    cairo_fill_preserve(cv.Cr());
    cv.Solid(rim, alpha);
    cairo_set_line_width(cv.Cr(), width);
    cairo_set_line_join(cv.Cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cv.Cr());
}

// Starts a path at the first point and draws straight lines through the others.
void Polyline(Canvas& cv, std::initializer_list<std::pair<double, double>> points) {
    // The list must hold at least one point, because the first is read without a check.
    const auto* start = points.begin();
    // A move starts a new subpath but does not drop an existing one, so callers that want this
    // shape alone call cairo_new_path first. The figure stays open until the caller closes it.
    cairo_move_to(cv.Cr(), start->first, start->second);
    for (const auto* p = start + 1; p != points.end(); ++p)
        cairo_line_to(cv.Cr(), p->first, p->second);
}

// The picture's rounded outline, inset by half the rim width so a rim of width lw stays inside.
void InsetPanel(Canvas& cv, double lw, double r) {
    // With a width of 100 and lw 4 the path runs from 2 to 98, and the stroke covers 0 to 4 and 96
    // to 100.
    cv.RoundedRect(lw / 2, lw / 2, cv.Width() - lw, cv.Height() - lw, r);
}

// Strokes the current path in one colour.
void StrokeSolid(Canvas& cv, Rgb color, double width, double alpha = 1.0) {
    // The path is gone afterwards, but colour and width stay set on the context. Padlock,
    // PaintRibbon and the Share icon draw their next shape with what is left here, so a change to
    // this state shows up there. Join and cap are not touched and come from the caller.
    cv.Solid(color, alpha);
    cairo_set_line_width(cv.Cr(), width);
    cairo_stroke(cv.Cr());
}

// A glossy rounded body: vertical gradient, a top gloss clipped to the shape, a dark rim.
void GlossyBody(Canvas& cv, double x, double y, double w, double h, double r, Rgb base, Look look) {
    cairo_t* cr = cv.Cr();
    // Both looks use the same body outline; pressing changes only the colours and the place and
    // strength of the gloss, so the button keeps its size when the looks are swapped.
    const bool pressed = look == Look::Pressed;
    const Rgb top = pressed ? base.Darker(0.25) : base.Lighter(0.3);
    const Rgb bottom = pressed ? base.Darker(0.45) : base.Darker(0.25);
    // 4% of the height but at least one unit, so small buttons keep a visible line: h = 50 gives
    // 2, h = 20 gives 1 instead of 0.8.
    const double lw = std::max(1.0, h * 0.04);
    cv.RoundedRect(x + lw / 2, y + lw / 2, w - lw, h - lw, r);
    cv.Linear(0, y, 0, y + h, {{0, top}, {0.55, pressed ? base.Darker(0.3) : base}, {1, bottom}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    const double gy = pressed ? y + h * 0.22 : y + lw;
    cv.RoundedRect(x + lw * 1.6, gy, w - lw * 3.2, h * 0.46, std::max(0.0, r - lw));
    cv.Linear(0, gy, 0, gy + h * 0.46, {{0, {1, 1, 1}, pressed ? 0.22 : 0.55}, {1, {1, 1, 1}, 0.04}});
    cairo_fill(cr);
    cairo_restore(cr);
    StrokeSolid(cv, base.Darker(0.6), lw, 0.9);
}

// Builds a ball from four layers: a radial gradient whose bright centre sits up and to the left, a
// dark outline, a thin light ring just inside it, and a flat elliptical gloss that fades
// downwards. The pressed look uses darker stops, a weaker ring and a weaker gloss set slightly
// lower.
void GlossyDisc(Canvas& cv, double cx, double cy, double r, Rgb base, Look look) {
    cairo_t* cr = cv.Cr();
    const bool pressed = look == Look::Pressed;
    const double lw = std::max(1.0, r * 0.07);
    // Half the line width is taken off so that the outline's outer edge ends at r and the whole
    // disc keeps the radius the caller asked for.
    const double rr = r - lw / 2;
    cv.Ellipse(cx, cy, rr, rr);
    cv.RadialOffset(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r,
                    {{0, pressed ? base.Darker(0.1) : base.Lighter(0.35)},
                     {0.7, pressed ? base.Darker(0.3) : base},
                     {1, base.Darker(pressed ? 0.5 : 0.35)}});
    cairo_fill_preserve(cr);
    StrokeSolid(cv, base.Darker(0.65), lw, 0.95);
    // Light rim inside the outline, and the gloss.
    cv.Ellipse(cx, cy, rr - lw, rr - lw);
    StrokeSolid(cv, {1, 1, 1}, lw * 0.7, pressed ? 0.12 : 0.3);
    const double gy = pressed ? cy - r * 0.3 : cy - r * 0.42;
    cv.Ellipse(cx, gy, r * 0.62, r * 0.38);
    cv.Linear(0, gy - r * 0.38, 0, gy + r * 0.38,
              {{0, {1, 1, 1}, pressed ? 0.25 : 0.6}, {1, {1, 1, 1}, 0.0}});
    cairo_fill(cr);
}

// The common last step of the painters that draw on a single canvas. PaintDusk, PaintUnderwater
// and PaintSocial do without it: they start from a background written with alpha 255 and compose
// their canvases onto that.
Bitmap Finish(Canvas& cv) {
    Bitmap b = cv.ToBitmap();
    b.BleedColor();
    return b;
}

// A whole-picture glossy button with corners of radius r.
Bitmap GlossyButton(int w, int h, double r, Rgb base, Look look) {
    Canvas cv(w, h);
    GlossyBody(cv, 0, 0, w, h, r, base, look);
    return Finish(cv);
}

// Scales drawing so that a 100 x 100 design box fills the picture (not uniformly).
void DesignBox(Canvas& cv) {
    // A 40 x 80 picture gets the factors 0.4 and 0.8, so design point (50, 50) lands on pixel (20,
    // 40). Line widths are scaled too, hence strokes come out thicker along the more stretched
    // direction.
    cairo_scale(cv.Cr(), cv.Width() / 100.0, cv.Height() / 100.0);
}

// Same, keeping the aspect: the design box is the largest centred square.
void SquareDesignBox(Canvas& cv) {
    // For 200 x 100 the scale is 1 and the box is moved right by 50. The move has to come before
    // the scale, since its amount is in pixels.
    const double s = std::min(cv.Width(), cv.Height()) / 100.0;
    cairo_translate(cv.Cr(), (cv.Width() - 100 * s) / 2, (cv.Height() - 100 * s) / 2);
    cairo_scale(cv.Cr(), s, s);
}

// Draws a gold star or, when gold is false, a grey one, in three layers: body, rim and gloss.
// Measures are in the caller's current units, so it works in pixels as well as inside a design
// box.
void StarShape(Canvas& cv, double cx, double cy, double r, bool gold) {
    cairo_t* cr = cv.Cr();
    const Rgb base = gold ? GOLD : Rgb::Bytes(150, 156, 168);
    cv.Star(cx, cy, r, r * 0.45, 5, 0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cv.RadialOffset(cx - r * 0.2, cy - r * 0.3, r * 0.05, cx, cy, r,
                    {{0, base.Lighter(0.6)}, {0.55, base}, {1, base.Darker(0.3)}});
    cairo_fill_preserve(cr);
    StrokeSolid(cv, gold ? Rgb::Bytes(150, 80, 0) : Rgb::Bytes(70, 74, 84), std::max(0.8, r * 0.09), 0.95);
    // The gloss is a smaller star moved up a little; its white fades to nothing at the height of
    // the centre, so only the upper half shines.
    cv.Star(cx, cy - r * 0.05, r * 0.62, r * 0.28, 5, 0);
    cv.Linear(0, cy - r, 0, cy, {{0, {1, 1, 1}, 0.55}, {1, {1, 1, 1}, 0.0}});
    cairo_fill(cr);
}

// Paints the current path as a white glyph with a dark rim. The stroke goes first and the white
// fill then hides its inner half, so the visible rim is half of width: 10 leaves 5 outside the
// glyph. The path is used up, and the round join and cap stay set.
void WhiteGlyphRim(Canvas& cv, double width) {
    cairo_t* cr = cv.Cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cv.Solid(INK, 0.85);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    cv.Solid({1, 1, 1});
    cairo_fill(cr);
}

// A circular arrow whose head, at the upper left, points back against the turn: undo. Redo is its
// mirror image. Rim first, then white.
void CurvedArrow(Canvas& cv, bool mirrored) {
    cairo_t* cr = cv.Cr();
    cairo_save(cr);
    if (mirrored) {
        // Together these map x to 100 - x, so a point at 20 lands on 80. This holds only in a box
        // 100 units wide, and the surrounding save and restore keep the flip from reaching later
        // drawing.
        cairo_translate(cr, 100, 0);
        cairo_scale(cr, -1, 1);
    }
    const double r = 28;
    const double a0 = -0.95 * M_PI;
    const double a1 = 0.35 * M_PI;
    // Centre of the arrow head, on the circle at angle a0: about (22.3, 49.6), slightly above the
    // middle of the left side.
    const double hx = 50 + r * std::cos(a0);
    const double hy = 54 + r * std::sin(a0);
    // The whole arrow is drawn in ink first and then in white. Finishing arc and head one after
    // the other instead would leave a dark line where they meet.
    for (int pass = 0; pass < 2; ++pass) {
        const Rgb col = pass == 0 ? INK : Rgb{1, 1, 1};
        const double alpha = pass == 0 ? 0.85 : 1.0;
        cairo_new_path(cr);
        // The arc starts 0.12 pi after the head's angle, about 10.6 units along the circle, so
        // that the shaft begins inside the head and its round cap does not stick out beyond the
        // tip.
        cairo_arc(cr, 50, 54, r, a0 + 0.12 * M_PI, a1);
        cv.Solid(col, alpha);
        // 20 against 12 leaves 4 units of ink on either side; the head's rim stroke of 8 below
        // gives the same 4.
        cairo_set_line_width(cr, pass == 0 ? 20 : 12);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // The head at the arc's start, pointing along the turn (up and to the right).
        cairo_new_path(cr);
        Polyline(cv, {{hx - 15, hy + 8}, {hx + 13, hy + 10}, {hx + 2, hy - 18}});
        cairo_close_path(cr);
        cv.Solid(col, alpha);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        if (pass == 0) {
            cairo_set_line_width(cr, 8);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Expects a 100 x 100 design box to be set up by the caller. The shackle is drawn before the body,
// whose top edge at 44 covers the shackle's ends at 48.
void Padlock(Canvas& cv, Rgb body) {
    cairo_t* cr = cv.Cr();
    cairo_new_path(cr);
    // With y pointing down, pi to 2 pi runs from the left over the top to the right; the line then
    // adds the right leg.
    cairo_arc(cr, 50, 40, 20, M_PI, 2 * M_PI);
    cairo_line_to(cr, 70, 48);
    StrokeSolid(cv, Rgb::Bytes(120, 124, 134).Mix(body, 0.2), 9);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 48);
    cairo_line_to(cr, 30, 40);
    // The left leg, stroked with the colour and the width of 9 that the stroke above left behind.
    cairo_stroke(cr);
    cv.RoundedRect(20, 44, 60, 46, 8);
    cv.Linear(0, 44, 0, 90, {{0, body.Lighter(0.35)}, {1, body.Darker(0.35)}});
    FillAndRim(cv, body.Darker(0.6), 3);
    cv.Ellipse(50, 62, 6, 6);
    cv.Solid(body.Darker(0.7));
    cairo_fill(cr);
    // The slot of the keyhole overlaps the round hole above it and is filled with the same, still
    // current colour.
    cv.RoundedRect(47.5, 63, 5, 15, 2);
    cairo_fill(cr);
}

// A shaded ball with an outline and a short white streak. The streak runs from 1.05 pi to 1.5 pi,
// the upper left with y pointing down, on the same side as the bright centre of the gradient.
void OilBlob(Canvas& cv, double cx, double cy, double r, Rgb base) {
    cairo_t* cr = cv.Cr();
    cv.Ellipse(cx, cy, r, r);
    cv.RadialOffset(cx - r * 0.3, cy - r * 0.35, r * 0.05, cx, cy, r,
                    {{0, base.Lighter(0.45)}, {0.6, base}, {1, base.Darker(0.35)}});
    cairo_fill_preserve(cr);
    StrokeSolid(cv, base.Darker(0.55), std::max(0.8, r * 0.06), 0.9);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.72, 1.05 * M_PI, 1.5 * M_PI);
    cv.Solid({1, 1, 1}, 0.75);
    cairo_set_line_width(cr, r * 0.14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A drop: round bottom, pointed top.
void DropPath(Canvas& cv, double cx, double cy, double r, double tipHeight) {
    // The circle's centre is (cx, cy); the shape reaches from cy - tipHeight down to cy + r. The
    // right flank runs from the tip to the circle, the arc goes through the bottom to the left
    // side, and the left flank mirrors the first one back to the tip. Only the path is built:
    // colour and rim are up to the caller.
    cairo_t* cr = cv.Cr();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - tipHeight);
    cairo_curve_to(cr, cx + r * 0.25, cy - tipHeight * 0.55, cx + r, cy - r * 0.5, cx + r, cy);
    cairo_arc(cr, cx, cy, r, 0, M_PI);
    cairo_curve_to(cr, cx - r, cy - r * 0.5, cx - r * 0.25, cy - tipHeight * 0.55, cx, cy - tipHeight);
    cairo_close_path(cr);
}

// Draws a title in layers: a soft shadow, a dark outline, the letter colours and a gloss over the
// top. The colours and the gloss are painted through a clip of the letter shapes, which leaves the
// outer half of the outline uncovered as the rim. Sizes of shadow and outline follow the text
// size.
void GlossyLettering(Canvas& cv, const std::string& text, double size, double cx, double cy, bool colorful) {
    cairo_t* cr = cv.Cr();
    const auto& oil = OilColors();
    // Shadow and rim.
    cairo_save(cr);
    cairo_translate(cr, size * 0.03, size * 0.05);
    cv.TextPath(text, size, cx, cy);
    cv.Solid({0, 0, 0}, 0.35);
    cairo_set_line_width(cr, size * 0.12);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    cv.TextPath(text, size, cx, cy);
    cv.Solid(INK);
    cairo_set_line_width(cr, size * 0.11);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path must survive this stroke, because the next step turns it into the clip.
    cairo_stroke_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    double x0, y0, x1, y1;
    // The clip has consumed the path, so the text is built once more, just to measure its box, and
    // then dropped so that it does not end up in the fills below.
    cv.TextPath(text, size, cx, cy);
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    if (colorful) {
        // One oil colour per letter.
        const int order[8] = {0, 1, 3, 2, 4, 5, 0, 1};
        // Colours are picked by position and repeat after eight, so the eight letters of
        // "Tintwell" use the table exactly once; the fifth letter, for example, gets colour 4. The
        // index counts chars of the string, so a letter is taken to be one char long.
        for (std::size_t i = 0; i < text.size(); ++i) {
            const Rgb base = oil[order[i % 8]];
            cv.LetterPath(text, i, size, cx, cy);
            // The gradient spans the height of the whole title and not of the single letter, so
            // light and dark lie at the same height in tall and low letters.
            cv.Linear(0, y0, 0, y1, {{0, base.Lighter(0.35)}, {0.5, base}, {1, base.Darker(0.35)}});
            cairo_fill(cr);
        }
    } else {
        // The margin of 2 only makes sure that the edges are covered; the clip cuts the rectangle
        // back to the letters.
        cairo_rectangle(cr, x0 - 2, y0 - 2, x1 - x0 + 4, y1 - y0 + 4);
        cv.Linear(0, y0, 0, y1,
                  {{0, TITLE_BLUE.Lighter(0.35)}, {0.5, TITLE_BLUE}, {1, TITLE_BLUE.Darker(0.3)}});
        cairo_fill(cr);
    }
    // Gloss over the upper half of the letters.
    cairo_rectangle(cr, x0 - 2, y0 - 2, x1 - x0 + 4, (y1 - y0) * 0.45);
    cv.Linear(0, y0, 0, y0 + (y1 - y0) * 0.45, {{0, {1, 1, 1}, 0.65}, {1, {1, 1, 1}, 0.1}});
    cairo_fill(cr);
    cairo_restore(cr);
}

// Builds a four-pointed sparkle, starting at the top and alternating between a tip at distance r
// and a waist point at r * thin, 45 degrees further on. A smaller thin gives sharper rays. Only
// the path is made; the caller sets the source and fills it.
void Sparkle(Canvas& cv, double cx, double cy, double r, double thin) {
    cairo_t* cr = cv.Cr();
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 - M_PI / 2;
        const double b = a + M_PI / 4;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        const double ix = cx + r * thin * std::cos(b), iy = cy + r * thin * std::sin(b);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
        cairo_line_to(cr, ix, iy);
    }
    cairo_close_path(cr);
}

// A bar with round ends filling the picture: vertical gradient, dark rim of a share of the height.
void Pill(Canvas& cv, std::initializer_list<Stop> stops, Rgb rim, double rimShare) {
    const double w = cv.Width();
    const double h = cv.Height();
    // The radius is half of the inset height, which makes the ends full half circles: h = 20 gives
    // 9.5.
    cv.RoundedRect(0.5, 0.5, w - 1, h - 1, (h - 1) / 2.0);
    cv.Linear(0, 0, 0, h, stops);
    // The path is inset by half a pixel whatever the rim width, so the outer part of a wider rim
    // falls outside the picture. At h = 40 and a share of 0.1 the rim is 4 wide, of which 2.5
    // remain visible.
    FillAndRim(cv, rim, std::max(1.0, h * rimShare));
}

// The white highlight along the top of a filled bar.
void PillGloss(Canvas& cv, double alpha) {
    const double w = cv.Width();
    const double h = cv.Height();
    // All measures follow the height so that the streak keeps its distance from the round ends.
    // The bar has to be wider than 0.7 times its height for any length to remain.
    cv.RoundedRect(h * 0.35, h * 0.16, w - h * 0.7, h * 0.22, h * 0.11);
    cv.Solid({1, 1, 1}, alpha);
    cairo_fill(cv.Cr());
}

}  // namespace

// Draws the letter S in white with a dark outline and an offset shadow, so it stands out on light
// and dark colours alike. Its size comes from the height alone; the width only sets the centre and
// the sideways shift of the shadow.
Bitmap PaintSourceMarker(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    const double size = h * 1.15;
    cairo_save(cr);
    cairo_translate(cr, w * 0.03, h * 0.04);
    cv.TextPath("S", size, w / 2.0, h / 2.0);
    cv.Solid({0, 0, 0}, 0.45);
    cairo_set_line_width(cr, size * 0.16);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    cv.TextPath("S", size, w / 2.0, h / 2.0);
    cv.Solid(INK);
    cairo_set_line_width(cr, size * 0.13);
    cairo_stroke_preserve(cr);
    cv.Linear(0, 0, 0, h, {{0, {1, 1, 1}}, {1, Rgb::Bytes(220, 228, 240)}});
    cairo_fill(cr);
    return Finish(cv);
}

Bitmap PaintTube(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    DesignBox(cv);
    const Rgb steel = Rgb::Bytes(150, 160, 176);
    // Sets a gradient across a part from x0 to x1, with the bright stop at 30%, so that it looks
    // round. Parts pass their own extent and thus get the highlight at the matching place: for the
    // pipe from 22 to 78 it sits at 38.8.
    auto metal = [&](double x0, double x1) {
        cv.Linear(
            x0, 0, x1, 0,
            {{0, steel.Darker(0.5)}, {0.3, steel.Lighter(0.5)}, {0.55, steel}, {1, steel.Darker(0.55)}});
    };
    // Starts above the picture so that the pipe's upper rim is cut off and the pipe seems to go on
    // upwards. Its lower end at 82 is hidden by the mouth, which begins at 80.
    cairo_rectangle(cr, 22, -2, 56, 84);
    metal(22, 78);
    FillAndRim(cv, steel.Darker(0.7), 1.6);
    for (double y : {12.0, 46.0}) {
        cv.RoundedRect(17, y, 66, 7, 2);
        metal(17, 83);
        FillAndRim(cv, steel.Darker(0.7), 1.2);
    }
    // The mouth: a wider rim with the dark opening below.
    cv.RoundedRect(12, 80, 76, 14, 3);
    metal(12, 88);
    FillAndRim(cv, steel.Darker(0.7), 1.6);
    cv.Ellipse(50, 94.5, 30, 3.6);
    cv.Solid(Rgb::Bytes(20, 20, 24));
    cairo_fill(cr);
    return Finish(cv);
}

// Draws a pointing hand in a box of 80 x 100 units. The order makes the overlaps: the fist covers
// the top of the cuff, the thumb lies on the fist, and the index finger comes last so that its
// lower end covers the fist's outline. The fingertip lies at x = 36.5, y = 3, or about 46% of the
// width and 3% of the height; moving it moves the spot the hand points at.
Bitmap PaintHand(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    cairo_scale(cr, w / 80.0, h / 100.0);
    const Rgb skin = Rgb::Bytes(255, 214, 170);
    const Rgb line = Rgb::Bytes(110, 60, 30);
    // The gradient is tied to the box and not to the part, so fist, thumb and finger shade into
    // one another as one surface.
    auto skinFill = [&] {
        cv.Linear(0, 0, 80, 0, {{0, skin.Lighter(0.3)}, {0.6, skin}, {1, skin.Darker(0.18)}});
    };
    // Cuff.
    cv.RoundedRect(20, 84, 44, 15, 3);
    cv.Linear(0, 84, 0, 99, {{0, BUTTON_BLUE.Lighter(0.3)}, {1, BUTTON_BLUE.Darker(0.3)}});
    FillAndRim(cv, INK, 2.4);
    // Fist with three folded fingers.
    cv.RoundedRect(18, 40, 52, 47, 14);
    skinFill();
    FillAndRim(cv, line, 2.6);
    for (double y : {52.0, 63.0, 74.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 50, y);
        cairo_curve_to(cr, 58, y - 2, 66, y, 69, y + 4);
        cv.Solid(line, 0.8);
        cairo_set_line_width(cr, 2.0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // Thumb across the palm.
    cairo_new_path(cr);
    cairo_move_to(cr, 18, 56);
    cairo_curve_to(cr, 22, 70, 34, 72, 46, 66);
    cairo_curve_to(cr, 50, 64, 49, 58, 44, 58);
    cairo_curve_to(cr, 36, 60, 28, 58, 24, 50);
    cairo_close_path(cr);
    skinFill();
    FillAndRim(cv, line, 2.2);
    // Index finger pointing up, fingertip at the top.
    cv.RoundedRect(28, 3, 17, 52, 8.5);
    skinFill();
    FillAndRim(cv, line, 2.6);
    cv.RoundedRect(31, 6, 6, 10, 3);
    cv.Solid({1, 1, 1}, 0.5);
    cairo_fill(cr);
    return Finish(cv);
}

Bitmap PaintStepTip(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    DesignBox(cv);
    cairo_new_path(cr);
    // An arrow pointing down: a shaft from 32 to 68, a head from 8 to 92, the tip at 94. The rim
    // adds 2.5 on the outside, which still fits the box.
    Polyline(cv, {{32, 6}, {68, 6}, {68, 50}, {92, 50}, {50, 94}, {8, 50}, {32, 50}});
    cairo_close_path(cr);
    cv.Linear(0, 6, 0, 94,
              {{0, Rgb::Bytes(255, 236, 90)}, {0.5, Rgb::Bytes(255, 186, 20)}, {1, Rgb::Bytes(236, 110, 0)}});
    FillAndRim(cv, Rgb::Bytes(110, 50, 0), 5);
    return Finish(cv);
}

Bitmap PaintStar(int w, int h, bool gold) {
    Canvas cv(w, h);
    // For 100 x 100 the radius is 47 and the centre lies at y = 52.8, so the radius ends just
    // short of the lower edge.
    const double r = std::min(w, h) * 0.47;
    StarShape(cv, w / 2.0, h / 2.0 + r * 0.06, r, gold);
    return Finish(cv);
}

// The colour is an index into OilColors and is used without a check, so it must be a valid one.
Bitmap PaintColorButton(int w, int h, int color, Look look) {
    Canvas cv(w, h);
    const double r = std::min(w, h) / 2.0 - std::max(0.5, w * 0.02);
    // A pressed button also sinks by 1.5% of the width. That is less than the margin taken off the
    // radius above, so the disc is not cut: at 100 x 100 it reaches 50 + 1.5 + 48 = 99.5.
    GlossyDisc(cv, w / 2.0, h / 2.0 + (look == Look::Pressed ? w * 0.015 : 0.0), r, OilColors()[color], look);
    return Finish(cv);
}

Bitmap PaintCircleButton(int w, int h, Look look) {
    Canvas cv(w, h);
    const double r = std::min(w, h) / 2.0 - std::max(0.5, w * 0.02);
    GlossyDisc(cv, w / 2.0, h / 2.0, r, BUTTON_BLUE, look);
    return Finish(cv);
}

Bitmap PaintCircleSelected(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    const double r = std::min(w, h) / 2.0;
    cv.Ellipse(w / 2.0, h / 2.0, r, r);
    // A glowing ring: transparent at the inner radius, strongest at stop 0.45 and transparent
    // again at the edge. The stops count from 0.55 r to r, so the peak lies at about 0.75 r and
    // the middle stays free.
    cv.Radial(w / 2.0, h / 2.0, r * 0.55, r,
              {{0, Rgb::Bytes(255, 240, 150), 0.0},
               {0.45, Rgb::Bytes(255, 230, 120), 0.95},
               {0.65, Rgb::Bytes(255, 200, 60), 0.55},
               {0.82, Rgb::Bytes(255, 190, 50), 0.16},
               {1, Rgb::Bytes(255, 180, 40), 0.0}});
    cairo_fill(cr);
    return Finish(cv);
}

Bitmap PaintRectButton(int w, int h, Look look) {
    return GlossyButton(w, h, h * 0.25, BUTTON_BLUE, look);
}

Bitmap PaintNavButton(int w, int h, Look look) {
    // A corner radius of half the height rounds the ends completely; the other buttons built on
    // GlossyButton use about a quarter and keep straight sides.
    return GlossyButton(w, h, h * 0.5, ACCENT, look);
}

Bitmap PaintRateButton(int w, int h, Look look) {
    return GlossyButton(w, h, h * 0.25, ORANGE, look);
}

Bitmap PaintSquareButton(int w, int h, Look look) {
    return GlossyButton(w, h, std::min(w, h) * 0.22, BUTTON_BLUE, look);
}

Bitmap PaintIcon(int w, int h, Icon icon) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    // The list rows' chevron fills its narrow box; every other icon is square.
    if (icon == Icon::RightArrow) {
        DesignBox(cv);
    } else {
        SquareDesignBox(cv);
    }
    // StrokeSolid does not set a join, so the stroked icons, such as the bars and the chevron,
    // take theirs from here.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (icon) {
        case Icon::Help:
            cv.TextPath("?", 96, 50, 52);
            WhiteGlyphRim(cv, 10);
            break;
        case Icon::Info:
            cv.TextPath("i", 96, 50, 52);
            WhiteGlyphRim(cv, 10);
            break;
        case Icon::Undo:
            CurvedArrow(cv, false);
            break;
        case Icon::Redo:
            CurvedArrow(cv, true);
            break;
        case Icon::Stats:
            // Ink for the whole chart first, then white over it, so that the outlines inside the
            // joined shape disappear. The bars are given as left edge and top and all end at 86,
            // inside the base plate that starts at 84: the first is 86 - 50 = 36 high.
            for (int pass = 0; pass < 2; ++pass) {
                const double bars[3][2] = {{14, 50}, {40, 22}, {66, 36}};
                for (const auto& b : bars)
                    cv.RoundedRect(b[0], b[1], 20, 86 - b[1], 3);
                cv.RoundedRect(8, 84, 84, 8, 3);
                if (pass == 0) {
                    StrokeSolid(cv, INK, 8, 0.85);
                } else {
                    cv.Solid({1, 1, 1});
                    cairo_fill(cr);
                }
            }
            break;
        case Icon::Back:
        case Icon::RightArrow:
        case Icon::DownArrow: {
            cairo_save(cr);
            cairo_translate(cr, 50, 50);
            // The arrows are drawn pointing right around the origin; half a turn makes Back point
            // left, and with y pointing down a positive quarter turn makes DownArrow point down.
            // RightArrow adds no path in this block.
            cairo_rotate(cr, icon == Icon::Back ? M_PI : (icon == Icon::DownArrow ? M_PI / 2 : 0));
            cairo_new_path(cr);
            if (icon == Icon::Back) {
                Polyline(cv, {{-34, -10}, {4, -10}, {4, -30}, {38, 0}, {4, 30}, {4, 10}, {-34, 10}});
                cairo_close_path(cr);
            } else if (icon == Icon::DownArrow) {
                Polyline(cv, {{-22, -36}, {30, 0}, {-22, 36}, {-8, 0}});
                cairo_close_path(cr);
            }
            // Cairo fixes path points when they are added, so the turned shape stays as it is,
            // while the rim is stroked in the unturned box.
            cairo_restore(cr);
            if (icon == Icon::RightArrow) {
                // A bold stroked chevron rather than the filled head.
                cairo_new_path(cr);
                Polyline(cv, {{26, 14}, {70, 50}, {26, 86}});
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cv.Linear(0, 10, 0, 90, {{0, Rgb::Bytes(110, 140, 186)}, {1, Rgb::Bytes(60, 86, 130)}});
                cairo_set_line_width(cr, 26);
                cairo_stroke(cr);
            } else {
                WhiteGlyphRim(cv, 9);
            }
            break;
        }
        case Icon::Share:
            for (int pass = 0; pass < 2; ++pass) {
                cairo_new_path(cr);
                Polyline(cv, {{72, 24}, {28, 50}, {72, 76}});
                // The discs below have no colour call of their own: they are filled with the
                // colour this stroke leaves set. Lines of 16 and 8 and radii of 18 and 14 both
                // leave a rim of 4.
                StrokeSolid(cv, pass == 0 ? INK : Rgb{1, 1, 1}, pass == 0 ? 16 : 8, pass == 0 ? 0.85 : 1.0);
                for (auto [x, y] : {std::pair{72.0, 24.0}, {28.0, 50.0}, {72.0, 76.0}}) {
                    cv.Ellipse(x, y, pass == 0 ? 18 : 14, pass == 0 ? 18 : 14);
                    cairo_fill(cr);
                }
            }
            break;
        case Icon::Speech:
            cv.RoundedRect(10, 16, 80, 54, 18);
            Polyline(cv, {{30, 66}, {22, 88}, {48, 68}});
            cairo_close_path(cr);
            WhiteGlyphRim(cv, 8);
            break;
        case Icon::Trophy: {
            cairo_new_path(cr);
            cairo_arc(cr, 50, 26, 26, 0, M_PI);
            cairo_line_to(cr, 24, 8);
            cairo_line_to(cr, 76, 8);
            cairo_close_path(cr);
            cv.RoundedRect(44, 48, 12, 22, 2);
            cv.RoundedRect(28, 70, 44, 10, 3);
            cv.RoundedRect(20, 80, 60, 12, 3);
            cv.Linear(0, 8, 0, 92, {{0, GOLD.Lighter(0.4)}, {0.6, GOLD}, {1, GOLD.Darker(0.35)}});
            FillAndRim(cv, Rgb::Bytes(120, 70, 0), 3);
            cairo_new_path(cr);
            cairo_arc(cr, 22, 24, 12, 0.5 * M_PI, 1.5 * M_PI);
            // Without a new subpath cairo would draw a line from the end of the left handle to the
            // start of the right one.
            cairo_new_sub_path(cr);
            // The negative direction is needed to go from the bottom over the right side to the
            // top; the plain arc would take the left side.
            cairo_arc_negative(cr, 78, 24, 12, 0.5 * M_PI, -0.5 * M_PI);
            StrokeSolid(cv, GOLD.Darker(0.2), 5);
            break;
        }
    }
    return Finish(cv);
}

// Dark at the top and light at the bottom, so the bar looks hollow. The matching fills run from
// light to dark and get a gloss, which makes them look raised.
Bitmap PaintTrough(int w, int h) {
    Canvas cv(w, h);
    Pill(cv,
         {{0, Rgb::Bytes(150, 156, 168)}, {0.35, Rgb::Bytes(212, 216, 224)}, {1, Rgb::Bytes(240, 242, 246)}},
         Rgb::Bytes(90, 96, 110), 0.1);
    return Finish(cv);
}

Bitmap PaintGoldFill(int w, int h) {
    Canvas cv(w, h);
    Pill(cv, {{0, Rgb::Bytes(255, 226, 110)}, {0.5, Rgb::Bytes(252, 170, 20)}, {1, Rgb::Bytes(214, 110, 0)}},
         Rgb::Bytes(150, 80, 0), 0.08);
    PillGloss(cv, 0.6);
    return Finish(cv);
}

Bitmap PaintLoadingTrough(int w, int h) {
    Canvas cv(w, h);
    Pill(cv, {{0, Rgb::Bytes(214, 218, 226)}, {1, Rgb::Bytes(236, 238, 242)}}, Rgb::Bytes(150, 156, 170),
         0.08);
    return Finish(cv);
}

Bitmap PaintLoadingFill(int w, int h) {
    Canvas cv(w, h);
    Pill(cv, {{0, TITLE_BLUE.Lighter(0.45)}, {0.5, TITLE_BLUE.Lighter(0.1)}, {1, TITLE_BLUE.Darker(0.2)}},
         TITLE_BLUE.Darker(0.35), 0.08);
    PillGloss(cv, 0.45);
    return Finish(cv);
}

Bitmap PaintSliderTrack(int w, int h) {
    Canvas cv(w, h);
    Pill(cv, {{0, Rgb::Bytes(120, 128, 142)}, {1, Rgb::Bytes(200, 206, 216)}}, Rgb::Bytes(80, 88, 104), 0.12);
    return Finish(cv);
}

Bitmap PaintSliderThumb(int w, int h, Look look) {
    Canvas cv(w, h);
    // The body is asked for in its normal look even when pressed, because here pressing is shown
    // by a lighter blue and a yellow ring instead of the usual darkening.
    GlossyBody(cv, w * 0.06, h * 0.03, w * 0.88, h * 0.94, w * 0.4,
               look == Look::Pressed ? BUTTON_BLUE.Lighter(0.3) : BUTTON_BLUE, Look::Normal);
    if (look == Look::Pressed) {
        // GlossyBody leaves no path behind, so the outline is built again for the ring.
        cv.RoundedRect(w * 0.06, h * 0.03, w * 0.88, h * 0.94, w * 0.4);
        StrokeSolid(cv, Rgb::Bytes(255, 230, 120), std::max(1.0, w * 0.1), 0.9);
    }
    return Finish(cv);
}

// Rim and corner radius come from the width alone: w = 100 gives a rim of 4 and corners of 20,
// whatever the height.
Bitmap PaintMessagePanel(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    const double lw = std::max(1.0, w * 0.04);
    InsetPanel(cv, lw, w * 0.2);
    cv.Solid(Rgb::Bytes(14, 34, 78), 0.93);
    cairo_fill_preserve(cr);
    StrokeSolid(cv, Rgb::Bytes(150, 190, 255), lw, 0.9);
    return Finish(cv);
}

Bitmap PaintFestivePanel(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    const double lw = std::max(1.5, w * 0.06);
    InsetPanel(cv, lw, w * 0.22);
    cv.Solid(Rgb::Bytes(40, 16, 70), 0.94);
    cairo_fill_preserve(cr);
    cv.Linear(0, 0, 0, h, {{0, GOLD.Lighter(0.5)}, {0.5, GOLD}, {1, GOLD.Darker(0.35)}});
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // A second, thin line inside the rim. With w = 100 the rim covers 0 to 6 and this line, 1.8
    // wide, is centred at 9.6, which leaves a gap of 2.7.
    cv.RoundedRect(lw * 1.6, lw * 1.6, w - lw * 3.2, h - lw * 3.2, w * 0.14);
    StrokeSolid(cv, GOLD, std::max(1.0, lw * 0.3), 0.5);
    return Finish(cv);
}

Bitmap PaintLogoBar(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    const double lw = std::max(1.0, h * 0.03);
    InsetPanel(cv, lw, h * 0.22);
    cv.Linear(0, 0, 0, h, {{0, Rgb::Bytes(26, 52, 104)}, {1, Rgb::Bytes(10, 24, 60)}});
    cairo_fill_preserve(cr);
    StrokeSolid(cv, Rgb::Bytes(150, 190, 255), lw, 0.85);
    // Oil drops in the top corners: the corner parts of the nine-part split (a quarter of the width and of
    // the height) keep their pixel size, so the drops never stretch.
    const auto& oil = OilColors();
    const double r = h * 0.06;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 3; ++i) {
            // The offsets are 0.32, 0.52 and 0.72 of the height, so the last drop ends at 0.78 h.
            // To stay within a quarter of the width, the bar must be a little more than 3.12 times
            // as wide as it is high. Downwards the middle drop ends at 0.23 h, inside the upper
            // quarter.
            const double offset = h * (0.32 + 0.2 * i);
            const double x = side == 0 ? offset : w - offset;
            const double y = h * (i == 1 ? 0.17 : 0.15);
            DropPath(cv, x, y, r, r * 2.1);
            // side * 3 + i runs through 0 to 5, so the six drops show six different colours.
            const Rgb base = oil[(side * 3 + i) % 6];
            cv.Linear(0, y - 2 * r, 0, y + r, {{0, base.Lighter(0.4)}, {1, base.Darker(0.2)}});
            FillAndRim(cv, base.Darker(0.6), std::max(0.8, r * 0.14));
        }
    }
    return Finish(cv);
}

Bitmap PaintNavBar(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    cairo_rectangle(cr, 0, 0, w, h);
    cv.Linear(
        0, 0, 0, h,
        {{0, Rgb::Bytes(250, 252, 255)}, {0.5, Rgb::Bytes(222, 232, 246)}, {1, Rgb::Bytes(190, 208, 232)}});
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, w, std::max(1.0, h * 0.03));
    cv.Solid({1, 1, 1});
    cairo_fill(cr);
    return Finish(cv);
}

Bitmap PaintCard(int w, int h, Card card) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    const bool atlantis = card == Card::Atlantis || card == Card::AtlantisPressed;
    const double s = std::min(w, h);
    // The plain card has a wide border share because its corners are large; the Atlantis card has
    // a narrow one that also sets the size of its waves and shells. With s = 100 the corner radius
    // is 33 * 0.7 = 23.1 for the plain card and 9 * 0.85 = 7.65 for Atlantis.
    const double border = atlantis ? s * 0.09 : s * 0.33;
    const double r = atlantis ? border * 0.85 : border * 0.7;
    const double lw = std::max(1.0, s * (atlantis ? 0.012 : 0.045));
    // These are the colours of the normal card; the branches below replace only what differs, so
    // Disabled keeps this edge colour.
    Rgb top = Rgb::Bytes(255, 255, 255), bottom = Rgb::Bytes(246, 244, 236), edge = Rgb::Bytes(170, 174, 184);
    if (card == Card::Pressed) {
        top = Rgb::Bytes(222, 236, 255);
        bottom = Rgb::Bytes(200, 222, 252);
        edge = Rgb::Bytes(110, 150, 210);
    } else if (card == Card::Disabled) {
        top = Rgb::Bytes(226, 226, 228);
        bottom = Rgb::Bytes(212, 212, 216);
    } else if (card == Card::Header || card == Card::HeaderTop) {
        top = Rgb::Bytes(236, 244, 255);
        bottom = Rgb::Bytes(204, 220, 242);
        edge = Rgb::Bytes(140, 160, 196);
    } else if (atlantis) {
        top = card == Card::Atlantis ? Rgb::Bytes(150, 230, 226) : Rgb::Bytes(196, 246, 240);
        bottom = card == Card::Atlantis ? Rgb::Bytes(110, 206, 210) : Rgb::Bytes(160, 232, 230);
        edge = Rgb::Bytes(20, 110, 130);
    }
    if (card == Card::HeaderTop) {
        // Rounded top corners, square bottom corners: it joins a row drawn without its top border.
        const double x = lw / 2, y = lw / 2, ww = w - lw;
        // The path runs up the left side, over the top and down the right side and is left open.
        // The fill closes it by itself, but the stroke does not, so no line is drawn along the
        // bottom where the next row joins.
        cairo_new_path(cr);
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x, y + r);
        cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
        cairo_arc(cr, x + ww - r, y + r, r, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(cr, x + ww, h);
    } else {
        cv.RoundedRect(lw / 2, lw / 2, w - lw, h - lw * 1.8, r);
    }
    cv.Linear(0, 0, 0, h, {{0, top}, {1, bottom}});
    cairo_fill_preserve(cr);
    StrokeSolid(cv, edge, lw);
    if (card != Card::HeaderTop) {
        // Soft shadow line under the card.
        cairo_new_path(cr);
        // The outline ends 0.8 lw above the lower edge, and this line fills most of that strip. It
        // runs from r to w - r so that it does not show below the rounded corners.
        cairo_move_to(cr, r, h - lw * 0.6);
        cairo_line_to(cr, w - r, h - lw * 0.6);
        StrokeSolid(cv, {0, 0, 0}, lw, 0.18);
    }
    if (atlantis) {
        // Wave lines in the top and bottom 9% bands (rows under a header hide the top one) and a shell in
        // each bottom corner, kept inside the rounded outline since corners are drawn at pixel size.
        for (double band : {border * 0.5, h - lw * 1.8 - border * 0.5}) {
            cairo_new_path(cr);
            const int waves = 10;
            // Ten waves of eight steps give 81 points, enough for the short straight lines to look
            // curved. The swing of 0.16 border to either side keeps the line inside its band.
            for (int i = 0; i <= waves * 8; ++i) {
                const double t = static_cast<double>(i) / (waves * 8);
                const double x = border * 1.2 + t * (w - border * 2.4);
                const double y = band + std::sin(t * waves * 2 * M_PI) * border * 0.16;
                if (i == 0) {
                    cairo_move_to(cr, x, y);
                } else {
                    cairo_line_to(cr, x, y);
                }
            }
            cv.Solid(Rgb::Bytes(255, 255, 255), 0.8);
            cairo_set_line_width(cr, std::max(1.0, border * 0.13));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        const double shellY = h - lw * 1.8 - border * 0.3;
        for (double x : {border * 0.66, w - border * 0.66}) {
            const double radius = border * 0.4;
            cairo_new_path(cr);
            cairo_move_to(cr, x, shellY);
            // The arc from 1.12 pi to 1.88 pi is the upper part of a circle. Since the path starts
            // at the centre, cairo joins the two and closing it gives a fan.
            cairo_arc(cr, x, shellY, radius, 1.12 * M_PI, 1.88 * M_PI);
            cairo_close_path(cr);
            cv.Solid(Rgb::Bytes(255, 226, 210));
            FillAndRim(cv, Rgb::Bytes(170, 100, 90), std::max(0.8, border * 0.05));
            for (double a : {1.3 * M_PI, 1.5 * M_PI, 1.7 * M_PI}) {
                // FillAndRim has cleared the path, so the three ribs are collected here from the
                // centre and stroked together. They stop at 85% of the radius, short of the rim.
                cairo_move_to(cr, x, shellY);
                cairo_line_to(cr, x + std::cos(a) * radius * 0.85, shellY + std::sin(a) * radius * 0.85);
            }
            StrokeSolid(cv, Rgb::Bytes(170, 100, 90), std::max(0.6, border * 0.035), 0.7);
        }
    }
    return Finish(cv);
}

Bitmap PaintLogo(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    GlossyLettering(cv, "Tintwell", cv.FitTextSize("Tintwell", w * 0.92, h * 0.86), w / 2.0, h * 0.5, true);
    // Gloss spots where the home screen's twinkles appear.
    for (auto [fx, fy] : {std::pair{0.3, 0.5}, {0.85, 0.55}}) {
        // The gradient is fully transparent at 0.12 h, so filling the whole picture leaves a mark
        // only inside that circle.
        cv.Radial(w * fx, h * fy, 0, h * 0.12, {{0, {1, 1, 1}, 0.9}, {1, {1, 1, 1}, 0.0}});
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
    }
    return Finish(cv);
}

Bitmap PaintLogoDrops(int w, int h) {
    Canvas cv(w, h);
    const auto& oil = OilColors();
    const int count = 7;
    for (int i = 0; i < count; ++i) {
        // Spreads the seven drops evenly from 8% to 92% of the width; the fourth sits in the
        // middle.
        const double x = w * (0.08 + 0.84 * i / (count - 1));
        const double r = h * (i % 2 == 0 ? 0.26 : 0.2);
        // The drops end at 0.94, 0.86 or 0.78 of the height in turn, whatever their radius, since
        // r is taken off first and added again by the shape.
        const double y = h - r - h * 0.06 - (i % 3) * h * 0.08;
        // A tip height of y + 0.5 puts the tip half a pixel above the picture, so the drops hang
        // from its upper edge.
        DropPath(cv, x, y, r, y + 0.5);
        // Steps of five modulo six walk through the colours backwards, 0, 5, 4, 3, 2, 1, 0, so
        // neighbours differ.
        const Rgb base = oil[(i * 5) % 6];
        cv.Linear(0, 0, 0, h, {{0, base.Lighter(0.25)}, {1, base.Darker(0.25)}});
        FillAndRim(cv, base.Darker(0.6), std::max(0.8, r * 0.12));
        cv.Ellipse(x - r * 0.35, y - r * 0.2, r * 0.18, r * 0.28);
        cv.Solid({1, 1, 1}, 0.7);
        cairo_fill(cv.Cr());
    }
    return Finish(cv);
}

Bitmap PaintHighlight(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    const double r = std::min(w, h) / 2.0;
    // Two layers: a warm glow that fades out at r, then a sharp white sparkle whose rays fade
    // towards their tips at 0.8 r.
    cv.Radial(w / 2.0, h / 2.0, 0, r,
              {{0, {1, 1, 0.92}, 0.95},
               {0.25, Rgb::Bytes(255, 236, 170), 0.55},
               {1, Rgb::Bytes(255, 210, 120), 0.0}});
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    Sparkle(cv, w / 2.0, h / 2.0, r * 0.8, 0.12);
    cv.Radial(w / 2.0, h / 2.0, 0, r * 0.8, {{0, {1, 1, 1}, 1.0}, {1, {1, 1, 1}, 0.0}});
    cairo_fill(cr);
    return Finish(cv);
}

Bitmap PaintNewsArrow(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    SquareDesignBox(cv);
    cv.Ellipse(50, 50, 46, 46);
    cv.RadialOffset(
        38, 34, 4, 50, 50, 46,
        {{0, Rgb::Bytes(255, 150, 90)}, {0.7, Rgb::Bytes(230, 60, 20)}, {1, Rgb::Bytes(160, 30, 10)}});
    FillAndRim(cv, Rgb::Bytes(100, 16, 4), 3);
    cairo_new_path(cr);
    Polyline(cv, {{40, 22}, {60, 22}, {60, 52}, {74, 52}, {50, 80}, {26, 52}, {40, 52}});
    cairo_close_path(cr);
    WhiteGlyphRim(cv, 5);
    return Finish(cv);
}

Bitmap PaintEmblem(int w, int h) {
    Canvas cv(w, h);
    const auto& oil = OilColors();
    // One percent of the height, used for both directions, so the blobs stay round and keep their
    // arrangement at any width. They reach about 44 units to either side of the centre, and the
    // picture must be wide enough for that.
    const double u = h / 100.0;
    const double cx = w / 2.0;
    const double pos[6][2] = {{-30, 28}, {-10, 20}, {10, 26}, {30, 20}, {-20, 44}, {20, 44}};
    const double size[6] = {13, 15, 12, 14, 12, 13};
    for (int i = 0; i < 6; ++i)
        OilBlob(cv, cx + pos[i][0] * u, pos[i][1] * u, size[i] * u, oil[i]);
    GlossyLettering(cv, "Tintwell", cv.FitTextSize("Tintwell", w * 0.9, 34 * u), cx, 78 * u, false);
    return Finish(cv);
}

Bitmap PaintStarLight(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    const double r = std::min(w, h) / 2.0;
    cv.Radial(w / 2.0, h / 2.0, 0, r * 0.5, {{0, {1, 1, 1}, 0.9}, {1, {1, 1, 1}, 0.0}});
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    Sparkle(cv, w / 2.0, h / 2.0, r * 0.96, 0.1);
    cv.Radial(w / 2.0, h / 2.0, 0, r, {{0, {1, 1, 1}, 1.0}, {0.5, {0.9, 0.95, 1}, 0.7}, {1, {1, 1, 1}, 0.0}});
    cairo_fill(cr);
    return Finish(cv);
}

// Glow and star are pure white and differ only in alpha, unlike PaintStarLight, which has a
// slightly blue stop.
Bitmap PaintParticleStar(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    const double r = std::min(w, h) / 2.0;
    cv.Radial(w / 2.0, h / 2.0, 0, r, {{0, {1, 1, 1}, 0.8}, {0.35, {1, 1, 1}, 0.25}, {1, {1, 1, 1}, 0.0}});
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cv.Star(w / 2.0, h / 2.0 + r * 0.05, r * 0.82, r * 0.34, 5, 0);
    cv.Radial(w / 2.0, h / 2.0, 0, r * 0.82,
              {{0, {1, 1, 1}, 1.0}, {0.6, {1, 1, 1}, 0.8}, {1, {1, 1, 1}, 0.15}});
    cairo_fill(cr);
    return Finish(cv);
}

Bitmap PaintLevelTile(int w, int h, Tile tile) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    const bool locked = tile == Tile::Locked;
    const Rgb base = locked ? Rgb::Bytes(140, 146, 156) : OilColors()[0];
    const double lw = std::max(1.0, w * 0.03);
    cv.RoundedRect(lw, lw, w - 2 * lw, h - 2 * lw, w * 0.2);
    cv.RadialOffset(w * 0.35, h * 0.25, w * 0.05, w * 0.5, h * 0.5, w * 0.75,
                    {{0, base.Lighter(0.35)}, {0.6, base}, {1, base.Darker(0.4)}});
    cairo_fill_preserve(cr);
    StrokeSolid(cv, base.Darker(0.6), lw * 1.4);
    cv.RoundedRect(w * 0.1, h * 0.07, w * 0.8, h * 0.36, w * 0.15);
    cv.Linear(0, h * 0.07, 0, h * 0.43, {{0, {1, 1, 1}, 0.5}, {1, {1, 1, 1}, 0.03}});
    cairo_fill(cr);
    // A locked tile is finished here: it gets a padlock and no stars.
    if (locked) {
        cairo_save(cr);
        // Maps the padlock's 100-unit box onto 60% of the tile: on a 100 x 100 tile it covers 20
        // to 80 across and 18 to 78 down.
        cairo_translate(cr, w * 0.2, h * 0.18);
        cairo_scale(cr, w * 0.6 / 100.0, h * 0.6 / 100.0);
        Padlock(cv, Rgb::Bytes(200, 204, 212));
        cairo_restore(cr);
        return Finish(cv);
    }
    // -1 stands for a tile without a star result. It is kept apart from a count so that such a
    // tile shows no stars at all instead of three grey ones.
    const int earned = tile == Tile::OneStar      ? 1
                       : tile == Tile::TwoStars   ? 2
                       : tile == Tile::ThreeStars ? 3
                                                  : -1;
    if (earned < 0) return Finish(cv);
    for (int i = 0; i < 3; ++i)
        StarShape(cv, w * (0.25 + 0.25 * i), h * (i == 1 ? 0.77 : 0.8), w * 0.13, i < earned);
    return Finish(cv);
}

Bitmap PaintTrophy(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    SquareDesignBox(cv);
    const Rgb line = Rgb::Bytes(120, 70, 0);
    // Handles.
    cairo_new_path(cr);
    // The handles come before the cup, which covers their inner ends. The path is stroked twice, 8
    // wide in brown and 4.5 wide in gold, which leaves a brown edge of 1.75 on either side.
    cairo_arc(cr, 24, 30, 14, 0.5 * M_PI, 1.5 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 76, 30, 14, 0.5 * M_PI, -0.5 * M_PI);
    cv.Solid(line);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    StrokeSolid(cv, GOLD.Darker(0.1), 4.5);
    // Cup, stem and base.
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 12);
    cairo_line_to(cr, 78, 12);
    cairo_curve_to(cr, 78, 44, 64, 56, 50, 58);
    cairo_curve_to(cr, 36, 56, 22, 44, 22, 12);
    cairo_close_path(cr);
    cv.RoundedRect(44, 56, 12, 16, 2);
    cv.RoundedRect(30, 70, 40, 8, 3);
    cv.RoundedRect(24, 78, 52, 12, 3);
    // The gradient runs sideways, as on a polished round body, and is shared by cup, stem and
    // base, so the highlight stays at one place from top to bottom.
    cv.Linear(20, 0, 80, 0,
              {{0, GOLD.Darker(0.25)}, {0.3, GOLD.Lighter(0.55)}, {0.6, GOLD}, {1, GOLD.Darker(0.35)}});
    FillAndRim(cv, line, 2.4);
    StarShape(cv, 50, 30, 12, true);
    cv.Ellipse(36, 24, 4, 9);
    cv.Solid({1, 1, 1}, 0.5);
    cairo_fill(cr);
    return Finish(cv);
}

Bitmap PaintRibbon(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    DesignBox(cv);
    const Rgb red = Rgb::Bytes(210, 30, 40);
    for (int side = 0; side < 2; ++side) {
        // The same outline serves both tails: it starts at x and s gives the direction inwards.
        // The notch lies at 8 on the left and at 100 - 8 = 92 on the right. The band drawn
        // afterwards covers the inner ends.
        const double s = side == 0 ? 1 : -1;
        const double x = side == 0 ? 0 : 100;
        cairo_new_path(cr);
        Polyline(cv, {{x, 30}, {x + s * 22, 30}, {x + s * 22, 92}, {x, 92}, {x + s * 8, 61}});
        cairo_close_path(cr);
        cv.Solid(red.Darker(0.35));
        FillAndRim(cv, red.Darker(0.65), 1.5);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 14);
    cairo_curve_to(cr, 40, 4, 60, 4, 88, 14);
    cairo_line_to(cr, 88, 78);
    cairo_curve_to(cr, 60, 68, 40, 68, 12, 78);
    cairo_close_path(cr);
    cv.Linear(0, 6, 0, 78, {{0, red.Lighter(0.3)}, {0.5, red}, {1, red.Darker(0.3)}});
    FillAndRim(cv, red.Darker(0.65), 1.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 24);
    cairo_curve_to(cr, 40, 15, 60, 15, 84, 24);
    StrokeSolid(cv, GOLD, 2, 0.9);
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 66);
    cairo_curve_to(cr, 40, 57, 60, 57, 84, 66);
    // Uses the gold colour and the width of 2 left by the stroke above, so the two lines match.
    cairo_stroke(cr);
    return Finish(cv);
}

Bitmap PaintAllStars(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    SquareDesignBox(cv);
    cv.Radial(50, 52, 0, 50, {{0, Rgb::Bytes(255, 240, 170), 0.7}, {1, Rgb::Bytes(255, 200, 80), 0.0}});
    cairo_rectangle(cr, 0, 0, 100, 100);
    cairo_fill(cr);
    // Rows hold centre x, centre y and radius. The large star is drawn after these and lies over
    // them where they meet.
    const double small[5][3] = {{16, 30, 9}, {84, 30, 9}, {12, 70, 7}, {88, 70, 7}, {50, 9, 7}};
    for (const auto& s : small)
        StarShape(cv, s[0], s[1], s[2], true);
    StarShape(cv, 50, 56, 36, true);
    return Finish(cv);
}

// This and the two painters after it use the same flat light colour without a rim, so that
// overlapping shapes within a part melt into one; change the colour in the three together.
Bitmap PaintDerrickBase(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    DesignBox(cv);
    const Rgb steel = Rgb::Bytes(236, 240, 248);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cv.Solid(steel);
    // The A-frame with its pivot at the top centre, cross braces, and the ground plate.
    cairo_set_line_width(cr, 7);
    Polyline(cv, {{12, 96}, {50, 3}, {88, 96}});
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3.5);
    for (double y : {35.0, 62.0}) {
        // Half the distance between the legs at height y: they spread by 38 units over the 93 from
        // y = 3 to y = 96, so y = 35 gives about 13.1 and the bar ends on the legs.
        const double half = (y - 3) / 93.0 * 38;
        cairo_move_to(cr, 50 - half, y);
        cairo_line_to(cr, 50 + half, y);
    }
    cairo_move_to(cr, 50 - 12.4, 35);
    cairo_line_to(cr, 50 + 23.4, 62);
    cairo_move_to(cr, 50 + 12.4, 35);
    cairo_line_to(cr, 50 - 23.4, 62);
    cairo_stroke(cr);
    cv.RoundedRect(2, 93, 96, 6, 2);
    cairo_fill(cr);
    cv.Ellipse(50, 4, 5, 3.6);
    cairo_fill(cr);
    return Finish(cv);
}

Bitmap PaintDerrickBeam(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    DesignBox(cv);
    cv.Solid(Rgb::Bytes(236, 240, 248));
    // The bar ends at 86 and the weight starts at 82; the overlap avoids a gap between them.
    cv.RoundedRect(0, 36, 86, 28, 6);
    cairo_fill(cr);
    // Counterweight at the right end.
    cv.RoundedRect(82, 4, 18, 92, 8);
    cairo_fill(cr);
    return Finish(cv);
}

Bitmap PaintDerrickPail(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    DesignBox(cv);
    cv.Solid(Rgb::Bytes(236, 240, 248));
    // The horse head hangs from the top, 0.4 of the width from the left; the rod runs down from it.
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 0);
    cairo_line_to(cr, 92, 0);
    cairo_curve_to(cr, 98, 6, 96, 16, 70, 19);
    cairo_line_to(cr, 44, 20);
    cairo_line_to(cr, 36, 20);
    cairo_curve_to(cr, 16, 14, 6, 6, 10, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The rod spans 35 to 45 and is thus centred at 40. It starts at 18, inside the head, and ends
    // in the foot, which is centred at 40 too.
    cairo_rectangle(cr, 35, 18, 10, 82);
    cairo_fill(cr);
    cv.RoundedRect(22, 90, 36, 10, 3);
    cairo_fill(cr);
    return Finish(cv);
}

Bitmap PaintLock(int w, int h, bool gold) {
    Canvas cv(w, h);
    SquareDesignBox(cv);
    Padlock(cv, gold ? GOLD : Rgb::Bytes(150, 154, 164));
    return Finish(cv);
}

Bitmap PaintCheckMark(int w, int h) {
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    SquareDesignBox(cv);
    cairo_new_path(cr);
    // The dark stroke of 24 reaches exactly 100 at the right end (88 + 12), so a wider one would
    // be cut off. The green stroke of 15 over the same path leaves a rim of 4.5.
    Polyline(cv, {{14, 52}, {40, 78}, {88, 22}});
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cv.Solid(Rgb::Bytes(10, 80, 30));
    cairo_set_line_width(cr, 24);
    cairo_stroke_preserve(cr);
    cv.Linear(0, 20, 0, 80, {{0, Rgb::Bytes(120, 230, 110)}, {1, Rgb::Bytes(20, 160, 60)}});
    cairo_set_line_width(cr, 15);
    cairo_stroke(cr);
    return Finish(cv);
}

Bitmap PaintDusk(int w, int h) {
    // Dusk over a low oil field: the sky glows warm at the horizon and turns to night above; far hills,
    // storage tanks and a pipeline sit low, the middle stays calm for the menus.
    Bitmap out(w, h);
    const Rgb night = Rgb::Bytes(8, 12, 40), mid = Rgb::Bytes(48, 40, 100), glow = Rgb::Bytes(226, 110, 70),
              horizonGold = Rgb::Bytes(250, 176, 90);
    const double horizon = 0.78;
    for (int y = 0; y < h; ++y) {
        const double v = (y + 0.5) / h;
        for (int x = 0; x < w; ++x) {
            const double u = (x + 0.5) / w;
            Rgb c;
            if (v < horizon) {
                const double t = v / horizon;
                // Three ramps meet at t = 0.55 and t = 0.86; the divisors 0.31 and 0.14 are the
                // lengths of the upper two, so the weights run from 0 to 1 without a jump. At v =
                // 0.585, t is 0.75 and the colour is about 65% of the way from mid to glow.
                c = t < 0.55 ? night.Mix(mid, t / 0.55)
                             : (t < 0.86 ? mid.Mix(glow, (t - 0.55) / 0.31)
                                         : glow.Mix(horizonGold, (t - 0.86) / 0.14));
                // The noise runs faster down than across, which draws the clouds out into flat
                // streaks. The bell curve below limits them to the sky around v = 0.58; at 0.12
                // above or below that they have about 37% of their strength.
                const double cloud = Fbm(u * 5, v * 14, 3);
                const double band = std::exp(-std::pow((v - 0.58) / 0.12, 2));
                c = c.Mix(Rgb::Bytes(120, 70, 110), Clamp01((cloud - 0.45) * 2.2) * band * 0.5);
            } else {
                const double t = (v - horizon) / (1 - horizon);
                c = Rgb::Bytes(30, 22, 40).Mix(Rgb::Bytes(10, 8, 16), t);
            }
            // Hills: two layers of silhouettes above the horizon.
            const double far = horizon - 0.035 - 0.03 * Fbm(u * 4, 1.5, 7);
            const double near = horizon - 0.012 - 0.02 * Fbm(u * 7, 4.5, 11);
            if (v > far && v < horizon) c = c.Mix(Rgb::Bytes(70, 40, 70), 0.85);
            if (v > near && v < horizon) c = Rgb::Bytes(34, 22, 44);
            // Stars in the upper sky.
            const double s = Hash(x / 2, y / 2, 19);
            if (v < 0.5 && s > 0.9975) c = c.Lighter(0.75 * (1 - v * 1.5));
            // Clamping comes before the rounding, since a value outside 0..1 would wrap around in
            // the byte.
            auto byte = [](double q) { return static_cast<std::uint8_t>(std::lround(Clamp01(q) * 255)); };
            out.At(x, y) = {byte(c.r), byte(c.g), byte(c.b), 255};
        }
    }
    // Tanks and a pipeline on the horizon.
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    const double hy = horizon * h;
    cv.Solid(Rgb::Bytes(24, 16, 32));
    // Rows hold left edge, width and height as shares of the picture. The tanks reach two pixels
    // below the horizon so that no gap shows there, and an ellipse rounds off the top.
    const double tanks[4][3] = {
        {0.1, 0.07, 0.035}, {0.19, 0.05, 0.025}, {0.8, 0.08, 0.04}, {0.9, 0.05, 0.028}};
    for (const auto& t : tanks) {
        cairo_rectangle(cr, t[0] * w, hy - t[2] * h, t[1] * w, t[2] * h + 2);
        cv.Ellipse((t[0] + t[1] / 2) * w, hy - t[2] * h, t[1] * w / 2, t[2] * h * 0.18);
    }
    cairo_fill(cr);
    cairo_rectangle(cr, 0, hy - 0.006 * h, w, 0.004 * h);
    cairo_fill(cr);
    // Two distant flare stacks with small flames.
    for (double fx : {0.3, 0.7}) {
        cairo_rectangle(cr, fx * w, hy - 0.07 * h, 0.006 * w, 0.07 * h);
        // Set again in each pass, because the flame's gradient has replaced the source by the time
        // the second stack is drawn.
        cv.Solid(Rgb::Bytes(24, 16, 32));
        cairo_fill(cr);
        cv.Radial(fx * w + 0.003 * w, hy - 0.078 * h, 0, 0.02 * h,
                  {{0, Rgb::Bytes(255, 220, 120), 1.0},
                   {0.4, Rgb::Bytes(255, 120, 30), 0.7},
                   {1, Rgb::Bytes(255, 80, 0), 0.0}});
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
    }
    out.Compose(cv.ToBitmap(), 0, 0);
    return out;
}

Bitmap PaintUnderwater(int w, int h) {
    // Deep water: light from the surface in slanted rays, sunken columns and arches far away, sand
    // below. Only soft shapes, since the picture is stretched to the window unevenly.
    Bitmap out(w, h);
    const Rgb top = Rgb::Bytes(40, 150, 170), deep = Rgb::Bytes(6, 40, 80), sand = Rgb::Bytes(70, 90, 80);
    for (int y = 0; y < h; ++y) {
        const double v = (y + 0.5) / h;
        for (int x = 0; x < w; ++x) {
            const double u = (x + 0.5) / w;
            // The exponent below 1 makes the water darken faster near the surface: at v = 0.25 the
            // mix is already 0.33.
            Rgb c = top.Mix(deep, std::pow(v, 0.8));
            // The eighth power narrows the wave to thin rays: 0.9 becomes 0.43, but 0.5 only
            // 0.004. Negative values must be cut to zero first, since an even power would turn
            // them into extra rays. The v term slants the rays and the noise bends them; the next
            // line fades them out towards the bottom.
            const double ray =
                std::pow(std::max(0.0, std::sin((u * 5.5 + v * 1.6) * M_PI + Fbm(u * 3, v * 2, 5) * 2)), 8);
            c = c.Lighter(ray * 0.22 * (1 - v));
            const double caustic = std::pow(Fbm(u * 12, v * 9, 9), 3) * (1 - v) * 0.5;
            c = c.Lighter(caustic * 0.5);
            const double floor = 0.88 + 0.03 * Fbm(u * 6, 2, 13);
            // The sand begins between 0.88 and about 0.91 and replaces the lit water instead of
            // mixing with it. At most 0.12 of the height is left below, so the weight stays near
            // or under 0.5 and the ground keeps its deep blue.
            if (v > floor) c = deep.Mix(sand, Clamp01((v - floor) * 6) * 0.7);
            auto byte = [](double q) { return static_cast<std::uint8_t>(std::lround(Clamp01(q) * 255)); };
            out.At(x, y) = {byte(c.r), byte(c.g), byte(c.b), 255};
        }
    }
    Canvas cv(w, h);
    cairo_t* cr = cv.Cr();
    const Rgb ruin = Rgb::Bytes(10, 52, 80);
    cv.Solid(ruin, 0.75);
    // Pairs of left edge and height; the columns stand on 0.9 of the height, so the first one
    // reaches up to 0.6. Shafts and capitals are filled in one go, because separate
    // half-transparent fills would darken where they overlap.
    for (auto [fx, fh] : {std::pair{0.08, 0.3}, {0.16, 0.22}, {0.84, 0.26}, {0.92, 0.33}}) {
        cairo_rectangle(cr, fx * w, (0.9 - fh) * h, 0.045 * w, fh * h);
        cairo_rectangle(cr, (fx - 0.012) * w, (0.9 - fh) * h, 0.07 * w, 0.02 * h);
    }
    cairo_fill(cr);
    cairo_new_path(cr);
    // One closed outline: up the outside, over the top and down, then back along the inside. The
    // legs are 0.05 of the width thick.
    cairo_move_to(cr, 0.36 * w, 0.92 * h);
    cairo_line_to(cr, 0.36 * w, 0.8 * h);
    cairo_curve_to(cr, 0.36 * w, 0.7 * h, 0.64 * w, 0.7 * h, 0.64 * w, 0.8 * h);
    cairo_line_to(cr, 0.64 * w, 0.92 * h);
    cairo_line_to(cr, 0.59 * w, 0.92 * h);
    cairo_line_to(cr, 0.59 * w, 0.81 * h);
    cairo_curve_to(cr, 0.59 * w, 0.755 * h, 0.41 * w, 0.755 * h, 0.41 * w, 0.81 * h);
    cairo_line_to(cr, 0.41 * w, 0.92 * h);
    cairo_close_path(cr);
    cv.Solid(ruin, 0.6);
    cairo_fill(cr);
    // A few small soft bubbles.
    for (int i = 0; i < 18; ++i) {
        // The second argument only tells the values apart: 1 for x, 2 for y and 3 for the radius,
        // so the three are unrelated but the same in each run. The factor 0.85 keeps the centres
        // above the sand.
        const double bx = Hash(i, 1, 23) * w;
        const double by = Hash(i, 2, 23) * h * 0.85;
        const double br = (0.004 + 0.006 * Hash(i, 3, 23)) * w;
        // The alpha grows from the centre to the edge, so a bubble looks like a hollow ball.
        cv.Radial(bx, by, 0, br, {{0, {1, 1, 1}, 0.0}, {0.7, {1, 1, 1}, 0.12}, {1, {1, 1, 1}, 0.35}});
        cv.Ellipse(bx, by, br, br);
        cairo_fill(cr);
    }
    out.Compose(cv.ToBitmap(), 0, 0);
    return out;
}

Bitmap PaintSocial(int w, int h) {
    // The promotional square: the title over a board of oil drawn from the game's own sheets.
    Bitmap out = PaintDusk(w, h);
    // A seventh of the width, rounded down to an even number so that c / 2 below is exact: w = 750
    // gives 107 and then 106. Six columns leave about one cell for the side margins. Below a width
    // of 14 the result is 0.
    const int c = (w / 7) / 2 * 2;
    PreviewBoard board;
    board.width = 6;
    board.height = 4;
    // Must hold width * height entries, here 6 * 4 = 24.
    board.cells = {0, 0, 1, 3, 3, 2, 4, 0, 1, 1, 3, 2, 4, 5, 5, 1, 2, 2, 4, 4, 5, 0, 0, 2};
    // The sheets are made for this cell size, some at half of it, so they have to be painted again
    // whenever c changes. They are passed by address and must live until ComposeBoard returns.
    const Bitmap oilmap = PaintOilMap(c / 2);
    const Bitmap blicks = PaintBlicks(c);
    const Bitmap small = PaintBlicksSmall(c / 2);
    const Bitmap marker = PaintSourceMarker(c / 2, c * 5 / 7);
    const Bitmap drawn = ComposeBoard(board, c, {&oilmap, &blicks, &small, &marker});
    // Centred across, with half a cell left free below; the title goes on afterwards so that it
    // lies on top.
    out.Compose(drawn, (w - drawn.Width()) / 2, h - drawn.Height() - c / 2);
    Canvas cv(w, h);
    GlossyLettering(cv, "Tintwell", cv.FitTextSize("Tintwell", w * 0.85, h * 0.2), w / 2.0, h * 0.2, true);
    out.Compose(cv.ToBitmap(), 0, 0);
    return out;
}

}  // namespace Tintwell::Art
