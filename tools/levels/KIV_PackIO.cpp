/*
 * Carries levels between the tool's value types and the runtime's Puzzle objects, and those to and
 * from a file. Writing turns each PackLevel into a Puzzle before the file is created; reading
 * loads the puzzles one by one and turns them back. Gap codes differ on the two sides, so both
 * directions translate each cell. Failures come back as a false or empty result with the reason in
 * error, which is left untouched on success.
 */
#include "KIV_PackIO.h"

#include "KIV_BitStreamReaderOnByteStream.h"
#include "KIV_BitStreamWriterOnByteStream.h"
#include "KIV_ByteStreamReaderOnFile.h"
#include "KIV_ByteStreamWriterOnFile.h"
#include "KIV_PackFile.h"

namespace Tintwell {

namespace {

constexpr long long NO_SEED = -1;

// Pack files code gaps as the runtime does; the tool's boards keep them above all of their colours.
int ToPuzzleCode(int code) {
    // Only the two gap codes are swapped; oil colours have the same number on both sides.
    // FromPuzzleCode is the exact reverse, and a new kind of gap would need a line in both.
    if (code == FloodBoard::CELL_EMPTY) return Puzzle::CELL_EMPTY;
    if (code == FloodBoard::CELL_HOLE) return Puzzle::CELL_HOLE;
    return code;
}

int FromPuzzleCode(int code) {
    if (code == Puzzle::CELL_EMPTY) return FloodBoard::CELL_EMPTY;
    if (code == Puzzle::CELL_HOLE) return FloodBoard::CELL_HOLE;
    return code;
}

}  // namespace

// Hands out a raw pointer to a new object; the callers put it into a Kiv::Ptr at once.
Puzzle* PackIO::ToPuzzle(const PackLevel& level) {
    const FloodBoard& board = level.board;
    Kiv::Ptr<Kiv::FixedArray2<int>> cells = new Kiv::FixedArray2<int>(board.width, board.height);
    for (int y = 0; y < board.height; ++y) {
        for (int x = 0; x < board.width; ++x)
            cells->SetAt(x, y, ToPuzzleCode(board.At(x, y)));
    }
    Kiv::Ptr<Kiv::Array<int>> solution = new Kiv::Array<int>();
    for (int step : level.solution)
        solution->Add(step);
    return new Puzzle(cells, solution, NO_SEED, board.colorCount, board.sourceX, board.sourceY,
                      level.difficulty);
}

PackLevel PackIO::FromPuzzle(const Puzzle* puzzle) {
    PackLevel level;
    FloodBoard& board = level.board;
    board.width = puzzle->GetWidth();
    board.height = puzzle->GetHeight();
    board.colorCount = puzzle->GetColorCount();
    board.sourceX = puzzle->GetSourceX();
    board.sourceY = puzzle->GetSourceY();
    // Cells are appended row by row, which gives the order where cell (x, y) has index y * width +
    // x.
    for (int y = 0; y < board.height; ++y) {
        for (int x = 0; x < board.width; ++x)
            board.cells.push_back(FromPuzzleCode(puzzle->GetCell(x, y)));
    }
    for (int i = 0; i < puzzle->GetSolutionCount(); ++i)
        level.solution.push_back(puzzle->GetSolutionStep(i));
    level.difficulty = puzzle->GetDifficulty();
    return level;
}

bool PackIO::Write(const std::string& path, const std::vector<PackLevel>& levels, std::string* error) {
    Kiv::Ptr<Kiv::Array<Puzzle*>> puzzles = new Kiv::Array<Puzzle*>();
    for (const PackLevel& level : levels) {
        Kiv::Ptr<Puzzle> puzzle = ToPuzzle(level);
        puzzles->Add(puzzle);
    }
    Kiv::Ptr<Kiv::ByteStreamWriterOnFile> file = Kiv::ByteStreamWriterOnFile::CreateFile(path.c_str());
    if (!file) {
        *error = "cannot create " + path;
        return false;
    }
    Kiv::Ptr<Kiv::BitStreamWriterOnByteStream> writer = new Kiv::BitStreamWriterOnByteStream(file);
    const bool written = PackFile::Write(writer, puzzles);
    // Close runs even when the levels were refused, and its result counts because output can still
    // fail at that point. If both fail, the format is named as the reason.
    const bool closed = writer->Close();
    if (!written || !closed) *error = written ? "cannot write " + path : "levels do not fit the pack format";
    return written && closed;
}

std::optional<std::vector<PackLevel>> PackIO::Read(const std::string& path, std::string* error) {
    Kiv::Ptr<Kiv::ByteStreamReaderOnFile> file = Kiv::ByteStreamReaderOnFile::OpenFile(path.c_str());
    if (!file) {
        *error = "cannot open " + path;
        return std::nullopt;
    }
    Kiv::Ptr<Kiv::BitStreamReaderOnByteStream> reader = new Kiv::BitStreamReaderOnByteStream(file);
    const int count = PackFile::ReadCount(reader);
    // Only a negative count is an error; zero gives an empty list, which PackChecker reports as a
    // wrong number of levels.
    if (count < 0) {
        *error = "bad level count";
        return std::nullopt;
    }
    std::vector<PackLevel> levels;
    for (int i = 0; i < count; ++i) {
        Kiv::Ptr<Puzzle> puzzle = PackFile::LoadLevel(reader, i);
        // One bad record rejects the whole pack, and the levels read before it are dropped.
        if (!puzzle) {
            *error = "level " + std::to_string(i) + " does not load";
            return std::nullopt;
        }
        levels.push_back(FromPuzzle(puzzle));
    }
    reader->Close();
    return levels;
}

}  // namespace Tintwell
