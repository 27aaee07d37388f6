// The board's oil pictures: the quarter-tile sheet (oilmap), the highlight sheets (blicks, blickssm) and
// the single balls, all drawn from one signed-distance model so that quarters of neighbouring cells join
// without seams. Also the board's tile choice (the model's TileChooser) for preview boards.
#pragma once

#include <array>
#include <vector>

#include "Bitmap.h"
#include "Canvas.h"
#include "KIV_TileChooser.h"

namespace Tintwell::Art {

// Colour index order used everywhere: 0 blue, 1 red, 2 green, 3 yellow, 4 cyan, 5 magenta.
const std::array<Rgb, 6>& OilColors();

constexpr int OIL_COLUMNS = 18;
constexpr int OIL_GAP = 4;
constexpr int DROP_COLUMN = TileChooser::DROP_COLUMN;
constexpr int SOLID_COLUMN = TileChooser::SOLID_COLUMN;

// Sheet sizes for a cell edge c (quarter tile h = c / 2).
inline int OilMapWidth(int h) {
    return OIL_COLUMNS * h + (OIL_COLUMNS + 1) * OIL_GAP;
}
inline int OilMapHeight(int h) {
    return 6 * h + 7 * OIL_GAP;
}

Bitmap PaintOilMap(int h);                             // (18h + 76) x (6h + 28)
Bitmap PaintBlicks(int c);                             // 8c x c
Bitmap PaintBlicksSmall(int h);                        // 8h x h
Bitmap PaintSingleBalls(int c);                        // 6c x c
Bitmap PaintColorSymbols(int c);                       // 6c x c: one shape per oil colour
Bitmap PaintOilQuarter(int column, int color, int h);  // one tile of the oilmap

// A board for previews: codes 0..5 are oil, EMPTY an empty cell, HOLE a hole.
struct PreviewBoard {
    static constexpr int EMPTY = 14;
    static constexpr int HOLE = 15;
    int width = 0;
    int height = 0;
    std::vector<int> cells;  // row by row
    int sourceX = 0;
    int sourceY = 0;
    int At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return -1;
        return cells[static_cast<std::size_t>(y) * width + x];
    }
};

// The board's choice for one oil cell of a preview board: quarter columns (TL, TR, BL, BR), and per slot
// 0..3 the blick tile and the small blick tile, -1 where the slot is hidden.
TileChooser::CellTiles ChooseTiles(const PreviewBoard& board, int x, int y);

}  // namespace Tintwell::Art
