#include "KIV_FloodBoard.h"

#include <algorithm>
#include <cmath>

namespace Tintwell {

bool FloodBoard::IsWon() const {
    int mask = 0;
    for (int code : cells) {
        if (IsOil(code)) mask |= 1 << code;
    }
    return mask != 0 && (mask & (mask - 1)) == 0;
}

std::optional<FloodBoard> FloodBoard::ParseLine(std::string_view line, std::string* error) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.remove_suffix(1);
    const int size = static_cast<int>(line.size());
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(size))));
    if (size == 0 || side * side != size || side > MAX_SIDE) {
        *error = "board line of " + std::to_string(size) + " characters is not a square of side 1 ... " +
                 std::to_string(MAX_SIDE);
        return std::nullopt;
    }
    FloodBoard board;
    board.width = side;
    board.height = side;
    board.cells.reserve(line.size());
    for (char c : line) {
        if (c < '1' || c > '0' + MAX_COLORS) {
            *error =
                std::string("cell '") + c + "' is not a colour digit 1 ... " + std::to_string(MAX_COLORS);
            return std::nullopt;
        }
        board.cells.push_back(c - '1');
        board.colorCount = std::max(board.colorCount, c - '0');
    }
    return board;
}

}  // namespace Tintwell
