#include "KIV_LevelGenerator.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "KIV_LevelSoundness.h"

namespace Tintwell {

namespace {

constexpr int TUTORIAL_SIZE = 6;
constexpr int TUTORIAL_COLORS = 4;
constexpr int BAND_WIDTH = 2;  // diagonals per tutorial band
constexpr int UNFILLED = -1;   // a cell before Fill colours it

// Per grade: the colour counts to draw from and the per cent chance that a cell copies a neighbour's colour
// (larger patches make a board calmer).
struct GradeStyle {
    std::array<int, 4> colors;
    int clump;
};
constexpr std::array<GradeStyle, 3> STYLES = {{
    {{4, 4, 4, 5}, 40},
    {{4, 5, 5, 6}, 25},
    {{5, 6, 6, 6}, 10},
}};

enum class Outline { Full, Corners, Centre, Notches, Pebbles, Count };

// Distance of coordinate v from the middle of an edge of n cells, doubled so that it stays whole.
int FromMiddle(int v, int n) {
    return std::abs(2 * v - (n - 1));
}

}  // namespace

LevelGenerator::LevelGenerator(const PackPlan& plan) : plan(plan), random(plan.seed) {
    limits.memoryBytes = MEMORY;
    limits.seconds = std::numeric_limits<double>::infinity();
}

std::optional<std::vector<GeneratedLevel>> LevelGenerator::Make() {
    std::vector<GeneratedLevel> levels;
    int first = 0;
    if (plan.IsTutorialPack()) {
        const auto tutorial = Grade(Tutorial(), limits);
        if (!tutorial) return std::nullopt;
        Remember(tutorial->board);
        levels.push_back(*tutorial);
        first = 1;
    }
    for (int i = first; i < PackPlan::LEVELS; ++i) {
        auto level = Find(plan.SizeOf(i), plan.GradeOf(i));
        if (!level) return std::nullopt;
        levels.push_back(std::move(*level));
    }
    // Gentle rise: by grade, then board size, then length, then score; the tutorial stays first.
    std::stable_sort(levels.begin() + first, levels.end(),
                     [](const GeneratedLevel& a, const GeneratedLevel& b) {
                         auto key = [](const GeneratedLevel& l) {
                             return std::array<int, 4>{l.difficulty.Grade(), l.board.width,
                                                       l.difficulty.optimal, l.difficulty.Score()};
                         };
                         return key(a) < key(b);
                     });
    return levels;
}

FloodBoard LevelGenerator::Tutorial() {
    FloodBoard board;
    board.width = board.height = TUTORIAL_SIZE;
    board.colorCount = TUTORIAL_COLORS;
    for (int y = 0; y < TUTORIAL_SIZE; ++y) {
        for (int x = 0; x < TUTORIAL_SIZE; ++x) {
            const int diagonal = x + y;
            const int band = diagonal == 0 ? 0 : (diagonal + 1) / BAND_WIDTH;
            board.cells.push_back(band % TUTORIAL_COLORS);
        }
    }
    return board;
}

std::vector<FloodBoard> LevelGenerator::Plain(int rows, int columns, int colors, int count,
                                              std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::vector<FloodBoard> boards(static_cast<std::size_t>(count));
    for (FloodBoard& board : boards) {
        board.width = columns;
        board.height = rows;
        board.colorCount = colors;
        for (int i = 0; i < rows * columns; ++i)
            board.cells.push_back(static_cast<int>(random() % static_cast<std::uint64_t>(colors)));
    }
    return boards;
}

std::optional<GeneratedLevel> LevelGenerator::Grade(const FloodBoard& board, const SolveLimits& limits) {
    const SolveResult result = FloodSolver::Solve(board, FloodRule::Game, limits);
    const auto greedy = FloodSolver::Greedy(board, FloodRule::Game);
    if (!result.optimal || !greedy) return std::nullopt;
    GeneratedLevel level{board, result.solution, {}};
    level.difficulty.optimal = result.upper;
    level.difficulty.greedy = static_cast<int>(greedy->size());
    level.difficulty.colors = board.colorCount;
    return level;
}

std::optional<GeneratedLevel> LevelGenerator::Find(int size, int grade) {
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        const FloodBoard board = RandomBoard(size, grade);
        if (!LevelSoundness::Problem(board).empty()) continue;
        auto level = Grade(board, limits);
        if (!level || level->difficulty.Grade() != grade || !Remember(board)) continue;
        return level;
    }
    return std::nullopt;
}

