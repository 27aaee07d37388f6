// A level's pack-file record: the field layout, both cell widths, the writer, and every refused field.
#include <gtest/gtest.h>

#include "KIV_Puzzle.h"
#include "ModelTestSupport.h"
#include "PackTestSupport.h"

using namespace Tintwell;
using ModelTest::BitPacker;
using ModelTest::Bytes;
using ModelTest::MakePuzzle;
using ModelTest::ReaderOn;
using ModelTest::WrittenBytes;

namespace {

// The raw fields of one record, laid out by hand as the format tables say.
struct Record {
    // The defaults form a valid record, so a test changes just the field it is about. Cells run
    // row by row, index y * width + x, which puts the source (1, 2) at index 11.
    int colorCount = 4;
    int width = 5;
    int height = 5;
    int sourceX = 1;
    int sourceY = 2;
    int difficulty = 2;
    // Raw cell values as stored (the 3-bit form writes 6 and 7 for empty and hole).
    std::vector<int> cells = std::vector<int>(25, 1);
    int length = 3;
    std::vector<int> steps = {0, 3, 2};

    // Packs the header as six 5-bit fields, then the cells, a 10-bit length and 5-bit steps. The
    // defaults take 30 + 75 + 10 + 15 = 130 bits, or 17 bytes. Values go in unchecked, so a test
    // can build records that must be refused.
    Bytes Pack(int keepBits = -1) const {
        BitPacker packer;
        for (int field : {colorCount, width, height, sourceX, sourceY, difficulty})
            packer.Put(field, 5);
        // Seven colours need the fourth bit, because code 6 is then a colour and cannot mean
        // empty.
        for (int cell : cells)
            packer.Put(cell, colorCount == 7 ? 4 : 3);
        packer.Put(length, 10);
        for (int step : steps)
            packer.Put(step, 5);
        Bytes bytes = packer.GetBytes();
        // The cut rounds up to whole bytes: 8 bits keep one byte, 130 keep 17. A negative keepBits
        // leaves the record whole.
        if (keepBits >= 0) bytes.resize((keepBits + 7) / 8);
        return bytes;
    }
};

// Gives null for a refused record. Callers put the result in a Kiv::Ptr to hold it while they
// check it.
Puzzle* LoadFrom(const Bytes& bytes) {
    Kiv::Ptr<Kiv::BitStreamReader> reader = ReaderOn(bytes);
    return Puzzle::Load(reader);
}

class PuzzleRecordTest : public ::testing::Test {
protected:
    // Frees the objects the test no longer holds, including temporary puzzles that were never put
    // in a Kiv::Ptr.
    void TearDown() override { Kiv::Object::DeleteUnused(); }
};

TEST_F(PuzzleRecordTest, NarrowCellsMapSixAndSevenToEmptyAndHole) {
    Record record;
    record.cells[0] = 0;
    record.cells[3] = 6;  // (3, 0) empty
    record.cells[9] = 7;  // (4, 1) hole
    record.cells[24] = 3;
    Kiv::Ptr<Puzzle> puzzle = LoadFrom(record.Pack());
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->GetColorCount(), 4);
    EXPECT_EQ(puzzle->GetWidth(), 5);
    EXPECT_EQ(puzzle->GetHeight(), 5);
    EXPECT_EQ(puzzle->GetSourceX(), 1);
    EXPECT_EQ(puzzle->GetSourceY(), 2);
    EXPECT_EQ(puzzle->GetDifficulty(), 2);
    // The record has no field for the seed or the pack number, so both read -1 after a load.
    EXPECT_EQ(puzzle->GetSeed(), -1);
    EXPECT_EQ(puzzle->GetPackNumber(), -1);
    EXPECT_EQ(puzzle->GetCell(0, 0), 0);
    EXPECT_EQ(puzzle->GetCell(1, 0), 1);
    EXPECT_EQ(puzzle->GetCell(3, 0), Puzzle::CELL_EMPTY);
    EXPECT_EQ(puzzle->GetCell(4, 1), Puzzle::CELL_HOLE);
    EXPECT_EQ(puzzle->GetCell(4, 4), 3);
    ASSERT_EQ(puzzle->GetSolutionCount(), 3);
    EXPECT_EQ(puzzle->GetSolutionStep(0), 0);
    EXPECT_EQ(puzzle->GetSolutionStep(1), 3);
    EXPECT_EQ(puzzle->GetSolutionStep(2), 2);
}

