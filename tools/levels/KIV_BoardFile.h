// Reads the text files of flood boards that the solve command takes, telling the forms apart by content:
// one board per line as digits (square, or rows of a given width), or the three-line form of the published
// collections, which gives its shape, its cells and the known optimum.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "KIV_FloodBoard.h"

namespace Tintwell {

// How a solution of the board is written: as the input writes its colours.
enum class BoardSpelling {
    Letters,  // A, B ... as the packs' level editor
    Digits,   // 1 ... 9 run together
    Numbers,  // 1 ... 16 separated by spaces
};

struct ListedBoard {
    std::string name;  // "file:line" of a one-line board, the file of a published one
    FloodBoard board;
    int knownOptimum = 0;  // the published minimum, 0 when none is known
    BoardSpelling spelling = BoardSpelling::Digits;
};

class BoardFile {
public:
    // The boards of one file; `width` is the row length of one-line boards, 0 for square ones. On a file that
    // cannot be read whole answers nothing and sets `error` to "name:line: what is wrong".
    static std::optional<std::vector<ListedBoard>> Read(const std::string& path, int width,
                                                        std::string* error);
    static std::optional<std::vector<ListedBoard>> Parse(std::istream& in, const std::string& name, int width,
                                                         std::string* error);

    // A solution as `spelling` writes it.
    static std::string Spell(const std::vector<int>& steps, BoardSpelling spelling);

    // The published form of a board: "rows columns colours", the cells, the known optimum (0 for none).
    static std::string Format(const FloodBoard& board, int knownOptimum);
};

}  // namespace Tintwell
