/*
 * Holds one level and converts it between memory and two stored forms: a bit-packed record for
 * pack files and a keyed text form for saved games. Both loaders check each value before anything
 * depends on it and return null at the first bad one. On the way out, FitsRecord applies the
 * record's rules before a bit is written, and GetRecordBitCount predicts the length that PackFile
 * needs for its offsets. Reading, writing and measuring a record share the field widths below and
 * must change together. The text form names the level's pack, so loading it requires the shared
 * PackageManager.
 */
#include "KIV_Puzzle.h"

#include "KIV_BitStreamInput.h"
#include "KIV_BitStreamOutput.h"
#include "KIV_CellText.h"
#include "KIV_Library.h"
#include "KIV_PackageManager.h"
#include "KIV_StorageKeys.h"

namespace Tintwell {

KIV_REGISTER_CLASS(Puzzle, Kiv::KIV_INIT_LEVEL_STRING_TABLE);

// Assigned in _KivInitClass, which must run before the storage versions of Save and Load.
Kiv::Ptr<Kiv::Str> Puzzle::CFG_COLORCOUNT;
Kiv::Ptr<Kiv::Str> Puzzle::CFG_WIDTH;
Kiv::Ptr<Kiv::Str> Puzzle::CFG_HEIGHT;
Kiv::Ptr<Kiv::Str> Puzzle::CFG_SOURCEX;
Kiv::Ptr<Kiv::Str> Puzzle::CFG_SOURCEY;
Kiv::Ptr<Kiv::Str> Puzzle::CFG_DIFFICULTY;
Kiv::Ptr<Kiv::Str> Puzzle::CFG_DATA;
Kiv::Ptr<Kiv::Str> Puzzle::CFG_SOLUTION;
Kiv::Ptr<Kiv::Str> Puzzle::CFG_PACKAGE;
Kiv::Ptr<Kiv::Str> Puzzle::CFG_PACKNUMBER;

namespace {

// Field widths of a level record in a pack file.
constexpr int HEADER_FIELDS = 6;  // colour count, width, height, source x, source y, difficulty
// Read and written as signed, so the largest header value is 15.
constexpr int HEADER_BITS = 5;
// Signed too, which limits a solution to 511 steps.
constexpr int LENGTH_BITS = 10;
constexpr int STEP_BITS = 5;
// Wide cells store the codes of empty and hole unchanged, so both must fit in four bits.
constexpr int WIDE_CELL_BITS = 4;
constexpr int NARROW_CELL_BITS = 3;
// Only seven colours need the wide cells; narrow cells write empty and hole as these two values.
constexpr int WIDE_CELL_COLOR_COUNT = 7;
// Free for this use because narrow cells serve at most six colours, whose codes end at 5.
constexpr int NARROW_EMPTY = 6;
constexpr int NARROW_HOLE = 7;

// A 10 by 10 board takes 300 bits with narrow cells and 400 with seven colours.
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
    // Five bits give 15, ten bits give 511.
    return (1 << (bits - 1)) - 1;
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Returns other values unchecked: with three colours a stored 4 comes back as 4, and Load refuses
// it through IsCellCode.
int ReadCell(Kiv::BitStreamInput* input, int colorCount) {
    if (colorCount == WIDE_CELL_COLOR_COUNT) return input->ReadUint(WIDE_CELL_BITS);
    int value = input->ReadUint(NARROW_CELL_BITS);
    if (value == NARROW_EMPTY) return Puzzle::CELL_EMPTY;
    if (value == NARROW_HOLE) return Puzzle::CELL_HOLE;
    return value;
}

// Must stay the exact reverse of ReadCell. The code is expected to be valid already, which
// FitsRecord ensures for Save.
bool WriteCell(Kiv::BitStreamOutput* output, int code, int colorCount) {
    if (colorCount == WIDE_CELL_COLOR_COUNT) return output->WriteUint(code, WIDE_CELL_BITS);
    if (code == Puzzle::CELL_EMPTY) code = NARROW_EMPTY;
    if (code == Puzzle::CELL_HOLE) code = NARROW_HOLE;
    return output->WriteUint(code, NARROW_CELL_BITS);
}

}  // namespace

// Checks only that cells exist; the loaders validate the rest before they call it. A null solution
// is allowed here.
Puzzle::Puzzle(Kiv::FixedArray2<int>* cells, Kiv::Array<int>* solution, long long seed, int colorCount,
               int sourceX, int sourceY, int difficulty)
    : cells(cells),
      solution(solution),
      seed(seed),
      colorCount(colorCount),
      sourceX(sourceX),
      sourceY(sourceY),
      difficulty(difficulty) {
    KIV_ASSERT(cells != nullptr);
    width = cells->GetWidth();
    height = cells->GetHeight();
}

// A blank board without a solution. In this state FitsRecord refuses it, and the storage Save
// would assert.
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

// Separates no solution, -1, from an empty one, 0. FitsRecord relies on this to reject both with
// one range check.
int Puzzle::GetSolutionCount() const {
    return solution ? solution->GetCount() : -1;
}

// Number is the zero-based index within the pack. Both must be set before the level is saved to
// storage.
void Puzzle::SetMetaInfo(Package* newPackage, int number) {
    package = newPackage;
    packNumber = number;
}

// Reads the fields in the order Save writes them. Width and height are checked before the source
// position, whose range depends on them.
Puzzle* Puzzle::Load(Kiv::BitStreamInput* input) {
    KIV_ASSERT(input != nullptr);
    int colorCount = input->ReadInt(HEADER_BITS);
    if (!InRange(colorCount, MIN_COLORS, MAX_COLORS)) return nullptr;
    int width = input->ReadInt(HEADER_BITS);
    if (!InRange(width, MIN_SIZE, MAX_SIZE)) return nullptr;
    int height = input->ReadInt(HEADER_BITS);
    if (!InRange(height, MIN_SIZE, MAX_SIZE)) return nullptr;
    int sourceX = input->ReadInt(HEADER_BITS);
    if (!InRange(sourceX, 0, width - 1)) return nullptr;
    int sourceY = input->ReadInt(HEADER_BITS);
    if (!InRange(sourceY, 0, height - 1)) return nullptr;
    int difficulty = input->ReadInt(HEADER_BITS);
    if (!InRange(difficulty, 0, MAX_DIFFICULTY)) return nullptr;
    // The range checks cannot tell a real value from one returned by a failed read, so the stream
    // is asked before the board is allocated.
    if (input->IsError()) return nullptr;

    Kiv::Ptr<Kiv::FixedArray2<int>> cells = new Kiv::FixedArray2<int>(width, height);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            int code = ReadCell(input, colorCount);
            if (!IsCellCode(code, colorCount)) return nullptr;
            cells->SetAt(x, y, code);
        }
    }
    if (input->IsError()) return nullptr;
    // The region grows from the source cell, so it must hold oil.
    if (!IsColor(cells->GetAt(sourceX, sourceY), colorCount)) return nullptr;

    // The length is signed: a set top bit reads as negative and is refused together with 0,
    // leaving 1 to 511.
    int length = input->ReadInt(LENGTH_BITS);
    if (length <= 0) return nullptr;
    Kiv::Ptr<Kiv::Array<int>> solution = new Kiv::Array<int>();
    for (int i = 0; i < length; i++) {
        int step = input->ReadInt(STEP_BITS);
        // A step the board refuses would stop the hand or the solver in the middle of a replay.
        if (!IsColor(step, colorCount)) return nullptr;
        solution->Add(step);
    }
    if (input->IsError()) return nullptr;
    // The record has no seed field, so a loaded level carries -1.
    return new Puzzle(cells, solution, -1, colorCount, sourceX, sourceY, difficulty);
}