TEST_F(PuzzleRecordTest, SevenColorsUseWideCellsWithCodesAsThemselves) {
    Record record;
    record.colorCount = 7;
    record.cells[1] = 6;   // the seventh colour, not an empty cell
    record.cells[2] = 14;  // empty
    record.cells[3] = 15;  // hole
    // Step 6 is valid here because steps run from 0 to the colour count less one.
    record.steps = {6, 5, 0};
    Kiv::Ptr<Puzzle> puzzle = LoadFrom(record.Pack());
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->GetCell(1, 0), 6);
    EXPECT_EQ(puzzle->GetCell(2, 0), Puzzle::CELL_EMPTY);
    EXPECT_EQ(puzzle->GetCell(3, 0), Puzzle::CELL_HOLE);
    EXPECT_EQ(puzzle->GetSolutionStep(0), 6);
}

TEST_F(PuzzleRecordTest, SaveWritesTheRecordBitForBit) {
    for (int colorCount : {4, 6, 7}) {
        Record record;
        record.colorCount = colorCount;
        // With width 6 and height 5, swapping the two dimensions would show.
        record.width = 6;
        record.cells.assign(30, 0);
        for (int i = 0; i < 30; i++)
            record.cells[i] = i % colorCount;
        // One empty cell and one hole, in the raw codes of the current cell width. The source is
        // at index 2 * 6 + 1 = 13 and keeps its colour.
        record.cells[7] = colorCount == 7 ? 14 : 6;
        record.cells[8] = colorCount == 7 ? 15 : 7;
        record.length = 4;
        record.steps = {1, colorCount - 1, 0, 2};
        Kiv::Ptr<Puzzle> puzzle = LoadFrom(record.Pack());
        ASSERT_NE(puzzle, nullptr) << colorCount;

        bool saved = false;
        int position = -1;
        Bytes bytes = WrittenBytes(
            [&](Kiv::BitStreamWriter* writer) {
                bool ok = puzzle->Save(writer);
                // The position is taken inside the callback, while the writer is at hand. It
                // counts bits without padding: four colours give 30 + 30 * 3 + 10 + 4 * 5 = 150,
                // seven give 180.
                position = writer->GetPosition();
                return ok;
            },
            &saved);
        EXPECT_TRUE(saved);
        EXPECT_EQ(bytes, record.Pack()) << colorCount;
        EXPECT_EQ(position, puzzle->GetRecordBitCount());
        Kiv::Ptr<Puzzle> again = LoadFrom(bytes);
        ModelTest::ExpectSameLevel(again, puzzle);
    }
}

