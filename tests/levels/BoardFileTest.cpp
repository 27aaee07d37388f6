// The text forms of boards the solve command reads: one-line digit boards, square or of a given width, and
// the three-line published form; malformed files name the file and line and give no board at all.
#include <gtest/gtest.h>

#include <sstream>

#include "KIV_BoardFile.h"

using namespace Tintwell;

namespace {

// Every text is parsed under the name f.txt, so the board names and message prefixes expected
// below start with it. A width of 0 asks for a square: 1234 becomes 2 x 2.
std::optional<std::vector<ListedBoard>> Parse(const std::string& text, int width, std::string* error) {
    std::istringstream in(text);
    return BoardFile::Parse(in, "f.txt", width, error);
}

TEST(BoardFile, ReadsOneLineBoardsSquareOrOfAGivenWidth) {
    std::string error;
    const auto square = Parse("# two boards\n1234\n\n2211\r\n", 0, &error);
    ASSERT_TRUE(square.has_value()) << error;
    ASSERT_EQ(square->size(), 2u);
    EXPECT_EQ((*square)[0].name, "f.txt:2");
    EXPECT_EQ((*square)[1].name, "f.txt:4");
    // Digits start at 1 and cell codes at 0, so 2211 becomes 1, 1, 0, 0. Exactly four cells also
    // shows that the carriage return is not read as one.
    EXPECT_EQ((*square)[1].board.cells, (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ((*square)[1].knownOptimum, 0);
    const auto rows = Parse("123456\n", 3, &error);
    ASSERT_TRUE(rows.has_value()) << error;
    EXPECT_EQ((*rows)[0].board.width, 3);
    EXPECT_EQ((*rows)[0].board.height, 2);
    // The colour count of a one-line board follows from its highest digit, here 6.
    EXPECT_EQ((*rows)[0].board.colorCount, 6);
}

TEST(BoardFile, ReadsThePublishedFormWithItsKnownOptimum) {
    std::string error;
    // The header gives rows before columns: 2 3 16 is a height of 2 and a width of 3. The unequal
    // sides would expose a swap.
    const auto read = Parse("# from a collection\n2 3 16\n# cells\n16 1 9 2 2 1\n\n7\n# end\n", 0, &error);
    ASSERT_TRUE(read.has_value()) << error;
    ASSERT_EQ(read->size(), 1u);
    const ListedBoard& listed = read->front();
    EXPECT_EQ(listed.name, "f.txt");
    EXPECT_EQ(listed.knownOptimum, 7);
    EXPECT_EQ(listed.spelling, BoardSpelling::Numbers);
    EXPECT_EQ(listed.board.height, 2);
    EXPECT_EQ(listed.board.width, 3);
    EXPECT_EQ(listed.board.colorCount, 16);
    EXPECT_EQ(listed.board.cells, (std::vector<int>{15, 0, 8, 1, 1, 0}));
    EXPECT_EQ(listed.board.SourceIndex(), 0);
}

TEST(BoardFile, PublishedFormWritesBackAsItReads) {
    FloodBoard board;
    board.width = 4;
    board.height = 1;
    board.colorCount = 12;
    board.cells = {11, 0, 3, 3};
    const std::string text = BoardFile::Format(board, 0);
    // Writing adds 1 to each cell code, so 11 becomes 12, and the optimum passed as 0 still gets
    // its own line.
    EXPECT_EQ(text, "1 4 12\n12 1 4 4\n0\n");
    std::string error;
    const auto read = Parse(text, 0, &error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->front().board, board);
}

TEST(BoardFile, MalformedFilesNameTheLineAndGiveNoBoard) {
    const struct {
        const char* text;
        const char* where;  // the start of the message
        const char* what;   // a part of it that says what is wrong
    } cases[] = {
        {"2 2 3\n1 2 3\n0\n", "f.txt:2:", "3 numbers, not 4"},
        {"2 2 3\n1 2 3 1 2\n0\n", "f.txt:2:", "5 numbers, not 4"},
        {"2 2 3\n1 2 4 1\n0\n", "f.txt:2:", "cell 3: colour 4 outside 1 ... 3"},
        {"2 2 3\n1 0 2 1\n0\n", "f.txt:2:", "colour 0 outside"},
        {"# c\n2 2 3\n1 2 x 1\n0\n", "f.txt:3:", "'x'"},
        {"2 2 3\n1 2 3 1\n", "f.txt:3:", "ends before the line of the known optimum"},
        {"2 2 3\n", "f.txt:2:", "ends before the line of cells"},
        {"2 2\n1 2 3 1\n0\n", "f.txt:1:", "2 numbers, not 3"},
        {"65 1 3\n", "f.txt:1:", "rows 65 outside 1 ... 64"},
        {"1 2 17\n1 2\n0\n", "f.txt:1:", "colours 17 outside 1 ... 16"},
        {"1 2 2\n1 2\n1 1\n", "f.txt:3:", "2 numbers, not 1"},
        {"1 2 2\n1 2\n1\n1 2 2\n", "f.txt:4:", "one board"},
        {"1234\n12345\n", "f.txt:2:", "not a square"},
        {"1234\n1204\n", "f.txt:2:", "'0'"},
        {"# nothing\n\n", "f.txt:", "holds no board"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(Parse(c.text, 0, &error).has_value());
        EXPECT_TRUE(error.starts_with(c.where)) << error;
        EXPECT_NE(error.find(c.what), std::string::npos) << error;
    }
}

TEST(BoardFile, FileThatCannotBeReadIsToldSo) {
    std::string error;
    // A directory exists but has no text to read, so it must give a different message from a
    // missing file.
    EXPECT_FALSE(BoardFile::Read(testing::TempDir(), 0, &error).has_value());
    EXPECT_EQ(error, testing::TempDir() + ": cannot read");
    EXPECT_FALSE(BoardFile::Read(testing::TempDir() + "/no-such-board.txt", 0, &error).has_value());
    EXPECT_NE(error.find("no-such-board.txt: cannot open"), std::string::npos) << error;
}

TEST(BoardFile, SpellsSolutionsAsTheInputWritesColors) {
    const std::vector<int> steps{0, 2, 11};
    EXPECT_EQ(BoardFile::Spell(steps, BoardSpelling::Letters), "ACL");
    // One digit reaches only code 8, written 9, so this call cannot use the steps with code 11.
    EXPECT_EQ(BoardFile::Spell({0, 2, 8}, BoardSpelling::Digits), "139");
    EXPECT_EQ(BoardFile::Spell(steps, BoardSpelling::Numbers), "1 3 12");
}

}  // namespace
