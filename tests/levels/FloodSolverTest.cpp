// The solver against an exhaustive search over cell regions on small boards of any shape and up to 16
// colours, under both start rules, and on the largest boards against figures known by construction.
#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <queue>
#include <random>
#include <string>
#include <unordered_map>

#include "KIV_ComponentGraph.h"
#include "KIV_FloodBoard.h"
#include "KIV_FloodSolver.h"

using namespace Tintwell;

namespace {

// The board rules at cell level, written independently of the solver: the region as a set of at most N cells.
template <std::size_t N>
class CellGame {
public:
    using Cells = std::bitset<N>;

    explicit CellGame(const FloodBoard& board) : board(board) {
        for (int i = 0; i < board.width * board.height; ++i) {
            cellMask.set(static_cast<std::size_t>(i));
            if (i % board.width == 0) leftColumn.set(static_cast<std::size_t>(i));
            if (i % board.width == board.width - 1) rightColumn.set(static_cast<std::size_t>(i));
            const int code = board.cells[static_cast<std::size_t>(i)];
            if (board.IsOil(code))
                colorCells[static_cast<std::size_t>(code)].set(static_cast<std::size_t>(i));
        }
    }

    Cells Start(FloodRule rule) const {
        Cells source;
        source.set(static_cast<std::size_t>(board.SourceIndex()));
        if (rule == FloodRule::Game) return source;
        return Flood(source, board.cells[static_cast<std::size_t>(board.SourceIndex())]);
    }

    // The region after a step of `color`: it spreads over touching cells of that colour until none is left.
    Cells Flood(Cells region, int color) const {
        const Cells& cells = colorCells[static_cast<std::size_t>(color)];
        for (Cells grown = region | (Around(region) & cells); grown != region;
             grown = region | (Around(region) & cells))
            region = grown;
        return region;
    }

    bool Won(const Cells& region, int color) const {
        int mask = 0;
        for (int i = 0; i < board.width * board.height; ++i) {
            const int code =
                region.test(static_cast<std::size_t>(i)) ? color : board.cells[static_cast<std::size_t>(i)];
            if (board.IsOil(code)) mask |= 1 << code;
        }
        return mask != 0 && (mask & (mask - 1)) == 0;
    }

    // Breadth-first over (region, colour): the minimum number of steps, -1 when no order of steps wins.
    int Minimum(FloodRule rule) const {
        std::unordered_map<State, int, StateHash> seen;
        std::queue<State> queue;
        queue.push({Start(rule), board.cells[static_cast<std::size_t>(board.SourceIndex())]});
        seen[queue.front()] = 0;
        while (!queue.empty()) {
            const State state = queue.front();
            queue.pop();
            const int steps = seen[state];
            if (Won(state.region, state.color)) return steps;
            for (int c = 0; c < board.colorCount; ++c) {
                const State next{Flood(state.region, c), c};
                if (next.region == state.region || !seen.emplace(next, steps + 1).second) continue;
                queue.push(next);
            }
        }
        return -1;
    }

private:
    struct State {
        Cells region;
        int color;
        bool operator==(const State&) const = default;
    };
    struct StateHash {
        std::size_t operator()(const State& s) const { return std::hash<Cells>()(s.region) * 31 + s.color; }
    };

    // The cells left, right, above and below the set.
    Cells Around(const Cells& set) const {
        const auto w = static_cast<std::size_t>(board.width);
        return ((set & ~leftColumn) >> 1 | (set & ~rightColumn) << 1 | set >> w | set << w) & cellMask;
    }