TEST_F(PuzzleRecordTest, OutOfRangeFieldsAreRefused) {
    // Each case spoils one property of a valid record. The 5-bit fields are signed, so 16 to 31
    // read as -16 to -1 and 15 is the largest value.
    struct Case {
        const char* what;
        std::function<void(Record&)> change;
    } cases[] = {
        {"three colours", [](Record& r) { r.colorCount = 3; }},
        {"eight colours", [](Record& r) { r.colorCount = 8; }},
        {"width 4", [](Record& r) { r.width = 4; }},
        {"width 16 reads as -16", [](Record& r) { r.width = 16; }},
        {"height 4", [](Record& r) { r.height = 4; }},
        {"height 31 reads as -1", [](Record& r) { r.height = 31; }},
        {"source x at the width", [](Record& r) { r.sourceX = 5; }},
        {"source x negative", [](Record& r) { r.sourceX = 31; }},
        {"source y at the height", [](Record& r) { r.sourceY = 5; }},
        {"difficulty 3", [](Record& r) { r.difficulty = 3; }},
        {"difficulty negative", [](Record& r) { r.difficulty = 31; }},
        {"narrow cell equal to the colour count", [](Record& r) { r.cells[4] = 4; }},
        {"narrow cell 5 with four colours", [](Record& r) { r.cells[20] = 5; }},
        {"wide cell 7",
         [](Record& r) {
             r.colorCount = 7;
             // With seven colours the valid codes are 0 to 6, 14 and 15; this case and the next
             // try both ends of the gap between.
             r.cells[4] = 7;
         }},
        {"wide cell 13",
         [](Record& r) {
             r.colorCount = 7;
             r.cells[4] = 13;
         }},
        {"length 0",
         [](Record& r) {
             r.length = 0;
             r.steps = {};
         }},
        {"negative length",
         [](Record& r) {
             // The 10-bit length is signed too, so 1023 reads as -1.
             r.length = 1023;
             r.steps = {};
         }},
        {"step equal to the colour count", [](Record& r) { r.steps[1] = 4; }},
        {"negative step", [](Record& r) { r.steps[2] = 31; }},
        {"empty source cell", [](Record& r) { r.cells[2 * 5 + 1] = 6; }},
        {"source cell is a hole", [](Record& r) { r.cells[2 * 5 + 1] = 7; }},
    };
    // The unchanged record must load, or the refusals below would prove nothing about the changed
    // fields.
    ASSERT_NE(Kiv::Ptr<Puzzle>(LoadFrom(Record().Pack())), nullptr);
    for (const Case& c : cases) {
        // A fresh record for each case keeps changes from adding up.
        Record record;
        c.change(record);
        EXPECT_EQ(Kiv::Ptr<Puzzle>(LoadFrom(record.Pack())), nullptr) << c.what;
    }
}

TEST_F(PuzzleRecordTest, TruncatedRecordIsRefused) {
    Record record;
    // Header, cells, length and steps: 130 bits.
    int full = 30 + 25 * 3 + 10 + 3 * 5;
    // Whole bytes cut inside the header, the cells, the length and the last step.
    for (int keep : {8, 40, 112, full / 8 * 8}) {
        EXPECT_EQ(Kiv::Ptr<Puzzle>(LoadFrom(record.Pack(keep))), nullptr) << keep;
    }
    EXPECT_NE(Kiv::Ptr<Puzzle>(LoadFrom(record.Pack(full))), nullptr);
}

TEST_F(PuzzleRecordTest, SaveRefusesLevelsTheRecordCannotHold) {
    // Five equal rows of the given width, with colour 0 in each cell.
    auto board = [](int width) { return ModelTest::Rows(5, std::string(width, 'A')); };
    struct Case {
        const char* what;
        Kiv::Ptr<Puzzle> puzzle;
    } cases[] = {
        {"empty level without solution", new Puzzle(5, 5)},
        {"sixteen columns", MakePuzzle(board(16), 4, 0, 0, {1})},
        {"three colours", MakePuzzle(board(5), 3, 0, 0, {1})},
        {"step outside the colours", MakePuzzle(board(5), 4, 0, 0, {4})},
        {"empty source cell", MakePuzzle({".AAAA", "AAAAA", "AAAAA", "AAAAA", "AAAAA"}, 4, 0, 0, {1})},
        {"cell code outside the colours",
         MakePuzzle({"AAAAE", "AAAAA", "AAAAA", "AAAAA", "AAAAA"}, 4, 0, 0, {1})},
        {"difficulty 3", MakePuzzle(board(5), 4, 0, 0, {1}, 3)},
        {"solution too long", MakePuzzle(board(5), 4, 0, 0, std::vector<int>(512, 1))},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.puzzle->FitsRecord()) << c.what;
        // Starts as true so that the check below passes just when the writing call has reported
        // failure.
        bool saved = true;
        Bytes bytes =
            WrittenBytes([&](Kiv::BitStreamWriter* writer) { return c.puzzle->Save(writer); }, &saved);
        EXPECT_FALSE(saved) << c.what;
        // The refusal has to come before the first bit is written, so that no partial record is
        // left in the output.
        EXPECT_TRUE(bytes.empty()) << c.what;
    }
    // The largest values that still fit: 15 columns, the source in the last cell (14, 4), and 511
    // steps, the top of a signed 10-bit field. One more column or step is refused above.
    EXPECT_TRUE(MakePuzzle(board(15), 4, 14, 4, std::vector<int>(511, 1))->FitsRecord());
}

}  // namespace
