// The exact solver of flood boards that the level tool uses to prove stored solutions optimal and to grade
// levels: A* over the component graph with a colour-elimination lower bound, and the greedy strategy.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "KIV_FloodBoard.h"

namespace Tintwell {

struct SolveLimits {
    std::size_t memoryBytes = std::size_t{512} << 20;  // everything the search holds, per board
    double seconds = 10.0;                             // search time per board
};

struct SolveResult {
    bool solvable = true;  // false: no sequence of steps wins (no oil, or cut-off oil of two colours)
    bool optimal = false;  // the search finished: lower == upper == solution length
    int lower = 0;         // proven lower bound of the minimum number of steps
    int upper = -1;        // length of the best solution found, -1 when none is known
    std::vector<int> solution;
    std::size_t expanded = 0;  // nodes expanded by the search
    std::size_t stored = 0;    // distinct regions stored
};

class FloodSolver {
public:
    // The minimum number of steps and one solution of that length, or bounds when a limit stops the search.
    static SolveResult Solve(const FloodBoard& board, FloodRule rule, const SolveLimits& limits);

    // Always the colour that absorbs the most cells, the lowest colour on a tie; nothing when it cannot win.
    static std::optional<std::vector<int>> Greedy(const FloodBoard& board, FloodRule rule);

    // The solver's admissible estimate at the start of the board.
    static int LowerBound(const FloodBoard& board, FloodRule rule);
};

}  // namespace Tintwell