    const FloodBoard& board;
    Cells cellMask;
    Cells leftColumn;
    Cells rightColumn;
    std::array<Cells, FloodBoard::MAX_COLORS> colorCells{};
};

// Replays steps on the cells of a board of any size: answers the step count at which the board is first won,
// -1 when a step absorbs nothing or the board is not won at the end.
int Replay(const FloodBoard& board, FloodRule rule, const std::vector<int>& steps) {
    const int cellCount = board.width * board.height;
    std::vector<char> region(static_cast<std::size_t>(cellCount), 0);
    std::vector<int> queue;
    // Adds the cells of `color` that touch the region; answers how many.
    auto flood = [&](int color) {
        queue.clear();
        for (int i = 0; i < cellCount; ++i) {
            if (region[static_cast<std::size_t>(i)] != 0) queue.push_back(i);
        }
        int added = 0;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int x = queue[head] % board.width;
            const int y = queue[head] / board.width;
            const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& p : around) {
                if (p[0] < 0 || p[1] < 0 || p[0] >= board.width || p[1] >= board.height) continue;
                const int n = p[1] * board.width + p[0];
                if (region[static_cast<std::size_t>(n)] != 0 || board.At(p[0], p[1]) != color) continue;
                region[static_cast<std::size_t>(n)] = 1;
                queue.push_back(n);
                ++added;
            }
        }
        return added;
    };
    auto won = [&](int color) {
        int mask = 0;
        for (int i = 0; i < cellCount; ++i) {
            const int code =
                region[static_cast<std::size_t>(i)] != 0 ? color : board.cells[static_cast<std::size_t>(i)];
            if (board.IsOil(code)) mask |= 1 << code;
        }
        return mask != 0 && (mask & (mask - 1)) == 0;
    };
    int color = board.At(board.sourceX, board.sourceY);
    region[static_cast<std::size_t>(board.SourceIndex())] = 1;
    if (rule == FloodRule::Dataset) flood(color);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (won(color)) return static_cast<int>(i);
        if (flood(steps[i]) == 0) return -1;
        color = steps[i];
    }
    return won(color) ? static_cast<int>(steps.size()) : -1;
}

// A random board of 1 ... 8 cells a side with 2 ... 16 colours; boards of many colours stay small enough for
// the exhaustive search.
FloodBoard RandomBoard(std::mt19937& random, bool withGaps) {
    FloodBoard board;
    board.colorCount = 2 + static_cast<int>(random() % 15);
    const int maxCells = board.colorCount <= 6 ? 49 : 20;
    do {
        board.width = 1 + static_cast<int>(random() % 8);
        board.height = 1 + static_cast<int>(random() % 8);
    } while (board.width * board.height > maxCells);
    for (int i = 0; i < board.width * board.height; ++i) {
        const unsigned roll = random() % 100;
        if (withGaps && roll < 6)
            board.cells.push_back(FloodBoard::CELL_HOLE);
        else if (withGaps && roll < 10)
            board.cells.push_back(FloodBoard::CELL_EMPTY);
        else
            board.cells.push_back(static_cast<int>(random() % static_cast<unsigned>(board.colorCount)));
    }
    board.sourceX = static_cast<int>(random() % static_cast<unsigned>(board.width));
    board.sourceY = static_cast<int>(random() % static_cast<unsigned>(board.height));
    board.Set(board.sourceX, board.sourceY,
              static_cast<int>(random() % static_cast<unsigned>(board.colorCount)));
    return board;
}

FloodBoard Row(std::vector<int> cells) {
    FloodBoard board;
    board.width = static_cast<int>(cells.size());
    board.height = 1;
    board.colorCount = 3;
    board.cells = std::move(cells);
    return board;
}

class SolverAgainstExhaustiveSearch : public testing::TestWithParam<FloodRule> {};

TEST_P(SolverAgainstExhaustiveSearch, MinimumAndSolutionMatchOnRandomBoards) {
    const FloodRule rule = GetParam();
    std::mt19937 random(rule == FloodRule::Game ? 17u : 29u);
    int unsolvable = 0;
    for (int n = 0; n < 250; ++n) {
        const FloodBoard board = RandomBoard(random, n % 2 == 1);
        const CellGame<64> game(board);
        const int minimum = game.Minimum(rule);
        const SolveResult result = FloodSolver::Solve(board, rule, SolveLimits{});
        SCOPED_TRACE("board " + std::to_string(n));
        if (minimum < 0) {
            ++unsolvable;
            EXPECT_FALSE(result.solvable);
            EXPECT_FALSE(FloodSolver::Greedy(board, rule).has_value());
            continue;
        }
        ASSERT_TRUE(result.optimal);
        EXPECT_EQ(result.upper, minimum);
        EXPECT_EQ(result.lower, minimum);
        EXPECT_EQ(Replay(board, rule, result.solution), minimum);
        EXPECT_LE(FloodSolver::LowerBound(board, rule), minimum);
        if (const auto greedy = FloodSolver::Greedy(board, rule)) {
            EXPECT_EQ(Replay(board, rule, *greedy), static_cast<int>(greedy->size()));
            EXPECT_GE(static_cast<int>(greedy->size()), minimum);
        }
    }
    EXPECT_GT(unsolvable, 0);  // the gaps cut oil off often enough to cover that case
}

