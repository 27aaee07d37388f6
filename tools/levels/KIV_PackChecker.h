// Verifies a level pack against the rules of the shipped packs: every level loads, its stored solution
// replays on the runtime's own board rules (GameLayer) to a win at exactly its last step with every step
// absorbing oil, the solver confirms it optimal, and the board, grade and size fit the pack.
#pragma once

#include <string>
#include <vector>

#include "KIV_FloodSolver.h"
#include "KIV_PackIO.h"
#include "KIV_PackPlan.h"

namespace Tintwell {

class PackChecker {
public:
    PackChecker(const PackPlan& plan, const SolveLimits& limits) : plan(plan), limits(limits) {}

    // Every fault of the pack file at path, one line each; empty when the pack is sound.
    std::vector<std::string> Check(const std::string& path) const;
    // The faults of one level at index i of the pack.
    std::vector<std::string> CheckLevel(const PackLevel& level, int index) const;

    // Replays steps on a fresh GameLayer: an empty text when every step absorbs oil and the board is won at
    // the last step and not before, else what went wrong.
    static std::string Replay(const PackLevel& level);

private:
    const PackPlan& plan;
    SolveLimits limits;
};

}  // namespace Tintwell
