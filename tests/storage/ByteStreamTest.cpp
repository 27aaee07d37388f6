/*
 * Checks the byte readers over a ByteBuffer, a raw memory block and a file, the file writer, and
 * the filter that transforms what another reader delivers. CountingBuffer supplies most of the
 * data: its byte i holds i, so a value read back tells which position it came from. The readers
 * differ in how they treat bad positions and reads after Close, and the tests pin this down for
 * each: the buffer reader answers -1, while the block and file readers answer 0 to a read once
 * closed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "KIV_ByteStreamReaderFilter.h"
#include "KIV_ByteStreamReaderOnBuf.h"
#include "KIV_ByteStreamReaderOnBuffer.h"
#include "KIV_ByteStreamReaderOnFile.h"
#include "KIV_ByteStreamWriterOnFile.h"
#include "StorageTestSupport.h"

using namespace Kiv;

namespace {

ByteBuffer* CountingBuffer(int size) {
    ByteBuffer* buffer = new ByteBuffer(size);
    for (int i = 0; i < size; ++i)
        buffer->SetAt(i, i);
    return buffer;
}

// Allocates with new[] for a reader that takes ownership; the caller must pass the block on as
// owned, or nobody frees it.
char* NewBlock(const std::string& bytes) {
    char* block = new char[bytes.size()];
    std::memcpy(block, bytes.data(), bytes.size());
    return block;
}

}  // namespace

TEST(ByteStreamReaderOnBufferTest, ReadsInPiecesThenReportsTheEnd) {
    Ptr<ByteBuffer> source = CountingBuffer(10);
    Ptr<ByteStreamReaderOnBuffer> reader = new ByteStreamReaderOnBuffer(source);
    Ptr<ByteBuffer> target = new ByteBuffer(4);
    EXPECT_EQ(reader->Read(target, 0, 4), 4);
    EXPECT_EQ(reader->Read(target, 0, 4), 4);
    // The second read fetched positions 4 to 7 into the same four places.
    EXPECT_EQ(target->GetAt(3), 7);
    // Only two of the ten bytes are left. A short count is no error, and 0 then marks the end.
    EXPECT_EQ(reader->Read(target, 0, 4), 2);
    EXPECT_EQ(target->GetAt(1), 9);
    EXPECT_EQ(reader->Read(target, 0, 4), 0);
    EXPECT_EQ(reader->GetPosition(), 10);
}

TEST(ByteStreamReaderOnBufferTest, BadPositionMakesTheErrorSticky) {
    Ptr<ByteStreamReaderOnBuffer> reader = new ByteStreamReaderOnBuffer(CountingBuffer(10));
    // The position just behind the last byte is valid; one further is not, and the error it sets
    // outlasts a later valid SetPosition.
    EXPECT_TRUE(reader->SetPosition(10));
    EXPECT_FALSE(reader->SetPosition(11));
    Ptr<ByteBuffer> target = new ByteBuffer(4);
    EXPECT_EQ(reader->Read(target, 0, 4), -1);
    EXPECT_EQ(reader->GetPosition(), -1);
    EXPECT_EQ(reader->GetSize(), -1);
    EXPECT_FALSE(reader->SetPosition(0));
}

TEST(ByteStreamReaderOnBufferTest, ReadsOnlyItsWindowAndFailsAfterClose) {
    // The window starts at byte 3 and is four bytes long, so size and reads count within it:
    // asking for six bytes delivers 3, 4, 5, 6, stored from index 2 of the target.
    Ptr<ByteStreamReaderOnBuffer> reader = new ByteStreamReaderOnBuffer(CountingBuffer(10), 3, 4);
    Ptr<ByteBuffer> target = new ByteBuffer(8);
    EXPECT_EQ(reader->GetSize(), 4);
    EXPECT_EQ(reader->Read(target, 2, 6), 4);
    EXPECT_EQ(target->GetAt(2), 3);
    EXPECT_EQ(target->GetAt(5), 6);
    reader->Close();
    EXPECT_EQ(reader->Read(target, 0, 1), -1);
    EXPECT_EQ(reader->GetPosition(), -1);
}

TEST(ByteStreamReaderOnBufferDeathTest, ArgumentErrorsAreAssertions) {
    Ptr<ByteBuffer> source = CountingBuffer(10);
    // 8 + 3 = 11 would reach past the ten bytes of the source.
    EXPECT_DEATH(new ByteStreamReaderOnBuffer(source, 8, 3),
                 "Runtime error KIV_ByteStreamReaderOnBuffer.cpp:");
    Ptr<ByteStreamReaderOnBuffer> reader = new ByteStreamReaderOnBuffer(source);
    Ptr<ByteBuffer> target = new ByteBuffer(4);
    // Index 2 plus three bytes would overrun the target of four.
    EXPECT_DEATH(reader->Read(target, 2, 3), "Runtime error KIV_ByteStreamReaderOnBuffer.cpp:");
    // A null target is refused even when no bytes are asked for.
    EXPECT_DEATH(reader->Read(nullptr, 0, 0), "Runtime error KIV_ByteStreamReaderOnBuffer.cpp:");
}

TEST(ByteStreamReaderOnBufTest, ClampsPositionsAndFreesAnOwnedBlock) {
    Ptr<ByteStreamReaderOnBuf> reader = new ByteStreamReaderOnBuf(NewBlock(std::string(100, 'x')), 100, true);
    // A position past the end is moved back to the end, 100, and the call succeeds, where the
    // reader on a ByteBuffer would fail.
    EXPECT_TRUE(reader->SetPosition(500));
    EXPECT_EQ(reader->GetPosition(), 100);
    Ptr<ByteBuffer> target = new ByteBuffer(8);
    EXPECT_EQ(reader->Read(target, 0, 8), 0);
    EXPECT_TRUE(reader->SetPosition(98));
    EXPECT_EQ(reader->Read(target, 0, 8), 2);
    reader->Close();
    // A closed reader behaves like an empty one: size 0 and reads of 0, not -1.
    EXPECT_EQ(reader->GetSize(), 0);
    EXPECT_EQ(reader->Read(target, 0, 8), 0);
}

TEST(ByteStreamReaderOnBufTest, LeavesABorrowedBlockAlone) {
    char block[] = {'a', 'b', 'c'};
    {
        // The false leaves ownership with the caller. The block is a local array, so deleting it
        // would be undefined behaviour.
        Ptr<ByteStreamReaderOnBuf> reader = new ByteStreamReaderOnBuf(block, 3, false);
        Ptr<ByteBuffer> target = new ByteBuffer(3);
        EXPECT_EQ(reader->Read(target, 0, 3), 3);
        EXPECT_EQ(target->GetAt(2), 'c');
    }
    // Gives the unreferenced reader its destruction before the block is looked at again.
    Object::DeleteUnused();
    EXPECT_EQ(block[0], 'a');
}

TEST(ByteStreamFileTest, WriterAndReaderAgreeOnBytesPositionsAndSize) {
    StorageTest::ScratchDir dir;
    const std::string path = dir.Path("data.bin");
    Ptr<ByteStreamWriterOnFile> writer = ByteStreamWriterOnFile::CreateFile(path.c_str());
    ASSERT_NE(writer.Get(), nullptr);
    Ptr<ByteBuffer> bytes = CountingBuffer(6);
    EXPECT_TRUE(writer->Write(bytes, 1, 5));
    EXPECT_EQ(writer->GetPosition(), 5);
    EXPECT_EQ(writer->GetSize(), 5);
    // Goes back to overwrite the first byte: the file held 1 2 3 4 5 and ends as 0 2 3 4 5.
    EXPECT_TRUE(writer->SetPosition(0));
    EXPECT_TRUE(writer->Write(bytes, 0, 1));
    EXPECT_TRUE(writer->Flush());
    EXPECT_TRUE(writer->Close());
    // A second Close reports failure, as the file is already closed.
    EXPECT_FALSE(writer->Close());
    // The length is given because the text starts with a zero byte, at which a plain literal would
    // end.
    EXPECT_EQ(StorageTest::ReadFile(path), std::string("\0\2\3\4\5", 5));

    Ptr<ByteStreamReaderOnFile> reader = ByteStreamReaderOnFile::OpenFile(path.c_str());
    ASSERT_NE(reader.Get(), nullptr);
    EXPECT_EQ(reader->GetSize(), 5);
    EXPECT_TRUE(reader->SetPosition(3));
    Ptr<ByteBuffer> target = new ByteBuffer(4);
    // From position 3 only the bytes 4 and 5 remain.
    EXPECT_EQ(reader->Read(target, 0, 4), 2);
    EXPECT_EQ(target->GetAt(0), 4);
    EXPECT_EQ(reader->GetPosition(), 5);
    reader->Close();
    EXPECT_EQ(reader->Read(target, 0, 4), 0);
    EXPECT_EQ(reader->GetSize(), -1);
}

TEST(ByteStreamFileTest, MissingFileGivesNull) {
    StorageTest::ScratchDir dir;
    EXPECT_EQ(ByteStreamReaderOnFile::OpenFile(dir.Path("absent").c_str()), nullptr);
    EXPECT_EQ(ByteStreamWriterOnFile::CreateFile(dir.Path("no/such/dir").c_str()), nullptr);
}

TEST(ByteStreamFileTest, WriterReportsAFullDisk) {
    // Linux lets this device be opened for writing, but each write to it fails as if no space were
    // left.
    Ptr<ByteStreamWriterOnFile> writer = ByteStreamWriterOnFile::CreateFile("/dev/full");
    ASSERT_NE(writer.Get(), nullptr);
    Ptr<ByteBuffer> bytes = CountingBuffer(16);
    // Sixteen bytes fit into the buffer, so the failure shows only at Flush, and Close must report
    // it too.
    EXPECT_TRUE(writer->Write(bytes, 0, 16));
    EXPECT_FALSE(writer->Flush());
    EXPECT_FALSE(writer->Close());
}

TEST(ByteStreamFileDeathTest, SetSizeIsNotSupported) {
    StorageTest::ScratchDir dir;
    Ptr<ByteStreamWriterOnFile> writer = ByteStreamWriterOnFile::CreateFile(dir.Path("f").c_str());
    EXPECT_DEATH(writer->SetSize(0), "Runtime error KIV_ByteStreamWriterOnFile.cpp:");
}

namespace {

// Adds the stream position of each byte to it, so the test sees both the bytes and the position handed over.
class AddPositionFilter : public ByteStreamReaderFilter {
public:
    using ByteStreamReaderFilter::ByteStreamReaderFilter;
    void Filter(ByteBuffer* buffer, int offset, int count) override {
        // The position already lies behind the bytes just read, so taking off count gives that of
        // the first one.
        const int start = GetPosition() - count;
        for (int i = 0; i < count; ++i)
            buffer->SetAt(offset + i, (buffer->GetAt(offset + i) + start + i) % 256);
    }
};

}  // namespace

TEST(ByteStreamReaderFilterTest, TransformsWhatTheInnerReaderDelivers) {
    Ptr<AddPositionFilter> filter = new AddPositionFilter(new ByteStreamReaderOnBuffer(CountingBuffer(5)));
    Ptr<ByteBuffer> target = new ByteBuffer(4);
    // Bytes 1, 2, 3 gain their positions 1, 2, 3 and arrive as 2, 4, 6 from index 1 of the target.
    // The last byte, 4 at position 4, becomes 8, which shows that the position carries over
    // between reads.
    EXPECT_TRUE(filter->SetPosition(1));
    EXPECT_EQ(filter->Read(target, 1, 3), 3);
    EXPECT_EQ(target->GetAt(1), 2);
    EXPECT_EQ(target->GetAt(3), 6);
    EXPECT_EQ(filter->Read(target, 0, 4), 1);
    EXPECT_EQ(target->GetAt(0), 8);
    // At the end the filter passes on the inner reader's 0.
    EXPECT_EQ(filter->Read(target, 0, 4), 0);
    EXPECT_EQ(filter->GetSize(), 5);
    filter->Close();
    EXPECT_EQ(filter->GetPosition(), -1);
}
