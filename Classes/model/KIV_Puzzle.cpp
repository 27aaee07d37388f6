#include "KIV_Puzzle.h"

namespace Tintwell {

namespace {

// Field widths of a level record in a pack file.
constexpr int HEADER_FIELDS = 6;  // colour count, width, height, source x, source y, difficulty
constexpr int HEADER_BITS = 5;
constexpr int LENGTH_BITS = 10;
constexpr int STEP_BITS = 5;
constexpr int WIDE_CELL_BITS = 4;
constexpr int NARROW_CELL_BITS = 3;
// Only seven colours need the wide cells.
constexpr int WIDE_CELL_COLOR_COUNT = 7;

constexpr int MIN_COLORS = 4;
constexpr int MAX_COLORS = 7;
constexpr int MIN_SIZE = 5;
constexpr int MAX_SIZE = 31;
constexpr int MAX_DIFFICULTY = 2;

int CellBits(int colorCount) {
    return colorCount == WIDE_CELL_COLOR_COUNT ? WIDE_CELL_BITS : NARROW_CELL_BITS;
}

bool IsColor(int code, int colorCount) {
    return code >= 0 && code < colorCount;
}

bool IsCellCode(int code, int colorCount) {
    return IsColor(code, colorCount) || code == Puzzle::CELL_EMPTY || code == Puzzle::CELL_HOLE;
}

// The largest value a signed field of n bits holds.
int SignedMax(int bits) {
    return (1 << (bits - 1)) - 1;
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

}  // namespace

Puzzle::Puzzle(Kiv::FixedArray2<int>* cells, Kiv::Array<int>* solution, long long seed, int colorCount,
               int sourceX, int sourceY, int difficulty)
    : cells(cells),
      solution(solution),
      seed(seed),
      colorCount(colorCount),
      width(cells->GetWidth()),
      height(cells->GetHeight()),
      sourceX(sourceX),
      sourceY(sourceY),
      difficulty(difficulty) {}

Puzzle::Puzzle(int width, int height)
    : cells(new Kiv::FixedArray2<int>(width, height)),
      seed(-1),
      colorCount(1),
      width(width),
      height(height),
      sourceX(0),
      sourceY(0),
      difficulty(0) {
    cells->Fill(CELL_EMPTY);
}

int Puzzle::GetSolutionCount() const {
    return solution ? solution->GetCount() : -1;
}

void Puzzle::SetMetaInfo(Kiv::Object* newPackage, int number) {
    package = newPackage;
    packNumber = number;
}

bool Puzzle::FitsRecord() const {
    int maxSize = SignedMax(HEADER_BITS);
    if (!InRange(colorCount, MIN_COLORS, MAX_COLORS)) return false;
    if (!InRange(width, MIN_SIZE, maxSize) || !InRange(height, MIN_SIZE, maxSize)) return false;
    if (!InRange(sourceX, 0, width - 1) || !InRange(sourceY, 0, height - 1)) return false;
    if (!InRange(difficulty, 0, MAX_DIFFICULTY)) return false;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (!IsCellCode(cells->GetAt(x, y), colorCount)) return false;
        }
    }
    if (!IsColor(cells->GetAt(sourceX, sourceY), colorCount)) return false;
    if (!InRange(GetSolutionCount(), 1, SignedMax(LENGTH_BITS))) return false;
    for (int i = 0; i < solution->GetCount(); i++) {
        if (!IsColor(solution->GetAt(i), colorCount)) return false;
    }
    return true;
}

int Puzzle::GetRecordBitCount() const {
    int header = HEADER_FIELDS * HEADER_BITS;
    int board = width * height * CellBits(colorCount);
    return header + board + LENGTH_BITS + STEP_BITS * (solution ? solution->GetCount() : 0);
}

}  // namespace Tintwell
