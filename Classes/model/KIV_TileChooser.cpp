#include "KIV_TileChooser.h"

namespace Tintwell {

namespace {

// One quarter's choice: its side, up-or-down and diagonal neighbours, the column for each case, and the
// highlights that come with the outer and notch shapes.
struct QuarterRule {
    int side;
    int vertical;
    int diagonal;
    int outerColumn;     // side and vertical differ
    int sideColumn;      // side differs, vertical same
    int verticalColumn;  // side same, vertical differs
    int notchColumn;     // side and vertical same, diagonal differs
    int outerBlick;
    bool outerBlickWhenIsolated;
    int notchSmallBlick;
};

constexpr QuarterRule RULES[TileChooser::QUARTER_COUNT] = {
    {TileChooser::SAME_LEFT, TileChooser::SAME_UP, TileChooser::SAME_UP_LEFT, 0, 1, 6, 3, 0, true, 2},
    {TileChooser::SAME_RIGHT, TileChooser::SAME_UP, TileChooser::SAME_UP_RIGHT, 4, 2, 5, 7, 1, false, 3},
    {TileChooser::SAME_LEFT, TileChooser::SAME_DOWN, TileChooser::SAME_DOWN_LEFT, 12, 10, 13, 15, 3, false,
     1},
    {TileChooser::SAME_RIGHT, TileChooser::SAME_DOWN, TileChooser::SAME_DOWN_RIGHT, 8, 9, 14, 11, 2, true, 0},
};

constexpr int SIDES =
    TileChooser::SAME_LEFT | TileChooser::SAME_RIGHT | TileChooser::SAME_UP | TileChooser::SAME_DOWN;

}  // namespace

TileChooser::CellTiles TileChooser::Choose(int sameNeighbours) {
    CellTiles tiles;
    const bool isolated = (sameNeighbours & SIDES) == 0;
    for (int q = 0; q < QUARTER_COUNT; ++q) {
        const QuarterRule& rule = RULES[q];
        const bool side = (sameNeighbours & rule.side) != 0;
        const bool vertical = (sameNeighbours & rule.vertical) != 0;
        if (!side && !vertical) {
            tiles.quarter[q] = rule.outerColumn;
            if (rule.outerBlickWhenIsolated || !isolated) tiles.blick[q] = rule.outerBlick;
        } else if (!side) {
            tiles.quarter[q] = rule.sideColumn;
        } else if (!vertical) {
            tiles.quarter[q] = rule.verticalColumn;
        } else if ((sameNeighbours & rule.diagonal) == 0) {
            tiles.quarter[q] = rule.notchColumn;
            tiles.smallBlick[q] = rule.notchSmallBlick;
        } else {
            tiles.quarter[q] = SOLID_COLUMN;
        }
    }
    // An edge that runs along a whole side of the cell carries one long streak.
    const auto& c = tiles.quarter;
    if (c[0] == 6 && c[1] == 5) tiles.blick[0] = 4;
    if (c[2] == 13 && c[3] == 14) tiles.blick[2] = 6;
    if (c[0] == 1 && c[2] == 10) tiles.blick[0] = 7;
    if (c[1] == 2 && c[3] == 9) tiles.blick[1] = 5;
    return tiles;
}

}  // namespace Tintwell
