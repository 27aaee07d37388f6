/*
 * Assembles sample boards and contact sheets from already rendered pictures and writes them as PNG
 * files to look at. For each of two cell sizes, WriteBoardPreviews picks the best fitting sheets
 * with Find, lays the SampleBoards side by side on the backdrop, and draws the background strips
 * of each before ComposeBoard puts oil, highlights and marker on top. ComposeBoard builds on
 * ComposeQuarters, and both ask ChooseTiles which tiles a cell needs, so they agree about a cell.
 * WriteContactSheet stands apart: it draws the ground and title with a Canvas, then pastes
 * pictures and captions into the resulting Bitmap. Problems go to stderr and are not returned to
 * the caller.
 */
#include "BoardPreview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Canvas.h"
#include "Packer.h"
#include "Painters.h"

namespace Tintwell::Art {

namespace {

// Each character becomes one cell, row after row: '.' is EMPTY, '#' is HOLE, and a digit gives its
// own value, so '3' is colour 3. The width is taken from the last row read, so all rows must have
// the same length; neither that nor the characters are checked.
PreviewBoard FromRows(std::initializer_list<const char*> rows, int sx, int sy) {
    PreviewBoard b;
    b.height = static_cast<int>(rows.size());
    for (const char* r : rows) {
        const std::string row(r);
        b.width = static_cast<int>(row.size());
        for (char ch : row) {
            b.cells.push_back(ch == '.' ? PreviewBoard::EMPTY : ch == '#' ? PreviewBoard::HOLE : ch - '0');
        }
    }
    b.sourceX = sx;
    b.sourceY = sy;
    return b;
}

// Background strips of the board: whole runs in the first and last rows, one strip from the
// first to the last non-hole cell in the rows between (a row of holes only gets the full width).
std::vector<Rect> BackgroundStrips(const PreviewBoard& b) {
    // For example, "##0011##" as the first row gives one strip {2, 0, 4, 1}, while "33#.1122" in a
    // middle row gives {0, y, 8, 1}, which also runs behind its hole.
    std::vector<Rect> strips;
    for (int y = 0; y < b.height; ++y) {
        const bool edgeRow = y == 0 || y == b.height - 1;
        if (edgeRow) {
            for (int x = 0; x < b.width;) {
                if (b.At(x, y) == PreviewBoard::HOLE) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < b.width && b.At(x, y) != PreviewBoard::HOLE)
                    ++x;
                // The inner loop stops on a hole or at the row's end, so x - start is the run's
                // length. It has also moved x on, which is why the outer loop has no step of its
                // own.
                strips.push_back({start, y, x - start, 1});
            }
            continue;
        }
        int first = -1, last = -1;
        for (int x = 0; x < b.width; ++x) {
            if (b.At(x, y) == PreviewBoard::HOLE) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) {
            strips.push_back({0, y, b.width, 1});
        } else {
            strips.push_back({first, y, last - first + 1, 1});
        }
    }
    return strips;
}

// Scores each picture of that name by the worse of its two side ratios: 1 is an exact match, and
// too large counts like too small, so for a wanted width of 80 both 100 and 64 give 0.8. The first
// of equal scores wins. The result is null if the name is absent, and otherwise points into
// images, so that vector must stay unchanged while it is used.
const Bitmap* Find(const std::vector<RenderedImage>& images, const std::string& name, int w, int h) {
    const Bitmap* best = nullptr;
    double bestScore = -1;
    for (const RenderedImage& img : images) {
        if (img.name != name) continue;
        const double fw = std::min(img.bitmap.Width() / static_cast<double>(w),
                                   w / static_cast<double>(img.bitmap.Width()));
        const double fh = std::min(img.bitmap.Height() / static_cast<double>(h),
                                   h / static_cast<double>(img.bitmap.Height()));
        const double score = std::min(fw, fh);
        if (score > bestScore) {
            bestScore = score;
            best = &img.bitmap;
        }
    }
    return best;
}

// A failed write is only reported, so the run goes on with the next picture.
void WriteDirectPng(const Bitmap& b, const std::string& path) {
    if (!WriteFileBytes(path, EncodePng(b))) std::fprintf(stderr, "images: cannot write %s\n", path.c_str());
}

}  // namespace

