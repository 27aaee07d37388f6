// The quarter tiles and highlights of the middle cell of small board diagrams: A is the cell's colour,
// b another colour, # a hole, . an empty cell, ~ off the board.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "KIV_Puzzle.h"
#include "KIV_TileChooser.h"

using Tintwell::Puzzle;
using Tintwell::TileChooser;

namespace {

// Stands for no highlight in the tables. The last test uses it as the lower bound of the highlight
// numbers, so it has to lie below tile 0.
constexpr int N = TileChooser::NO_TILE;
// The column for a quarter whose two sides and diagonal are all the same. It is also the highest
// column that the last test accepts.
constexpr int S = TileChooser::SOLID_COLUMN;

using Quad = std::array<int, TileChooser::QUARTER_COUNT>;
using Diagram = std::array<const char*, 3>;

// The -1 for off the board equals no cell code used here, so it cannot match the A of the middle
// cell. The ~ has no case of its own and ends in the default.
int Code(char c) {
    switch (c) {
        case 'A':
            return 0;
        case 'b':
            return 1;
        case '#':
            return Puzzle::CELL_HOLE;
        case '.':
            return Puzzle::CELL_EMPTY;
        default:
            return -1;
    }
}

TileChooser::CellTiles MiddleCell(const Diagram& rows) {
    // The bounds are tested before the lookup, and outside the diagram the result is the same -1
    // as for ~. The row comes first in rows[y][x].
    auto cellAt = [&](int x, int y) { return x < 0 || y < 0 || x > 2 || y > 2 ? -1 : Code(rows[y][x]); };
    return TileChooser::Choose(TileChooser::SameNeighbours(1, 1, cellAt));
}

struct Case {
    const char* why;
    Diagram rows;
    // The entries go top left, top right, bottom left, bottom right, and so do those of the two
    // fields below.
    Quad quarter;
    Quad blick;
    Quad smallBlick;
};

// The top left quarter shows how a column follows from the neighbours: 0 when left and above both
// differ, 6 when only left is the same, 1 when only above is, 3 when both are but the diagonal
// differs, and S when all three are the same. The other quarters follow the same rule with their
// own columns.
const Case CASES[] = {
    {"isolated: a ball with highlights at the top left and the bottom right only",
     {"bbb", "bAb", "bbb"},
     {0, 4, 12, 8},
     {0, N, N, 2},
     {N, N, N, N}},
    {"inside a solid block: all quarters solid, no highlights",
     {"AAA", "AAA", "AAA"},
     {S, S, S, S},
     {N, N, N, N},
     {N, N, N, N}},
    {"middle of a horizontal run: streaks along the top and the bottom",
     {"bbb", "AAA", "bbb"},
     {6, 5, 13, 14},
     {4, N, 6, N},
     {N, N, N, N}},
    {"left end of a horizontal run: corner highlights, no streak",
     {"bbb", "bAA", "bbb"},
     {0, 5, 12, 14},
     {0, N, 3, N},
     {N, N, N, N}},
    {"right end of a horizontal run", {"bbb", "AAb", "bbb"}, {6, 4, 13, 8}, {N, 1, N, 2}, {N, N, N, N}},
    {"middle of a vertical run: streaks along the left and the right",
     {"bAb", "bAb", "bAb"},
     {1, 2, 10, 9},
     {7, 5, N, N},
     {N, N, N, N}},
    {"all sides same, all diagonals differ: four notches with small highlights",
     {"bAb", "AAA", "bAb"},
     {3, 7, 15, 11},
     {N, N, N, N},
     {2, 3, 1, 0}},
    {"one diagonal differs: one notch", {"AAA", "AAA", "AAb"}, {S, S, S, 11}, {N, N, N, N}, {N, N, N, 0}},
    {"corner of an L, neighbours left and below",
     {"bbb", "AAb", "bAb"},
     {6, 4, 15, 9},
     {N, 1, N, N},
     {N, N, 1, N}},
    {"holes and empty cells differ like other colours",
     {"#.#", ".A.", "#.#"},
     {0, 4, 12, 8},
     {0, N, N, 2},
     {N, N, N, N}},
    {"the board's edge differs: top-left corner cell of a one-colour board",
     {"~~~", "~AA", "~AA"},
     {0, 5, 10, S},
     {0, N, N, N},
     {N, N, N, N}},
};

TEST(TileChooserTest, NeighbourPatterns) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.why);
        const TileChooser::CellTiles tiles = MiddleCell(c.rows);
        EXPECT_EQ(tiles.quarter, c.quarter);
        EXPECT_EQ(tiles.blick, c.blick);
        EXPECT_EQ(tiles.smallBlick, c.smallBlick);
    }
}

// Every combination of the eight neighbours gives a column of the sheet's 17 quarter shapes and highlight
// tiles of the 8-tile sheets.
TEST(TileChooserTest, EveryNeighbourhoodStaysOnTheSheets) {
    // One bit for each of the eight neighbours gives 2^8 = 256 values, so the loop covers each
    // possible argument.
    for (int same = 0; same < 256; ++same) {
        const TileChooser::CellTiles tiles = TileChooser::Choose(same);
        for (int q = 0; q < TileChooser::QUARTER_COUNT; ++q) {
            EXPECT_GE(tiles.quarter[q], 0) << same;
            EXPECT_LE(tiles.quarter[q], S) << same;
            EXPECT_GE(tiles.blick[q], N) << same;
            EXPECT_LT(tiles.blick[q], 8) << same;
            EXPECT_GE(tiles.smallBlick[q], N) << same;
            EXPECT_LT(tiles.smallBlick[q], 8) << same;
        }
    }
}

}  // namespace
