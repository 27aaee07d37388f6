/*
 * Checks how bytes are split into lines by three readers, and how the file writer puts lines out
 * and reports errors. The readers don't follow one rule: CppLineReaderOnBuf breaks at either end
 * character, merges blank lines and limits the length, while the file and string readers break at
 * line feeds only, keep blank lines and have to agree with each other. The readers signal the end
 * of input with null, and the writer reports a failure through the bool that its calls return.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "KIV_CppLineReaderOnBuf.h"
#include "KIV_TextInputOnFile.h"
#include "KIV_TextInputOnString.h"
#include "KIV_TextOutputOnFile.h"
#include "StorageTestSupport.h"

using namespace Kiv;

namespace {

std::vector<std::string> ReadAllLines(const std::string& bytes) {
    // Allocated with new[] because the true below hands the block to the reader, so nothing here
    // deletes it.
    char* block = new char[bytes.size() + 1];
    std::memcpy(block, bytes.data(), bytes.size());
    CppLineReaderOnBuf reader(block, static_cast<int>(bytes.size()), true);
    std::vector<std::string> lines;
    while (const char* line = reader.ReadLine())
        lines.push_back(line);
    return lines;
}

}  // namespace

TEST(CppLineReaderOnBufTest, SplitsLines) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // A run of end characters after a line counts as one break, so blank lines between a and b
    // vanish, while a run at the very start gives one empty line. A byte order mark is dropped at
    // the start of the first line and of later ones, but two of its three bytes are ordinary text.
    // 1023 characters are the longest line allowed.
    const std::vector<Case> cases = {
        {"a\r\n\r\nb", {"a", "b"}},
        {"a\nb\rc\r\n", {"a", "b", "c"}},
        {"\n\nfirst\n", {"", "first"}},
        {"\xEF\xBB\xBFtitle\nbody", {"title", "body"}},
        {"one\n\xEF\xBB\xBFtwo", {"one", "two"}},
        {"\xEF\xBB", {"\xEF\xBB"}},
        {"", {}},
        {std::string(1023, 'x') + "\n", {std::string(1023, 'x')}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadAllLines(c.bytes), c.lines) << "input: " << c.bytes;
}

TEST(CppLineReaderOnBufTest, ReadsABorrowedBlock) {
    // Has no terminating zero and no spare byte, so the reader must go by the size of 3. The false
    // leaves the array with the caller.
    char block[] = {'x', '\n', 'y'};
    CppLineReaderOnBuf reader(block, 3, false);
    EXPECT_STREQ(reader.ReadLine(), "x");
    EXPECT_STREQ(reader.ReadLine(), "y");
    EXPECT_EQ(reader.ReadLine(), nullptr);
    EXPECT_EQ(reader.ReadLine(), nullptr);
}

TEST(CppLineReaderOnBufDeathTest, ALineOverTheLimitIsACorruptResource) {
    EXPECT_DEATH(ReadAllLines(std::string(1024, 'x')), "Runtime error KIV_CppLineReaderOnBuf.cpp:");
}

TEST(TextOutputOnFileTest, WritesEachLineWithOneLineFeed) {
    StorageTest::ScratchDir dir;
    const std::string path = dir.Path("out.txt");
    Ptr<TextOutputOnFile> out = TextOutputOnFile::CreateFile(path.c_str());
    ASSERT_NE(out.Get(), nullptr);
    EXPECT_TRUE(out->WriteLine(Str::Create("x")));
    EXPECT_TRUE(out->WriteLine(Str::Create("")));
    EXPECT_TRUE(out->Flush());
    EXPECT_TRUE(out->Close());
    EXPECT_FALSE(out->WriteLine(Str::Create("late")));
    EXPECT_EQ(StorageTest::ReadFile(path), "x\n\n");
}

// Every write to /dev/full fails for lack of space. A short line only reaches the buffer, so
// WriteLine still succeeds and the error shows at Flush and again at Close.
TEST(TextOutputOnFileTest, ReportsAFullDisk) {
    Ptr<TextOutputOnFile> small = TextOutputOnFile::CreateFile("/dev/full");
    ASSERT_NE(small.Get(), nullptr);
    EXPECT_TRUE(small->WriteLine(Str::Create("x")));
    EXPECT_FALSE(small->Flush());
    EXPECT_FALSE(small->Close());

    Ptr<TextOutputOnFile> large = TextOutputOnFile::CreateFile("/dev/full");
    Str* line = Str::Create(std::string(1000, 'y'));
    bool allWritten = true;
    // 100 lines of 1001 bytes are more than the buffer takes, so a WriteLine must fail by itself.
    // The call stands left of && so that it runs even after a failure.
    for (int i = 0; i < 100; ++i)
        allWritten = large->WriteLine(line) && allWritten;
    EXPECT_FALSE(allWritten);
    EXPECT_FALSE(large->Close());
}

TEST(TextInputOnFileTest, ReturnsLinesWithoutTheirEndsAndLongLinesWhole) {
    StorageTest::ScratchDir dir;
    const std::string path = dir.Path("in.txt");
    const std::string longLine(5000, 'L');
    // All carriage returns before the line feed are dropped, so b loses two. The last line needs
    // no line feed.
    StorageTest::WriteFile(path, "a\r\n\nb\r\r\n" + longLine + "\nlast");
    Ptr<TextInputOnFile> in = TextInputOnFile::OpenFile(path.c_str());
    ASSERT_NE(in.Get(), nullptr);
    std::vector<std::string> lines;
    while (Str* line = in->ReadLine())
        lines.push_back(line->GetString());
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "b", longLine, "last"}));
    in->Close();
    EXPECT_EQ(in->ReadLine(), nullptr);
}

TEST(TextInputOnFileTest, KeepsBytesInsideALine) {
    StorageTest::ScratchDir dir;
    const std::string path = dir.Path("in.txt");
    // The explicit length keeps the zero byte and the c behind it. A carriage return inside a line
    // is no break for this reader.
    const std::string inner("a\rb\0c", 5);
    StorageTest::WriteFile(path, inner + "\n");
    Ptr<TextInputOnFile> in = TextInputOnFile::OpenFile(path.c_str());
    EXPECT_EQ(in->ReadLine()->GetString(), inner);
    EXPECT_EQ(in->ReadLine(), nullptr);
}

TEST(TextInputOnFileTest, MissingFileGivesNull) {
    StorageTest::ScratchDir dir;
    EXPECT_EQ(TextInputOnFile::OpenFile(dir.Path("absent").c_str()), nullptr);
}

// The settings file is read whole and then split in memory: the lines must be those the file reader gives.
TEST(TextInputOnStringTest, GivesTheLinesTheFileReaderGivesForTheSameBytes) {
    StorageTest::ScratchDir dir;
    const std::string path = dir.Path("in.txt");
    const std::vector<std::string> texts = {
        "", "\n", "a", "a\r\n\nb\r\r\n" + std::string(5000, 'L') + "\nlast", std::string("x\0y\rz\n\n", 7),
    };
    for (const std::string& text : texts) {
        StorageTest::WriteFile(path, text);
        Ptr<TextInputOnFile> file = TextInputOnFile::OpenFile(path.c_str());
        Ptr<TextInputOnString> memory = new TextInputOnString(text);
        // ReadLine and ReadLineInto each move the reader on, so comparing them line by line takes
        // two readers.
        Ptr<TextInputOnString> copied = new TextInputOnString(text);
        std::string copy;
        for (;;) {
            Str* expected = file->ReadLine();
            Str* line = memory->ReadLine();
            const bool more = copied->ReadLineInto(&copy);
            // The end must come at the same step for all three; these checks also keep the code
            // below from using a null line.
            ASSERT_EQ(line == nullptr, expected == nullptr) << text;
            ASSERT_EQ(more, expected != nullptr) << text;
            if (expected == nullptr) break;
            EXPECT_EQ(line->GetString(), expected->GetString());
            EXPECT_EQ(copy, expected->GetString());
        }
    }
    // Reading starts at byte offset 4, just behind the second line feed.
    Ptr<TextInputOnString> fromThird = new TextInputOnString("a\nb\nc\n", 4);
    EXPECT_EQ(fromThird->ReadLine()->GetString(), "c");
    EXPECT_EQ(fromThird->ReadLine(), nullptr);
}