FloodBoard LevelGenerator::RandomBoard(int size, int grade) {
    FloodBoard board;
    board.width = board.height = size;
    const auto& colors = STYLES[static_cast<std::size_t>(grade)].colors;
    board.colorCount = colors[static_cast<std::size_t>(Roll(static_cast<int>(colors.size())))];
    board.cells.assign(static_cast<std::size_t>(size * size), UNFILLED);
    Shape(board);
    Fill(board, grade);
    PlaceSource(board);
    return board;
}

// Gives the board one of a few symmetric outlines of holes and empty cells.
void LevelGenerator::Shape(FloodBoard& board) {
    const int n = board.width;
    const auto outline = static_cast<Outline>(Roll(static_cast<int>(Outline::Count)));
    const int corner = std::max(1, n / 4);
    const int centre = n >= 9 ? 2 : 1;
    const int pebble = n / 4;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const int edgeX = std::min(x, n - 1 - x);
            const int edgeY = std::min(y, n - 1 - y);
            bool hole = false;
            bool empty = false;
            switch (outline) {
                case Outline::Corners:
                    hole = edgeX + edgeY < corner;
                    break;
                case Outline::Centre:
                    hole = FromMiddle(x, n) <= centre && FromMiddle(y, n) <= centre;
                    break;
                case Outline::Notches:
                    hole = (edgeX == 0 && FromMiddle(y, n) <= 1) || (edgeY == 0 && FromMiddle(x, n) <= 1);
                    break;
                case Outline::Pebbles:
                    empty = edgeX == pebble && edgeY == pebble;
                    break;
                default:
                    break;
            }
            if (hole) board.Set(x, y, FloodBoard::CELL_HOLE);
            if (empty) board.Set(x, y, FloodBoard::CELL_EMPTY);
        }
    }
}

// Colours every cell that is not a gap, copying the left or upper neighbour's colour now and then.
void LevelGenerator::Fill(FloodBoard& board, int grade) {
    const int clump = STYLES[static_cast<std::size_t>(grade)].clump;
    for (int y = 0; y < board.height; ++y) {
        for (int x = 0; x < board.width; ++x) {
            if (board.At(x, y) != UNFILLED) continue;
            const int left = x > 0 ? board.At(x - 1, y) : -1;
            const int up = y > 0 ? board.At(x, y - 1) : -1;
            const int neighbour = Roll(2) == 0 ? left : up;
            const bool copy = Roll(100) < clump && board.IsOil(neighbour);
            board.Set(x, y, copy ? neighbour : Roll(board.colorCount));
        }
    }
}

// The source: the first oil cell in reading order half of the time, else the oil cell nearest the centre
// or a random oil cell.
void LevelGenerator::PlaceSource(FloodBoard& board) {
    std::vector<int> oil;
    for (int i = 0; i < board.width * board.height; ++i) {
        if (board.IsOil(board.cells[static_cast<std::size_t>(i)])) oil.push_back(i);
    }
    int source = oil.front();
    const int choice = Roll(4);
    if (choice == 2) {
        auto distance = [&](int i) {
            return FromMiddle(i % board.width, board.width) + FromMiddle(i / board.width, board.height);
        };
        source = *std::min_element(oil.begin(), oil.end(),
                                   [&](int a, int b) { return distance(a) < distance(b); });
    } else if (choice == 3) {
        source = oil[static_cast<std::size_t>(Roll(static_cast<int>(oil.size())))];
    }
    board.sourceX = source % board.width;
    board.sourceY = source / board.width;
}

// Two levels of a pack are equal when their cells, source and colours are; answers false for a repeat.
bool LevelGenerator::Remember(const FloodBoard& board) {
    std::vector<int> key = board.cells;
    key.insert(key.end(), {board.sourceX, board.sourceY, board.colorCount});
    return seen.insert(key).second;
}

}  // namespace Tintwell