// Built on the first call and then shared by all callers. The last two numbers of each board are
// its source cell, which lies on an oil cell in all three.
const std::vector<PreviewBoard>& SampleBoards() {
    static const std::vector<PreviewBoard> boards = {
        // An isolated cell, a run each way, an L, blocks, a ring around empties.
        FromRows({"0..1111.2.", "......1..2", "33.4..1..2", "33.4......", "..44.5555.", "0....5..5.",
                  ".333.5..5.", ".333.5555."},
                 0, 0),
        // Holes and empty cells, as on shaped boards; every colour, with inner corners of both kinds.
        FromRows(
            {"##0011##", "#000112#", "33#.1122", "3345#522", "3445#552", "00.4455#", "#0001.3#", "##0111##"},
            3, 3),
        // A full 6x6 board in four colours, as a first level would look.
        FromRows({"012301", "112330", "022231", "300211", "330012", "123300"}, 2, 2),
    };
    return boards;
}

// A gap comes before every tile as well as after it, so column 2 with h = 40 starts at 80 pixels
// plus three gaps. The h must be the tile size the sheet was painted with, or the crop drifts
// further off with each column and row.
Bitmap OilTile(const Bitmap& oilmap, int column, int row, int h) {
    return oilmap.Crop(OIL_GAP + column * (h + OIL_GAP), OIL_GAP + row * (h + OIL_GAP), h, h);
}

Bitmap ComposeQuarters(const PreviewBoard& board, int c, const Bitmap& oilmap) {
    // Halving drops the remainder: with c = 45 the quarters are 22 wide and cover 44 pixels, so
    // one column and one row of each cell stay undrawn.
    const int h = c / 2;
    Bitmap out(board.width * c, board.height * c);
    // The quarters go top left, top right, bottom left, bottom right, the order in which t.quarter
    // is read.
    const int qx[4] = {0, h, 0, h};
    const int qy[4] = {0, 0, h, h};
    for (int y = 0; y < board.height; ++y) {
        for (int x = 0; x < board.width; ++x) {
            const int a = board.At(x, y);
            // The cell value is used as the row of the oilmap, which has six colour rows; holes
            // and empties draw nothing.
            if (a < 0 || a > 5) continue;
            const TileChooser::CellTiles t = ChooseTiles(board, x, y);
            for (int q = 0; q < 4; ++q)
                out.Blit(OilTile(oilmap, t.quarter[q], a, h), x * c + qx[q], y * c + qy[q]);
        }
    }
    return out;
}

