// Solves a list of boards for the solve command on several threads, each board on one thread, and hands the
// results back in input order as they come in, so that the output does not depend on the thread count.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "KIV_FloodBoard.h"
#include "KIV_FloodSolver.h"

namespace Tintwell {

struct BoardOutcome {
    SolveResult result;
    std::optional<std::vector<int>> greedy;
    double milliseconds = 0;  // the exact search alone
};

class BatchSolver {
public:
    using Report = std::function<void(std::size_t index, const BoardOutcome& outcome)>;

    // Calls `report` on the calling thread for every board in order. The solver holds no state of its own, so
    // the boards share nothing but the list; `jobs` below 1 counts as 1.
    static void Run(const std::vector<const FloodBoard*>& boards, FloodRule rule, const SolveLimits& limits,
                    int jobs, const Report& report);

    static BoardOutcome SolveOne(const FloodBoard& board, FloodRule rule, const SolveLimits& limits);
};

}  // namespace Tintwell
