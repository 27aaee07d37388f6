/*
 * Parses a line of digits into a board of zero-based colour codes, and tells whether a board is
 * down to one oil colour. The shape is settled before the digits are checked, so a wrong length is
 * reported ahead of a wrong character.
 */
#include "KIV_FloodBoard.h"

#include <algorithm>
#include <cmath>

namespace Tintwell {

namespace {

// The side of a square of `size` cells, 0 when there is none.
int SquareSide(int size) {
    // Rounding guards against a root just below a whole number; the product then rejects
    // non-squares: 10 gives 3, and 9 is not 10.
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(size))));
    return side * side == size ? side : 0;
}

}  // namespace

bool FloodBoard::IsWon() const {
    int mask = 0;
    for (int code : cells) {
        if (IsOil(code)) mask |= 1 << code;
    }
    // Clearing the lowest bit leaves 0 for a single colour: 4 & 3 is 0, but 6 & 5 is 4. A board
    // without oil is not won.
    return mask != 0 && (mask & (mask - 1)) == 0;
}

std::optional<FloodBoard> FloodBoard::ParseLine(std::string_view line, int width, std::string* error) {
    // Blanks around the digits are layout, as on the lines that hold no board.
    const std::size_t first = line.find_first_not_of(" \t\r");
    line = first == std::string_view::npos ? std::string_view{}
                                           : line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
    const int size = static_cast<int>(line.size());
    const int side = width > 0 ? width : SquareSide(size);
    const int height = side > 0 ? size / side : 0;
    // The product catches a partial last row: 10 cells at width 4 give height 2, and 8 is not 10.
    if (size == 0 || side == 0 || side * height != size || side > MAX_SIDE || height > MAX_SIDE) {
        const std::string shape =
            width > 0 ? "1 ... " + std::to_string(MAX_SIDE) + " rows of " + std::to_string(width) + " cells"
                      : "a square of side 1 ... " + std::to_string(MAX_SIDE);
        *error = "board line of " + std::to_string(size) + " characters is not " + shape;
        return std::nullopt;
    }
    FloodBoard board;
    board.width = side;
    board.height = height;
    board.cells.reserve(line.size());
    for (char c : line) {
        if (c < '1' || c > '0' + MAX_DIGIT_COLORS) {
            *error = std::string("cell '") + c + "' is not a colour digit 1 ... " +
                     std::to_string(MAX_DIGIT_COLORS);
            return std::nullopt;
        }
        board.cells.push_back(c - '1');
        // The highest digit counts, even with gaps: "1311" gives 3.
        board.colorCount = std::max(board.colorCount, c - '0');
    }
    return board;
}

}  // namespace Tintwell