// All four sheets must be set, as they are dereferenced without a test; WriteBoardPreviews checks
// this before calling.
Bitmap ComposeBoard(const PreviewBoard& board, int c, const BoardSheets& sheets) {
    Bitmap out = ComposeQuarters(board, c, *sheets.oilmap);
    // The highlight sheets are single rows of eight square tiles, so the height gives the tile
    // size and a sheet of another cell size can be scaled to fit.
    const int blickTile = sheets.blicks->Height();
    const int smallTile = sheets.blickssm->Height();
    const int smallSize = static_cast<int>(std::lround(0.6 * c));
    // Scaled once here, as the same few tiles are used over and over in the cell loop.
    std::vector<Bitmap> blicks, smalls;
    for (int t = 0; t < 8; ++t) {
        blicks.push_back(Resize(sheets.blicks->Crop(t * blickTile, 0, blickTile, blickTile), c, c));
        smalls.push_back(
            Resize(sheets.blickssm->Crop(t * smallTile, 0, smallTile, smallTile), smallSize, smallSize));
    }
    // Top left corners of the four small highlights, as fractions of a cell. With c = 80 they are
    // 48 wide; slot 1 starts at 40 and ends at 88, so it reaches 8 pixels into the next cell.
    // Drawing them in the quarter pass would let a neighbour's oil cover that part.
    const double sx[4] = {-0.075, 0.5, -0.1, 0.475};
    const double sy[4] = {-0.075, -0.1, 0.475, 0.475};
    // Highlights above all oil, in the board's layer order.
    for (int y = 0; y < board.height; ++y) {
        for (int x = 0; x < board.width; ++x) {
            const int a = board.At(x, y);
            if (a < 0 || a > 5) continue;
            const TileChooser::CellTiles t = ChooseTiles(board, x, y);
            // A negative entry means that the slot is unused. The cell-sized highlights go first,
            // so the small ones lie over them.
            for (int s = 0; s < 4; ++s) {
                if (t.blick[s] >= 0) out.Compose(blicks[t.blick[s]], x * c, y * c);
            }
            for (int s = 0; s < 4; ++s) {
                if (t.smallBlick[s] < 0) continue;
                // In the first column and row the position can be negative, such as -6 for slot 0
                // with c = 80, so part of the tile falls outside the picture.
                out.Compose(smalls[t.smallBlick[s]], static_cast<int>(std::lround((x + sx[s]) * c)),
                            static_cast<int>(std::lround((y + sy[s]) * c)));
            }
        }
    }
    // The marker is half a cell wide and keeps the proportions of its sheet: with c = 80 and a
    // 40x57 sheet it is drawn at 40x57, 20 pixels from the left and 11 from the top of the source
    // cell. The lower limit of 1 keeps a tiny cell from asking for an empty picture.
    const int mw = std::max(1, static_cast<int>(std::lround(0.5 * c)));
    const int mh = std::max(
        1, static_cast<int>(std::lround(mw * sheets.srccell->Height() / double(sheets.srccell->Width()))));
    out.Compose(Resize(*sheets.srccell, mw, mh), board.sourceX * c + (c - mw) / 2,
                board.sourceY * c + (c - mh) / 2);
    return out;
}

// Writes one file for each cell size, with the size in its name, so equal sizes would end in the
// same file. The directory is not created here.
void WriteBoardPreviews(const ResolutionClass& rc, const std::vector<RenderedImage>& images,
                        const std::string& dir) {
    const Bitmap* backdrop = nullptr;
    // The loop runs to the end, so the last picture named "bk" is used if there are several sizes.
    for (const RenderedImage& img : images) {
        if (img.name == "bk") backdrop = &img.bitmap;
    }
    const Bitmap bk = backdrop != nullptr ? *backdrop : PaintDusk(480, 480);
    for (int c : {rc.cell6, rc.cell8}) {
        const int h = c / 2;
        // The values follow the field order of BoardSheets. The marker height c * 5 / 7 is half a
        // cell divided by 0.7, the shape the manifest gives that picture.
        BoardSheets sheets{Find(images, "oilmap", OilMapWidth(h), OilMapHeight(h)),
                           Find(images, "blicks", 8 * c, c), Find(images, "blickssm", 8 * h, h),
                           Find(images, "srccell", c / 2, c * 5 / 7)};
        // One missing sheet skips only this cell size; the other is still tried.
        if (!sheets.oilmap || !sheets.blicks || !sheets.blickssm || !sheets.srccell) {
            std::fprintf(stderr, "images: %s has no board sheets for cell %d\n", rc.name.c_str(), c);
            continue;
        }
        const int gap = c;
        // With the boards 10, 8 and 6 cells wide and a gap of one cell, the picture is 1 + 11 + 9
        // + 7 = 28 cells wide. The tallest board has 8 rows, which makes 12 cells of height with
        // the gaps and the row of drops.
        int width = gap, height = 0;
        for (const PreviewBoard& b : SampleBoards()) {
            width += b.width * c + gap;
            height = std::max(height, b.height * c);
        }
        height += 2 * gap;
        // Six drops of the flow animation at full cell size along the bottom.
        height += c + gap;
        Bitmap out = Resize(bk, width, height);
        int left = gap;
        for (const PreviewBoard& b : SampleBoards()) {
            // A single half-transparent white pixel, stretched to the size of each strip. The
            // strips must be drawn before the board, or they would veil the oil.
            Bitmap strip(1, 1);
            strip.At(0, 0) = {255, 255, 255, 128};
            for (const Rect& r : BackgroundStrips(b))
                out.Compose(Resize(strip, r.w * c, c), left + r.x * c, gap + r.y * c);
            out.Compose(ComposeBoard(b, c, sheets), left, gap);
            left += b.width * c + gap;
        }
        // The drops start every one and a half cells, so the sixth ends at 9.5 cells, well inside
        // the 28. They lie one gap below the tallest board and one above the bottom edge.
        for (int color = 0; color < 6; ++color) {
            out.Compose(Resize(OilTile(*sheets.oilmap, DROP_COLUMN, color, h), c, c),
                        gap + color * (c + gap / 2), height - c - gap);
        }
        WriteDirectPng(out, dir + "/preview_" + rc.name + "_cell" + std::to_string(c) + ".png");
    }
}