// Boards of more than 64 components, so that the wider bit sets meet the exhaustive search too; three or four
// colours keep that search small.
TEST_P(SolverAgainstExhaustiveSearch, MinimumMatchesOnBoardsOfSeveralWords) {
    const FloodRule rule = GetParam();
    std::mt19937 random(rule == FloodRule::Game ? 41u : 43u);
    int wide = 0;
    for (int n = 0; n < 20; ++n) {
        FloodBoard board;
        board.colorCount = 3 + n % 2;
        const int side = board.colorCount == 3 ? 12 : 10;  // four colours make more components on fewer cells
        board.width = side + static_cast<int>(random() % 5);
        board.height = side + static_cast<int>(random() % 3);
        for (int i = 0; i < board.width * board.height; ++i) {
            const bool gap = n % 4 >= 2 && random() % 100 < 5;
            board.cells.push_back(gap ? FloodBoard::CELL_HOLE
                                      : static_cast<int>(random() % static_cast<unsigned>(board.colorCount)));
        }
        board.sourceX = static_cast<int>(random() % static_cast<unsigned>(board.width));
        board.sourceY = static_cast<int>(random() % static_cast<unsigned>(board.height));
        board.Set(board.sourceX, board.sourceY, 0);
        SCOPED_TRACE("board " + std::to_string(n));
        wide += ComponentGraph(board, rule).Words() > 1;
        const int minimum = CellGame<256>(board).Minimum(rule);
        const SolveResult result = FloodSolver::Solve(board, rule, SolveLimits{});
        ASSERT_EQ(result.solvable, minimum >= 0);
        if (minimum < 0) continue;
        ASSERT_TRUE(result.optimal);
        EXPECT_EQ(result.upper, minimum);
        EXPECT_EQ(Replay(board, rule, result.solution), minimum);
    }
    EXPECT_GE(wide, 12);  // most boards need more than one word
}

INSTANTIATE_TEST_SUITE_P(BothRules, SolverAgainstExhaustiveSearch,
                         testing::Values(FloodRule::Game, FloodRule::Dataset),
                         [](const testing::TestParamInfo<FloodRule>& info) {
                             return std::string(info.param == FloodRule::Game ? "Game" : "Dataset");
                         });

FloodBoard Pattern(int width, int height, int colors, int (*color)(int x, int y)) {
    FloodBoard board;
    board.width = width;
    board.height = height;
    board.colorCount = colors;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            board.cells.push_back(color(x, y) % colors);
    }
    return board;
}

// Boards of the largest sizes whose minimum follows from their make: on diagonal bands every cell is a
// component of its own (4096 of them, the widest bit sets) and each step can only take the next diagonal;
// on stripes each step takes the next stripe, and under the game rule the source's own stripe, whose colour
// no other stripe has, costs one more.
TEST(FloodSolver, LargestBoardsReachTheirKnownMinimum) {
    const struct {
        const char* name;
        FloodBoard board;
        int game;
        int dataset;
    } cases[] = {
        {"64x64 diagonals, 16 colours", Pattern(64, 64, 16, [](int x, int y) { return x + y; }), 126, 126},
        {"64x64 checkerboard", Pattern(64, 64, 2, [](int x, int y) { return x + y; }), 126, 126},
        {"64x64 stripes", Pattern(64, 64, 7, [](int x, int) { return x == 0 ? 0 : 1 + (x - 1) % 6; }), 64,
         63},
        {"64x1 row", Pattern(64, 1, 16, [](int x, int) { return x; }), 63, 63},
        {"1x64 column", Pattern(1, 64, 5, [](int, int y) { return y; }), 63, 63},
        {"40x64 diagonals, 9 colours", Pattern(40, 64, 9, [](int x, int y) { return x + y; }), 102, 102},
        {"1x1, won at the start", Pattern(1, 1, 1, [](int, int) { return 0; }), 0, 0},
    };
    for (const auto& c : cases) {
        for (const FloodRule rule : {FloodRule::Game, FloodRule::Dataset}) {
            SCOPED_TRACE(std::string(c.name) + (rule == FloodRule::Game ? ", game rule" : ", dataset rule"));
            const SolveResult result = FloodSolver::Solve(c.board, rule, {});
            ASSERT_TRUE(result.optimal);
            EXPECT_EQ(result.upper, rule == FloodRule::Game ? c.game : c.dataset);
            EXPECT_EQ(Replay(c.board, rule, result.solution), result.upper);
        }
    }
}

TEST(FloodSolver, SameColoredNeighbourOfTheSourceCostsAStepOnlyUnderTheGameRule) {
    const FloodBoard board = Row({0, 0, 1});
    EXPECT_EQ(FloodSolver::Solve(board, FloodRule::Game, {}).solution, (std::vector<int>{0, 1}));
    EXPECT_EQ(FloodSolver::Solve(board, FloodRule::Dataset, {}).solution, (std::vector<int>{1}));
}

