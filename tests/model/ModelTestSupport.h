// Levels written as rows of text for the model tests: 'A' + c is oil of colour c, '.' an empty cell,
// '#' a hole; and the board's cells and region read back in the same form.
#pragma once

#include <string>
#include <vector>

#include "KIV_GameLayer.h"
#include "KIV_Puzzle.h"

namespace ModelTest {

using Rows = std::vector<std::string>;

Tintwell::Puzzle* MakePuzzle(const Rows& rows, int colorCount, int sourceX, int sourceY,
                             const std::vector<int>& solution = {0}, int difficulty = 0);
Kiv::FixedArray2<int>* MakeCells(const Rows& rows);
Rows CellRows(Tintwell::GameLayer* board);
// '*' for a cell of the source region, '-' for any other.
Rows RegionRows(Tintwell::GameLayer* board);
Rows MaskRows(Kiv::FixedArray2<bool>* mask);

}  // namespace ModelTest