void WriteContactSheet(const std::string& title, const std::vector<RenderedImage>& images,
                       const std::string& path) {
    const int box = 160;
    const int label = 14;
    const int columns = 10;
    // Rounds up, so 23 pictures take 3 rows and a height of 3 * 186 + 40 = 598. With no pictures
    // only the 40 pixel title band is left.
    const int rows = static_cast<int>((images.size() + columns - 1) / columns);
    const int width = columns * (box + 8) + 8;
    const int height = rows * (box + label + 12) + 40;
    Canvas cv(width, height);
    cairo_t* cr = cv.Cr();
    // Checkerboard in two mid tones, so both light and dark pictures and their transparency show.
    for (int y = 0; y < height; y += 16) {
        for (int x = 0; x < width; x += 16) {
            cairo_rectangle(cr, x, y, 16, 16);
            const double v = ((x / 16 + y / 16) % 2 == 0) ? 0.42 : 0.52;
            cairo_set_source_rgb(cr, v, v, v + 0.04);
            cairo_fill(cr);
        }
    }
    cairo_set_source_rgb(cr, 1, 1, 1);
    cv.TextPath(title + ": " + std::to_string(images.size()) + " pictures", 18, width / 2.0, 18);
    cairo_fill(cr);
    // From here on the sheet is a Bitmap of its own; anything drawn on cv later would not show in
    // it.
    Bitmap sheet = cv.ToBitmap();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Bitmap& b = images[i].bitmap;
        const int cx = 8 + static_cast<int>(i % columns) * (box + 8);
        const int cy = 40 + static_cast<int>(i / columns) * (box + label + 12);
        // Pictures are shrunk to fit the box but never enlarged: 640x320 gets scale 0.25 and
        // becomes 160x80, while a 32x32 picture keeps its size. The limits of 1 below keep a very
        // thin picture from vanishing.
        const double scale = std::min(1.0, std::min(box / double(b.Width()), box / double(b.Height())));
        const int w = std::max(1, static_cast<int>(b.Width() * scale));
        const int h = std::max(1, static_cast<int>(b.Height() * scale));
        sheet.Compose(scale < 1.0 ? Resize(b, w, h) : b, cx + (box - w) / 2, cy + (box - h) / 2);
        // Each caption gets its own small transparent canvas, so text that is too wide is cut at
        // the box's edge and cannot run into the next column. It starts 2 pixels under the box and
        // ends 6 before the next row.
        Canvas text(box, label + 4);
        cairo_set_source_rgb(text.Cr(), 1, 1, 1);
        const std::string caption =
            images[i].name + " " + std::to_string(b.Width()) + "x" + std::to_string(b.Height());
        text.TextPath(caption, caption.size() > 24 ? 8.5 : 10, box / 2.0, (label + 4) / 2.0);
        cairo_fill(text.Cr());
        sheet.Compose(text.ToBitmap(), cx, cy + box + 2);
    }
    WriteDirectPng(sheet, path);
}

}  // namespace Tintwell::Art
