/*
 * Reads a pack, then judges each level alone in CheckLevel and against its neighbours in Check.
 * Faults are gathered as text, so one bad level does not hide those after it; a pack that does not
 * load yields just the read error. CheckLevel first compares the stored values with the plan, then
 * replays the stored solution, and finally solves the board afresh to confirm length and grade.
 */
#include "KIV_PackChecker.h"

#include <set>

#include "KIV_GameLayer.h"
#include "KIV_LevelGenerator.h"
#include "KIV_LevelGrade.h"
#include "KIV_LevelSoundness.h"

namespace Tintwell {

namespace {

constexpr int TUTORIAL_MAX_STEPS = 6;

}  // namespace

std::vector<std::string> PackChecker::Check(const std::string& path) const {
    std::string error;
    const auto levels = PackIO::Read(path, &error);
    if (!levels) return {error};
    std::vector<std::string> faults;
    if (static_cast<int>(levels->size()) != PackPlan::LEVELS) {
        faults.push_back(std::to_string(levels->size()) + " levels instead of " +
                         std::to_string(PackPlan::LEVELS));
    }
    std::set<std::vector<int>> seen;
    // Starting from the pack's lowest grade means a first level below it is reported twice, as out
    // of range and as a fall.
    int previousGrade = plan.gradeMin;
    for (int i = 0; i < static_cast<int>(levels->size()); ++i) {
        const PackLevel& level = (*levels)[static_cast<std::size_t>(i)];
        for (std::string& fault : CheckLevel(level, i))
            faults.push_back(std::move(fault));
        // The same key as in LevelGenerator::Remember: two levels with equal cells but different
        // sources are not repeats.
        std::vector<int> key = level.board.cells;
        key.insert(key.end(), {level.board.sourceX, level.board.sourceY, level.board.colorCount});
        if (!seen.insert(key).second)
            faults.push_back("level " + std::to_string(i) + ": repeats an earlier level");
        if (level.difficulty < previousGrade)
            faults.push_back("level " + std::to_string(i) + ": grade falls");
        // Each level is compared with its direct predecessor, so grades 1, 0, 0 give one fall and
        // not two.
        previousGrade = level.difficulty;
    }
    return faults;
}

std::vector<std::string> PackChecker::CheckLevel(const PackLevel& level, int index) const {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) {
        faults.push_back("level " + std::to_string(index) + ": " + what);
    };
    const FloodBoard& board = level.board;
    if (board.width != board.height || board.width < plan.sizeMin || board.width > plan.sizeMax) {
        fault("board " + std::to_string(board.width) + "x" + std::to_string(board.height) +
              " outside the pack's sizes");
    }
    if (level.difficulty < plan.gradeMin || level.difficulty > plan.gradeMax)
        fault("grade outside the pack's range");
    // An unsound board ends the checks here, before the replay and the costly solve.
    if (const std::string problem = LevelSoundness::Problem(board); !problem.empty()) {
        fault(problem);
        return faults;
    }
    if (const std::string problem = Replay(level); !problem.empty()) fault(problem);
    const SolveResult result = FloodSolver::Solve(board, FloodRule::Game, limits);
    const int length = static_cast<int>(level.solution.size());
    if (!result.optimal) fault("the solver could not confirm the optimum within its limit");
    if (result.optimal && result.upper != length) {
        fault("stored solution of " + std::to_string(length) + " steps, optimum " +
              std::to_string(result.upper));
    }
    const auto greedy = FloodSolver::Greedy(board, FloodRule::Game);
    // The score subtracts the optimum, so a grade measured from an unproven bound could differ
    // from the stored one for no fault of the level.
    if (result.optimal && greedy) {
        const LevelGrade measured{result.upper, static_cast<int>(greedy->size()), board.colorCount};
        if (measured.Grade() != level.difficulty) fault("stored grade differs from the measured grade");
    }
    if (plan.IsTutorialPack() && index == 0) {
        if (!(board == LevelGenerator::Tutorial()) || length > TUTORIAL_MAX_STEPS)
            fault("not the tutorial board");
    }
    return faults;
}

std::string PackChecker::Replay(const PackLevel& level) {
    Kiv::Ptr<Puzzle> puzzle = PackIO::ToPuzzle(level);
    Kiv::Ptr<GameLayer> layer = new GameLayer();
    layer->Initialize(puzzle, nullptr);
    const int length = static_cast<int>(level.solution.size());
    for (int i = 0; i < length; ++i) {
        const int step = level.solution[static_cast<std::size_t>(i)];
        // Tested before each step to catch a solution that runs on after the win: a board won by
        // step 3 of 5 gives "won before step 4".
        if (layer->IsCompleted()) return "won before step " + std::to_string(i + 1);
        // The range test comes first so that MakeStep receives only colours of this level.
        if (step < 0 || step >= level.board.colorCount)
            return "step " + std::to_string(i + 1) + " is no colour";
        if (layer->MakeStep(step, false) <= 0) return "step " + std::to_string(i + 1) + " absorbs nothing";
    }
    if (!layer->IsCompleted()) return "not won after the last step";
    return {};
}

}  // namespace Tintwell
