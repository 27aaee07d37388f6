// The pack file: level count, offset table, seeking straight to a level, and the pack writer.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "KIV_GameLayer.h"
#include "KIV_PackFile.h"
#include "ModelTestSupport.h"
#include "PackTestSupport.h"

using namespace Tintwell;
using ModelTest::BitPacker;
using ModelTest::Bytes;
using ModelTest::MakePuzzle;
using ModelTest::ReaderOn;
using ModelTest::WrittenBytes;

namespace {

// Fixture for the pack tests. It supplies sample levels and sweeps unused objects after each test.
class PackFileTest : public ::testing::Test {
protected:
    void TearDown() override { Kiv::Object::DeleteUnused(); }

    // The levels differ in board size, colour count, source, difficulty and solution length, so
    // fields that are mixed up or records read from a wrong place show as differences. The caller
    // should hold the result in a Ptr.
    Kiv::Array<Puzzle*>* ThreeLevels() {
        auto* levels = new Kiv::Array<Puzzle*>();
        levels->Add(MakePuzzle({"ABCDA", "BCDAB", "CDABC", "DABCD", "ABCDA"}, 4, 0, 0, {1, 2, 3}));
        levels->Add(MakePuzzle({"AB.BA", "B###B", "ABGBA", "FEDCB", "ABCDE"}, 7, 2, 2, {1, 0, 6, 5}, 1));
        levels->Add(
            MakePuzzle({"ABABAB", "BABABA", "ABABAB", "BABABA", "ABABAB", "BA..BA"}, 5, 5, 0, {0}, 2));
        return levels;
    }
};

TEST_F(PackFileTest, WrittenPackSeeksStraightToEachLevel) {
    Kiv::Ptr<Kiv::Array<Puzzle*>> levels = ThreeLevels();
    bool written = false;
    Bytes bytes = WrittenBytes([&](Kiv::BitStreamWriter* w) { return PackFile::Write(w, levels); }, &written);
    ASSERT_TRUE(written);

    // Count, then three offsets; the first record follows the table and the others follow each other.
    Kiv::Ptr<Kiv::BitStreamReader> reader = ReaderOn(bytes);
    EXPECT_EQ(reader->ReadInt(24), 3);
    int first = reader->ReadInt(24);
    int second = reader->ReadInt(24);
    int third = reader->ReadInt(24);
    // Four fields of 24 bits, the count and three offsets, take 96 bits. Offsets are in bits from
    // the start of the pack.
    EXPECT_EQ(first, 96);
    EXPECT_EQ(second, first + levels->GetAt(0)->GetRecordBitCount());
    EXPECT_EQ(third, second + levels->GetAt(1)->GetRecordBitCount());
    // Records aren't padded to bytes. The end of the last one is rounded up once, so for example
    // 97 bits would take (97 + 7) / 8 = 13 bytes.
    EXPECT_EQ(static_cast<int>(bytes.size()), (third + levels->GetAt(2)->GetRecordBitCount() + 7) / 8);

    // The reader already stands behind the table, so ReadCount has to go back to the start of the
    // pack by itself.
    EXPECT_EQ(PackFile::ReadCount(reader), 3);
    // The order makes LoadLevel seek forwards and backwards and rules out a plain read from one
    // record to the next.
    for (int i : {2, 0, 1}) {
        Kiv::Ptr<Puzzle> level = PackFile::LoadLevel(reader, i);
        ModelTest::ExpectSameLevel(level, levels->GetAt(i));
    }
}

TEST_F(PackFileTest, RecordsMayLieInAnyOrder) {
    Kiv::Ptr<Kiv::Array<Puzzle*>> levels = ThreeLevels();
    // Records stored last to first, with a gap of 5 bits before the first stored one.
    std::vector<Bytes> records;
    std::vector<int> sizes;
    for (int i = 0; i < 3; i++) {
        bool ok = false;
        records.push_back(
            WrittenBytes([&](Kiv::BitStreamWriter* w) { return levels->GetAt(i)->Save(w); }, &ok));
        // The saved bytes end in padding up to a whole byte. The bit count is kept so that just
        // the record itself is copied into the pack.
        sizes.push_back(levels->GetAt(i)->GetRecordBitCount());
        ASSERT_TRUE(ok);
    }
    BitPacker pack;
    pack.Put(3, 24);
    // The table ends at bit 4 * 24 = 96 and the gap moves the first stored record to bit 101,
    // which isn't on a byte boundary.
    int start = 4 * 24 + 5;
    int offsets[3];
    // Level 2 is stored first, then 1, then 0, but the table below is still written in level order
    // 0, 1, 2.
    offsets[2] = start;
    offsets[1] = offsets[2] + sizes[2];
    offsets[0] = offsets[1] + sizes[1];
    for (int offset : offsets)
        pack.Put(offset, 24);
    pack.Put(0, 5);
    for (int i : {2, 1, 0}) {
        // Records are copied bit by bit because their place in the pack isn't aligned to bytes.
        // The shift brings the wanted bit down to bit 0, the one Put takes.
        for (int bit = 0; bit < sizes[i]; bit++)
            pack.Put(records[i][bit / 8] >> (bit % 8), 1);
    }
    Kiv::Ptr<Kiv::BitStreamReader> reader = ReaderOn(pack.GetBytes());
    for (int i : {0, 1, 2}) {
        Kiv::Ptr<Puzzle> level = PackFile::LoadLevel(reader, i);
        ModelTest::ExpectSameLevel(level, levels->GetAt(i));
    }
}

// Counts from 1 to 9999 are accepted, and others are answered with -1. The last case packs just 16
// bits, too few for the 24 bit field. None of these packs has an offset table, so ReadCount must
// not depend on one.
TEST_F(PackFileTest, CountOutsideRangeIsRefused) {
    struct Case {
        long long count;
        int bits;
        int expected;
    } cases[] = {
        {1, 24, 1}, {9999, 24, 9999}, {0, 24, -1}, {10000, 24, -1}, {(1 << 24) - 1, 24, -1}, {5, 16, -1},
    };
    for (const Case& c : cases) {
        BitPacker pack;
        pack.Put(c.count, c.bits);
        Kiv::Ptr<Kiv::BitStreamReader> reader = ReaderOn(pack.GetBytes());
        EXPECT_EQ(PackFile::ReadCount(reader), c.expected) << c.count;
    }
}

TEST_F(PackFileTest, BadOffsetsAnswerNull) {
    // The pack is 72 bits long with a table that ends at bit 48. The first three offsets point
    // outside it, and 49 points inside but leaves 23 bits, too few for a level.
    for (long long offset : {-1LL, -8LL, 4000LL, 49LL}) {
        BitPacker pack;
        pack.Put(1, 24);
        pack.Put(offset, 24);
        pack.Put(0, 24);
        Kiv::Ptr<Kiv::BitStreamReader> reader = ReaderOn(pack.GetBytes());
        EXPECT_EQ(Kiv::Ptr<Puzzle>(PackFile::LoadLevel(reader, 0)), nullptr) << offset;
    }
    // The count promises two levels but the pack ends after the first offset, so the offset of
    // level 1 can't be read.
    BitPacker shortTable;
    shortTable.Put(2, 24);
    shortTable.Put(48, 24);
    Kiv::Ptr<Kiv::BitStreamReader> reader = ReaderOn(shortTable.GetBytes());
    EXPECT_EQ(Kiv::Ptr<Puzzle>(PackFile::LoadLevel(reader, 1)), nullptr);
}

TEST_F(PackFileTest, WriterRefusesWhatCannotFormAPack) {
    Kiv::Ptr<Kiv::Array<Puzzle*>> none = new Kiv::Array<Puzzle*>();
    Kiv::Ptr<Kiv::Array<Puzzle*>> unfit = ThreeLevels();
    // The fourth level has no solution, so it can't be stored. The three good levels before it
    // must not be written either, which means that the writer has to check the whole list before
    // its first bit.
    unfit->Add(new Puzzle(5, 5));
    for (Kiv::Array<Puzzle*>* levels : {none.Get(), unfit.Get()}) {
        // Starts as true so that the false expected below must come from Write.
        bool written = true;
        Bytes bytes =
            WrittenBytes([&](Kiv::BitStreamWriter* w) { return PackFile::Write(w, levels); }, &written);
        EXPECT_FALSE(written);
        EXPECT_TRUE(bytes.empty());
    }
}

// The fuzz seeds were packed by hand outside the project; they must keep meaning what their names say, and
// every level they hold must replay its steps without a refused colour.
TEST_F(PackFileTest, FuzzSeedsReadAsIntended) {
    struct Case {
        const char* file;
        std::vector<bool> valid;
    } cases[] = {
        {"two_levels.dat", {true, true}},
        {"largest_board.dat", {true}},
        {"bad_record.dat", {true, false}},
    };
    for (const Case& c : cases) {
        std::ifstream in(std::string(KIV_SOURCE_DIR) + "/fuzz/model/corpus/pack_reader/" + c.file,
                         std::ios::binary);
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Kiv::Ptr<Kiv::BitStreamReader> reader = ReaderOn(bytes);
        // The count must match the table before the loop uses it for indexes. ASSERT ends the test
        // here if a seed has changed.
        ASSERT_EQ(PackFile::ReadCount(reader), static_cast<int>(c.valid.size())) << c.file;
        for (int i = 0; i < static_cast<int>(c.valid.size()); i++) {
            Kiv::Ptr<Puzzle> level = PackFile::LoadLevel(reader, i);
            EXPECT_EQ(level != nullptr, c.valid[i]) << c.file << " " << i;
            // A record that is expected to be bad gives null and has no steps to replay.
            if (!level) continue;
            Kiv::Ptr<GameLayer> board = new GameLayer();
            board->Initialize(level, nullptr);
            for (int step = 0; step < level->GetSolutionCount(); step++) {
                board->MakeStep(level->GetSolutionStep(step), false);
            }
            EXPECT_GT(board->GetSteps(), 0);
        }
    }
}

}  // namespace
