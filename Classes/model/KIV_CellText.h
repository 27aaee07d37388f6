// The text forms of boards, source flags and colour steps in the settings storage, row by row; used by
// the storage forms of Puzzle, GameState and UndoRecord.
#pragma once

#include "KIV_Array.h"
#include "KIV_FixedArray.h"
#include "KIV_Str.h"

namespace Tintwell {

class CellText {
public:
    CellText() = delete;

    static constexpr char FIRST_COLOR = 'A';
    static constexpr char EMPTY = '.';
    static constexpr char HOLE = ' ';
    static constexpr char FLAG_SET = '1';
    static constexpr char FLAG_CLEAR = '0';

    static Kiv::Str* FormatCells(Kiv::FixedArray2<int>* cells);
    // A new grid, or null when text has not width × height characters or holds a character that is no
    // colour below colorCount, no empty cell and no hole.
    static Kiv::FixedArray2<int>* ParseCells(Kiv::Str* text, int width, int height, int colorCount);

    static Kiv::Str* FormatMask(Kiv::FixedArray2<bool>* mask);
    // A new mask, or null when text has not width × height characters, each "0" or "1".
    static Kiv::FixedArray2<bool>* ParseMask(Kiv::Str* text, int width, int height);

    static Kiv::Str* FormatSteps(Kiv::Array<int>* steps);
    // A new list, or null when text is empty or holds a character that is no colour below colorCount.
    static Kiv::Array<int>* ParseSteps(Kiv::Str* text, int colorCount);

    static bool HasLength(Kiv::Str* text, int width, int height) {
        return text->GetLength() == width * height;
    }
};

}  // namespace Tintwell
