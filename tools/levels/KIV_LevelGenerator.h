// Makes the levels of one pack from the pack's fixed seed: random shaped boards, each solved exactly and kept
// when its grade is the one its place in the pack asks for. The same plan always gives the same levels.
#pragma once

#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "KIV_FloodBoard.h"
#include "KIV_FloodSolver.h"
#include "KIV_LevelGrade.h"
#include "KIV_PackPlan.h"

namespace Tintwell {

struct GeneratedLevel {
    FloodBoard board;
    std::vector<int> solution;  // proven optimal under the game rule
    LevelGrade difficulty;
};

class LevelGenerator {
public:
    explicit LevelGenerator(const PackPlan& plan);

    // The pack's levels in order; nothing when some place of the pack found no fitting board.
    std::optional<std::vector<GeneratedLevel>> Make();

    // Level 0 of the tutorial pack: diagonal bands from the source corner, one colour touching the region at
    // each step, so the five steps are the only ones possible and each one is plain to see.
    static FloodBoard Tutorial();

    // Boards as the flood-it collections make them: every cell of one of `colors` colours drawn evenly, play
    // from the top-left corner. The same seed always gives the same boards.
    static std::vector<FloodBoard> Plain(int rows, int columns, int colors, int count, std::uint64_t seed);

    // Solves and grades a board; nothing when the solver cannot prove the optimum within its limit.
    static std::optional<GeneratedLevel> Grade(const FloodBoard& board, const SolveLimits& limits);

private:
    static constexpr int ATTEMPTS = 20000;  // candidate boards per place before giving up
    // The solver's only limit while generating: a time limit would make the output depend on the machine.
    static constexpr std::size_t MEMORY = std::size_t{256} << 20;

    std::optional<GeneratedLevel> Find(int size, int grade);
    FloodBoard RandomBoard(int size, int grade);
    void Shape(FloodBoard& board);
    void Fill(FloodBoard& board, int grade);
    void PlaceSource(FloodBoard& board);
    bool Remember(const FloodBoard& board);
    int Roll(int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); }

    const PackPlan& plan;
    SolveLimits limits;
    std::mt19937_64 random;
    std::set<std::vector<int>> seen;
};

}  // namespace Tintwell
