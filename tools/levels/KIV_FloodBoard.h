// A flood board as the level tools see it: cell codes row by row, colour count and source cell.
// The solver, the generator and the pack tool share it; the text form is the common one of flood-it datasets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tintwell {

// Which cells form the region before the first step.
enum class FloodRule {
    Game,     // the source cell alone: a same-coloured neighbour costs a step
    Dataset,  // the whole same-colour group of the source cell, as flood-it datasets count
};

struct FloodBoard {
    static constexpr int MAX_COLORS = 16;
    static constexpr int MAX_SIDE = 64;         // the solver holds at most 64 x 64 components
    static constexpr int MAX_DIGIT_COLORS = 9;  // the one-line form writes each colour as one digit
    // Gaps lie above every colour; pack files code them their own way (see PackIO).
    static constexpr int CELL_EMPTY = MAX_COLORS;     // part of the board, holds no oil, never absorbed
    static constexpr int CELL_HOLE = MAX_COLORS + 1;  // no cell at all

    int width = 0;
    int height = 0;
    int colorCount = 0;
    int sourceX = 0;
    int sourceY = 0;
    std::vector<int> cells;  // row by row, width * height codes

    int At(int x, int y) const { return cells[static_cast<std::size_t>(y * width + x)]; }
    void Set(int x, int y, int code) { cells[static_cast<std::size_t>(y * width + x)] = code; }
    bool IsOil(int code) const { return code >= 0 && code < colorCount; }
    int SourceIndex() const { return sourceY * width + sourceX; }

    // True when all oil cells, reachable or not, have one colour (a board without oil is not won).
    bool IsWon() const;

    bool operator==(const FloodBoard&) const = default;

    // One dataset line: digits 1 ... 9 row by row, start at the top-left corner; `width` digits a row, or a
    // square when `width` is 0. The colour count is the largest digit. Answers nothing and sets `error` on a
    // malformed line.
    static std::optional<FloodBoard> ParseLine(std::string_view line, int width, std::string* error);
};

}  // namespace Tintwell