// Tests beforehand what Load would refuse. PackFile::Write calls it for every level before writing
// any, so a bad level cannot leave half a pack behind.
bool Puzzle::FitsRecord() const {
    // The limit is what the header field can hold, 15, rather than MAX_SIZE.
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
    // Relies on the source position having been checked above; otherwise the lookup could fall
    // outside the board.
    if (!IsColor(cells->GetAt(sourceX, sourceY), colorCount)) return false;
    // Also rejects a null solution, whose count is -1, and so protects the loop below from
    // dereferencing it.
    if (!InRange(GetSolutionCount(), 1, SignedMax(LENGTH_BITS))) return false;
    for (int i = 0; i < solution->GetCount(); i++) {
        if (!IsColor(solution->GetAt(i), colorCount)) return false;
    }
    return true;
}

// Must agree with Save bit for bit. An 8 by 8 level with three colours and ten steps takes 30 +
// 192 + 10 + 50 = 282 bits.
int Puzzle::GetRecordBitCount() const {
    int header = HEADER_FIELDS * HEADER_BITS;
    int board = width * height * CellBits(colorCount);
    return header + board + LENGTH_BITS + STEP_BITS * (solution ? solution->GetCount() : 0);
}

bool Puzzle::Save(Kiv::BitStreamOutput* output) const {
    KIV_ASSERT(output != nullptr);
    // The writer truncates values silently; a level that does not fit would read back as another level.
    if (!FitsRecord()) return false;
    // This order is the file format; Load reads the same six fields in the same sequence.
    for (int field : {colorCount, width, height, sourceX, sourceY, difficulty})
        output->WriteInt(field, HEADER_BITS);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++)
            WriteCell(output, cells->GetAt(x, y), colorCount);
    }
    output->WriteInt(solution->GetCount(), LENGTH_BITS);
    for (int i = 0; i < solution->GetCount(); i++)
        output->WriteInt(solution->GetAt(i), STEP_BITS);
    // Results of the single writes are not looked at; this one check answers for them all.
    return !output->IsError();
}

// --- Storage form ---