TEST(FloodSolver, OilCutOffByGapsDecidesTheLastColor) {
    const struct {
        std::vector<int> cells;
        int steps;  // -1: no order of steps wins
    } cases[] = {
        {{0, 1, FloodBoard::CELL_HOLE, 1}, 1},
        {{0, 1, FloodBoard::CELL_EMPTY, 0}, -1},
        {{0, 1, 2, FloodBoard::CELL_HOLE, 0, FloodBoard::CELL_EMPTY, 2}, -1},
        {{0, 1, 2, FloodBoard::CELL_HOLE, 2}, 2},
        {{0, FloodBoard::CELL_HOLE, 0}, 0},
    };
    for (const auto& c : cases) {
        const SolveResult result = FloodSolver::Solve(Row(c.cells), FloodRule::Game, {});
        EXPECT_EQ(result.solvable, c.steps >= 0);
        if (c.steps < 0) continue;
        EXPECT_EQ(result.upper, c.steps);
        EXPECT_TRUE(result.optimal);
    }
}

TEST(FloodSolver, BoardWithoutOilIsNeverWon) {
    FloodBoard board = Row({FloodBoard::CELL_EMPTY, FloodBoard::CELL_HOLE});
    EXPECT_FALSE(board.IsWon());
    EXPECT_FALSE(FloodSolver::Solve(board, FloodRule::Game, {}).solvable);
}

TEST(FloodSolver, LimitsGiveBoundsAroundTheMinimum) {
    std::mt19937 random(5);
    FloodBoard board;
    board.width = board.height = 14;
    board.colorCount = 6;
    for (int i = 0; i < 14 * 14; ++i)
        board.cells.push_back(static_cast<int>(random() % 6));
    const SolveResult exact = FloodSolver::Solve(board, FloodRule::Dataset, {});
    ASSERT_TRUE(exact.optimal);
    SolveLimits tight;
    tight.memoryBytes = 1;
    const SolveResult bounded = FloodSolver::Solve(board, FloodRule::Dataset, tight);
    EXPECT_FALSE(bounded.optimal);
    EXPECT_LT(bounded.lower, exact.upper);
    EXPECT_GE(bounded.upper, exact.upper);
    EXPECT_EQ(static_cast<int>(bounded.solution.size()), bounded.upper);
}

// The largest boards' tables take megabytes before the search holds a node: the component graph and its bit
// sets of 64 words come to about 4 MiB on 64 x 64 diagonals, whose random corner makes the greedy solution
// longer than the estimate, so that only a search proves the minimum (it does so within 6 MiB).
TEST(FloodSolver, MemoryLimitCountsTheBoardsOwnTables) {
    std::mt19937 random(3);
    FloodBoard board = Pattern(64, 64, 16, [](int x, int y) { return x + y; });
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x)
            board.Set(x, y, static_cast<int>(random() % 6));
    }
    SolveLimits limits;
    limits.memoryBytes = std::size_t{4} << 20;
    const SolveResult bounded = FloodSolver::Solve(board, FloodRule::Game, limits);
    EXPECT_FALSE(bounded.optimal);
    EXPECT_LT(bounded.lower, bounded.upper);
    EXPECT_EQ(bounded.expanded, 0u);
}

TEST(FloodBoard, ParsesDatasetLinesSquareOrOfAGivenWidth) {
    std::string error;
    const auto square = FloodBoard::ParseLine("1231\r", 0, &error);
    ASSERT_TRUE(square.has_value());
    EXPECT_EQ(square->width, 2);
    EXPECT_EQ(square->height, 2);
    EXPECT_EQ(square->colorCount, 3);
    EXPECT_EQ(square->cells, (std::vector<int>{0, 1, 2, 0}));
    const auto padded = FloodBoard::ParseLine(" 1231\t", 0, &error);
    ASSERT_TRUE(padded.has_value()) << error;
    EXPECT_EQ(padded->cells, square->cells);
    const auto rows = FloodBoard::ParseLine("123912", 3, &error);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->width, 3);
    EXPECT_EQ(rows->height, 2);
    EXPECT_EQ(rows->colorCount, 9);
    const struct {
        std::string line;
        int width;
    } bad[] = {{"", 0},
               {"123", 0},
               {"1203", 0},
               {"12a4", 0},
               {"12345", 2},
               {"", 3},
               {std::string(65 * 65, '1'), 0},
               {std::string(65 * 2, '1'), 2}};
    for (const auto& b : bad) {
        error.clear();
        EXPECT_FALSE(FloodBoard::ParseLine(b.line, b.width, &error).has_value()) << b.line.substr(0, 20);
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
