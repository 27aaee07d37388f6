// The board's quarter-tile rule: which column of the oil sheet each quarter of an oil cell shows and which
// highlight tiles go over it, decided by which of its eight neighbours hold the cell's own colour, so that
// cells of one colour merge into smooth blobs. The image tool's board previews draw by it.
#pragma once

#include <array>

namespace Tintwell {

class TileChooser {
public:
    TileChooser() = delete;

    // Quarters and highlight slots are numbered top-left, top-right, bottom-left, bottom-right.
    static constexpr int QUARTER_COUNT = 4;
    static constexpr int SOLID_COLUMN = 16;  // a quarter inside a blob
    static constexpr int DROP_COLUMN = 17;   // the whole-cell drop of the flow animation
    static constexpr int NO_TILE = -1;       // a hidden highlight slot

    // The neighbours that hold the cell's colour, as a set of these bits.
    static constexpr int SAME_LEFT = 1;
    static constexpr int SAME_RIGHT = 2;
    static constexpr int SAME_UP = 4;
    static constexpr int SAME_DOWN = 8;
    static constexpr int SAME_UP_LEFT = 16;
    static constexpr int SAME_UP_RIGHT = 32;
    static constexpr int SAME_DOWN_LEFT = 64;
    static constexpr int SAME_DOWN_RIGHT = 128;

    struct CellTiles {
        std::array<int, QUARTER_COUNT> quarter{};  // oil sheet column per quarter
        std::array<int, QUARTER_COUNT> blick{NO_TILE, NO_TILE, NO_TILE, NO_TILE};       // per slot
        std::array<int, QUARTER_COUNT> smallBlick{NO_TILE, NO_TILE, NO_TILE, NO_TILE};  // per slot
    };

    static CellTiles Choose(int sameNeighbours);

    // The same-colour neighbours of the cell (x, y) of a board read through cellAt(x, y), which answers a
    // cell code for any x and y; off the board it must answer a code that is no colour (−1), so the
    // board's edge counts as a different neighbour, as holes and empty cells do.
    template <typename CellAt>
    static int SameNeighbours(int x, int y, CellAt cellAt) {
        const int code = cellAt(x, y);
        auto same = [&](int dx, int dy, int bit) { return cellAt(x + dx, y + dy) == code ? bit : 0; };
        return same(-1, 0, SAME_LEFT) | same(1, 0, SAME_RIGHT) | same(0, -1, SAME_UP) |
               same(0, 1, SAME_DOWN) | same(-1, -1, SAME_UP_LEFT) | same(1, -1, SAME_UP_RIGHT) |
               same(-1, 1, SAME_DOWN_LEFT) | same(1, 1, SAME_DOWN_RIGHT);
    }
};

}  // namespace Tintwell
