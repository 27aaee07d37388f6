/*
 * Translates between text rows and the game's objects in both directions, so that tests can state
 * levels and expected positions as pictures. MakePuzzle builds a level from rows through
 * MakeCells, and the reading functions ask a board or mask cell by cell and return rows that can
 * be compared directly.
 */
#include "ModelTestSupport.h"

namespace ModelTest {

namespace {

// Empty cells and holes have their own codes and must be tested first. Letters count from A, so
// 'C' gives 2.
int CodeOf(char c) {
    if (c == '.') return Tintwell::Puzzle::CELL_EMPTY;
    if (c == '#') return Tintwell::Puzzle::CELL_HOLE;
    return c - 'A';
}

char CharOf(int code) {
    if (code == Tintwell::Puzzle::CELL_EMPTY) return '.';
    if (code == Tintwell::Puzzle::CELL_HOLE) return '#';
    return static_cast<char>('A' + code);
}

}  // namespace

Kiv::FixedArray2<int>* MakeCells(const Rows& rows) {
    // The width comes from the first row, so there must be at least one row and the others must be
    // at least as long.
    auto* cells = new Kiv::FixedArray2<int>(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < cells->GetHeight(); y++) {
        for (int x = 0; x < cells->GetWidth(); x++)
            cells->SetAt(x, y, CodeOf(rows[y][x]));
    }
    return cells;
}

Tintwell::Puzzle* MakePuzzle(const Rows& rows, int colorCount, int sourceX, int sourceY,
                             const std::vector<int>& solution, int difficulty) {
    auto* steps = new Kiv::Array<int>();
    for (int step : solution)
        steps->Add(step);
    return new Tintwell::Puzzle(MakeCells(rows), steps, -1, colorCount, sourceX, sourceY, difficulty);
}

Rows CellRows(Tintwell::GameLayer* board) {
    // The text is indexed by row first, rows[y][x], while the board takes x first.
    Rows rows(board->GetHeight(), std::string(board->GetWidth(), ' '));
    for (int y = 0; y < board->GetHeight(); y++) {
        for (int x = 0; x < board->GetWidth(); x++)
            rows[y][x] = CharOf(board->GetCell(x, y));
    }
    return rows;
}

Rows RegionRows(Tintwell::GameLayer* board) {
    Rows rows(board->GetHeight(), std::string(board->GetWidth(), '-'));
    for (int y = 0; y < board->GetHeight(); y++) {
        for (int x = 0; x < board->GetWidth(); x++) {
            if (board->IsSource(x, y)) rows[y][x] = '*';
        }
    }
    return rows;
}

Rows MaskRows(Kiv::FixedArray2<bool>* mask) {
    Rows rows(mask->GetHeight(), std::string(mask->GetWidth(), '-'));
    for (int y = 0; y < mask->GetHeight(); y++) {
        for (int x = 0; x < mask->GetWidth(); x++) {
            if (mask->GetAt(x, y)) rows[y][x] = '*';
        }
    }
    return rows;
}

}  // namespace ModelTest