void Puzzle::_KivInitClass() {
    CFG_COLORCOUNT = Kiv::Str::Create(StorageKeys::COLOR_COUNT);
    CFG_WIDTH = Kiv::Str::Create(StorageKeys::WIDTH);
    CFG_HEIGHT = Kiv::Str::Create(StorageKeys::HEIGHT);
    CFG_SOURCEX = Kiv::Str::Create(StorageKeys::SOURCE_X);
    CFG_SOURCEY = Kiv::Str::Create(StorageKeys::SOURCE_Y);
    CFG_DIFFICULTY = Kiv::Str::Create(StorageKeys::DIFFICULTY);
    CFG_DATA = Kiv::Str::Create(StorageKeys::DATA);
    CFG_SOLUTION = Kiv::Str::Create(StorageKeys::SOLUTION);
    CFG_PACKAGE = Kiv::Str::Create(StorageKeys::PACKAGE);
    CFG_PACKNUMBER = Kiv::Str::Create(StorageKeys::PACK_NUMBER);
}

void Puzzle::Save(Kiv::Storage* storage) const {
    KIV_ASSERT(storage != nullptr);
    // The pack's name and the solution are written below, so a level that was never attached to a
    // pack cannot be saved.
    KIV_ASSERT(package != nullptr && solution != nullptr);
    storage->SetInt(CFG_COLORCOUNT, colorCount);
    storage->SetInt(CFG_WIDTH, width);
    storage->SetInt(CFG_HEIGHT, height);
    storage->SetInt(CFG_SOURCEX, sourceX);
    storage->SetInt(CFG_SOURCEY, sourceY);
    storage->SetInt(CFG_DIFFICULTY, difficulty);
    storage->SetStr(CFG_DATA, CellText::FormatCells(cells));
    storage->SetStr(CFG_SOLUTION, CellText::FormatSteps(solution));
    // Stored by name rather than by table index, so packs may be reordered without breaking saved
    // levels.
    storage->SetStr(CFG_PACKAGE, package->GetName());
    storage->SetInt(CFG_PACKNUMBER, packNumber);
}

// Differs from the record form in two rules: colours may go up to MAX_STORED_COLORS, and the
// source cell may be empty, though not a hole.
Puzzle* Puzzle::Load(Kiv::Storage* storage) {
    if (!storage) return nullptr;
    int colorCount = storage->GetInt(CFG_COLORCOUNT, -1);
    if (!InRange(colorCount, MIN_COLORS, MAX_STORED_COLORS)) return nullptr;
    int width = storage->GetInt(CFG_WIDTH, -1);
    if (!InRange(width, MIN_SIZE, MAX_SIZE)) return nullptr;
    int height = storage->GetInt(CFG_HEIGHT, -1);
    if (!InRange(height, MIN_SIZE, MAX_SIZE)) return nullptr;
    int sourceX = storage->GetInt(CFG_SOURCEX, -1);
    if (!InRange(sourceX, 0, width - 1)) return nullptr;
    int sourceY = storage->GetInt(CFG_SOURCEY, -1);
    if (!InRange(sourceY, 0, height - 1)) return nullptr;
    int difficulty = storage->GetInt(CFG_DIFFICULTY, -1);
    if (!InRange(difficulty, 0, MAX_DIFFICULTY)) return nullptr;

    Kiv::Ptr<Kiv::Str> data = storage->GetStr(CFG_DATA, Kiv::Str::Empty);
    // A cheap length check that rejects damaged text before the pack is looked up and the cells
    // are parsed.
    if (!CellText::HasLength(data, width, height)) return nullptr;
    Kiv::Ptr<Kiv::Str> steps = storage->GetStr(CFG_SOLUTION, Kiv::Str::Empty);
    if (steps->GetLength() == 0) return nullptr;

    // Null until a PackageManager has been made; a level loaded too early is refused like a
    // damaged one.
    PackageManager* registry = PackageManager::Shared();
    if (!registry) return nullptr;
    Kiv::Ptr<Kiv::Str> packageName = storage->GetStr(CFG_PACKAGE, Kiv::Str::Empty);
    Package* package = registry->FindPackage(packageName);
    if (!package) return nullptr;
    int number = storage->GetInt(CFG_PACKNUMBER, -1);
    // Checked against the pack's present level count: a pack of 100 levels accepts 0 to 99.
    if (!InRange(number, 0, package->GetCount() - 1)) return nullptr;

    Kiv::Ptr<Kiv::FixedArray2<int>> cells = CellText::ParseCells(data, width, height, colorCount);
    if (!cells) return nullptr;
    // Parsed with the colour count, since the steps are colour codes of this level.
    Kiv::Ptr<Kiv::Array<int>> solution = CellText::ParseSteps(steps, colorCount);
    if (!solution) return nullptr;
    // The region grows from the source cell; a hole there could never be drawn or played.
    if (cells->GetAt(sourceX, sourceY) == CELL_HOLE) return nullptr;

    Puzzle* puzzle = new Puzzle(cells, solution, -1, colorCount, sourceX, sourceY, difficulty);
    // Restores the link to the pack, so the loaded level can be saved again.
    puzzle->SetMetaInfo(package, number);
    return puzzle;
}

}  // namespace Tintwell
