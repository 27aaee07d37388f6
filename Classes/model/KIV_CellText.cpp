/*
 * Writes boards, masks and steps as one character per element and reads them back. Cells run row
 * by row, so the character at y * width + x belongs to cell (x, y) in both directions. The parsers
 * answer null at the first bad character, so a caller never sees a partly filled result; the
 * formatters check nothing.
 */
#include "KIV_CellText.h"

#include <string>

#include "KIV_Puzzle.h"

namespace Tintwell {

namespace {

char CellChar(int code) {
    if (code == Puzzle::CELL_EMPTY) return CellText::EMPTY;
    if (code == Puzzle::CELL_HOLE) return CellText::HOLE;
    // Colour 0 becomes "A" and colour 2 becomes "C".
    return static_cast<char>(CellText::FIRST_COLOR + code);
}

// The colour of a letter, or −1 when it is no colour below colorCount.
int ColorOf(char c, int colorCount) {
    int color = c - CellText::FIRST_COLOR;
    // With a colorCount of 3, "C" gives 2, but "D" gives 3 and is refused; "." lies below "A" and
    // is refused too.
    return color >= 0 && color < colorCount ? color : -1;
}

// The cell code of a character, or −1 when it stands for none.
int CellCode(char c, int colorCount) {
    if (c == CellText::EMPTY) return Puzzle::CELL_EMPTY;
    if (c == CellText::HOLE) return Puzzle::CELL_HOLE;
    return ColorOf(c, colorCount);
}

}  // namespace

Kiv::Str* CellText::FormatCells(Kiv::FixedArray2<int>* cells) {
    std::string text;
    for (int y = 0; y < cells->GetHeight(); y++) {
        for (int x = 0; x < cells->GetWidth(); x++)
            text += CellChar(cells->GetAt(x, y));
    }
    return Kiv::Str::Create(std::move(text));
}

Kiv::FixedArray2<int>* CellText::ParseCells(Kiv::Str* text, int width, int height, int colorCount) {
    // Checked first because it keeps every index below in range: a 3 × 2 board needs 6 characters,
    // and cell (1, 1) is read at index 4.
    if (!HasLength(text, width, height)) return nullptr;
    Kiv::Ptr<Kiv::FixedArray2<int>> cells = new Kiv::FixedArray2<int>(width, height);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            int code = CellCode(text->GetAt(y * width + x), colorCount);
            // Relies on the codes for empty cells and holes not being negative, as −1 marks a bad
            // character.
            if (code < 0) return nullptr;
            cells->SetAt(x, y, code);
        }
    }
    return cells;
}

Kiv::Str* CellText::FormatMask(Kiv::FixedArray2<bool>* mask) {
    std::string text;
    for (int y = 0; y < mask->GetHeight(); y++) {
        for (int x = 0; x < mask->GetWidth(); x++)
            text += mask->GetAt(x, y) ? FLAG_SET : FLAG_CLEAR;
    }
    return Kiv::Str::Create(std::move(text));
}

Kiv::FixedArray2<bool>* CellText::ParseMask(Kiv::Str* text, int width, int height) {
    if (!HasLength(text, width, height)) return nullptr;
    Kiv::Ptr<Kiv::FixedArray2<bool>> mask = new Kiv::FixedArray2<bool>(width, height);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            char c = text->GetAt(y * width + x);
            // Any other character is refused instead of being read as a clear flag.
            if (c != FLAG_SET && c != FLAG_CLEAR) return nullptr;
            mask->SetAt(x, y, c == FLAG_SET);
        }
    }
    return mask;
}

Kiv::Str* CellText::FormatSteps(Kiv::Array<int>* steps) {
    std::string text;
    for (int step : *steps)
        text += static_cast<char>(FIRST_COLOR + step);
    return Kiv::Str::Create(std::move(text));
}

Kiv::Array<int>* CellText::ParseSteps(Kiv::Str* text, int colorCount) {
    // An empty list formats to an empty text, so it does not survive a round trip: it comes back
    // as null.
    if (text->GetLength() == 0) return nullptr;
    Kiv::Ptr<Kiv::Array<int>> steps = new Kiv::Array<int>();
    for (char c : text->GetString()) {
        // Uses ColorOf, not CellCode, because a step is always a colour: "." and a space are
        // refused here.
        int color = ColorOf(c, colorCount);
        if (color < 0) return nullptr;
        steps->Add(color);
    }
    return steps;
}

}  // namespace Tintwell
