/*
 * Checks the bit reader and bit writer that sit on byte streams: packing from the low bit up,
 * alignment, block buffering, errors that stay set, and assertions on wrong arguments. Reader
 * tests take their bytes from ReaderOver, while writer tests collect output in a VectorByteWriter
 * whose failWrite switch makes the target fail. The writer holds bits back until a block fills or
 * it is flushed, repositioned or closed, so the tests flush before they compare bytes. The round
 * trip and the file test join both sides.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "KIV_BitStreamReaderOnByteStream.h"
#include "KIV_BitStreamWriterOnByteStream.h"
#include "KIV_ByteStreamReaderOnBuf.h"
#include "KIV_ByteStreamReaderOnBuffer.h"
#include "KIV_ByteStreamReaderOnFile.h"
#include "KIV_ByteStreamWriterOnFile.h"
#include "StorageTestSupport.h"

using namespace Kiv;

namespace {

// Copies the bytes into a buffer of its own, so the reader doesn't depend on the vector, which is
// often a temporary.
BitStreamReaderOnByteStream* ReaderOver(const std::vector<unsigned char>& bytes) {
    ByteBuffer* buffer = new ByteBuffer(static_cast<int>(bytes.size()));
    // An empty vector may give a null data pointer, which memcpy must not receive even for zero
    // bytes.
    if (!bytes.empty()) std::memcpy(buffer->GetData(), bytes.data(), bytes.size());
    return new BitStreamReaderOnByteStream(new ByteStreamReaderOnBuffer(buffer));
}

}  // namespace

TEST(BitStreamReaderTest, FieldsAreReadLeastSignificantBitFirst) {
    // 0xB4 is 10110 100 in bits: the low three give 4, the upper five give 22.
    Ptr<BitStreamReaderOnByteStream> reader = ReaderOver({0xB4});
    EXPECT_EQ(reader->ReadUint(3), 4);
    EXPECT_EQ(reader->ReadUint(5), 22);
    EXPECT_FALSE(reader->IsError());

    // The first byte supplies the low eight bits, so 34 12 reads as 0x1234.
    Ptr<BitStreamReaderOnByteStream> bytes = ReaderOver({0x34, 0x12});
    EXPECT_EQ(bytes->ReadUint(16), 0x1234);
}

TEST(BitStreamReaderTest, SignedFieldsAreSignExtended) {
    // 0x1F is 000 11111. The same five ones read as -1 when signed and as 31 when unsigned, and
    // the three zero bits between them are read off to reach the next byte.
    Ptr<BitStreamReaderOnByteStream> reader = ReaderOver({0x1F, 0x1F, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(reader->ReadInt(5), -1);
    EXPECT_EQ(reader->ReadUint(3), 0);
    EXPECT_EQ(reader->ReadUint(5), 31);
    EXPECT_EQ(reader->ReadUint(3), 0);
    EXPECT_EQ(reader->ReadInt(32), -1);

    Ptr<BitStreamReaderOnByteStream> wide = ReaderOver({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(wide->ReadLong(64), -1);
    // Taking 63 of the 64 one bits gives the largest signed 64-bit value and leaves a single bit
    // for ReadBool.
    Ptr<BitStreamReaderOnByteStream> unsignedWide =
        ReaderOver({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(unsignedWide->ReadUlong(63), 0x7FFFFFFFFFFFFFFFLL);
    EXPECT_TRUE(unsignedWide->ReadBool());
}

TEST(BitStreamReaderTest, ReadingPastTheEndMakesTheErrorSticky) {
    Ptr<BitStreamReaderOnByteStream> reader = ReaderOver({0x01, 0x02, 0x03});
    EXPECT_EQ(reader->ReadUint(24), 0x030201);
    EXPECT_FALSE(reader->IsError());
    // All 24 bits are used up, so this read returns false and sets the error; having read exactly
    // to the end did not.
    EXPECT_FALSE(reader->ReadBool());
    EXPECT_TRUE(reader->IsError());
    EXPECT_EQ(reader->GetPosition(), -1);
    EXPECT_EQ(reader->GetSize(), -1);
    // Not even a valid position clears the error, and later reads return 0.
    EXPECT_FALSE(reader->SetPosition(0));
    EXPECT_EQ(reader->ReadUint(1), 0);
}

TEST(BitStreamReaderTest, SetPositionReachesAnyBit) {
    Ptr<BitStreamReaderOnByteStream> reader = ReaderOver({0x00, 0x20, 0xFF});
    EXPECT_EQ(reader->GetSize(), 24);
    // Bit 13 is bit 5 of byte 1, the only one set in 0x20. Aligning from 14 then moves to 16, the
    // start of the 0xFF byte.
    EXPECT_TRUE(reader->SetPosition(13));
    EXPECT_TRUE(reader->ReadBool());
    EXPECT_EQ(reader->GetPosition(), 14);
    EXPECT_TRUE(reader->AlignPosition());
    EXPECT_EQ(reader->GetPosition(), 16);
    EXPECT_EQ(reader->ReadByte(), 0xFF);
}

TEST(BitStreamReaderTest, AlignRoundsUpAndAPositionPastTheLastWholeByteIsAnError) {
    Ptr<BitStreamReaderOnByteStream> reader = ReaderOver({0x00});
    // Align rounds towards the higher multiple of 8, also below zero: -9 becomes -8. INT_MAX - 7
    // is itself a multiple of 8 and the last one an int can hold, so anything above it gives -1.
    const std::vector<std::pair<int, int>> cases = {
        {0, 0},       {1, 8}, {16, 16}, {17, 24}, {-9, -8}, {INT_MAX - 7, INT_MAX - 7}, {INT_MAX - 6, -1},
        {INT_MAX, -1}};
    for (const auto& [position, aligned] : cases)
        EXPECT_EQ(reader->Align(position), aligned) << position;
    // A memory block reader accepts any position, so the bit reader takes it as asked.
    char block[] = {0};
    Ptr<BitStreamReaderOnByteStream> far =
        new BitStreamReaderOnByteStream(new ByteStreamReaderOnBuf(block, 1, false));
    EXPECT_TRUE(far->SetPosition(INT_MAX - 2));
    // INT_MAX - 2 lies above the last multiple of 8, so aligning fails and leaves the reader in
    // error.
    EXPECT_FALSE(far->AlignPosition());
    EXPECT_TRUE(far->IsError());
}

TEST(BitStreamReaderTest, ReadsWholeBytesBetweenFields) {
    Ptr<BitStreamReaderOnByteStream> reader = ReaderOver({0x0F, 0xAA, 0xBB, 0xCC, 0x05});
    EXPECT_EQ(reader->ReadUint(8), 0x0F);
    Ptr<ByteBuffer> target = new ByteBuffer(3);
    // Reads two bytes into the target from index 1. The reader has to be at a byte boundary here,
    // which the full 8-bit field before it ensures.
    reader->ReadBytes(target, 1, 2);
    EXPECT_EQ(target->GetAt(1), 0xAA);
    EXPECT_EQ(target->GetAt(2), 0xBB);
    EXPECT_EQ(reader->ReadByte(), 0xCC);
    EXPECT_EQ(reader->ReadUint(3), 5);
    EXPECT_FALSE(reader->IsError());
    // Skips the five unread bits of the last byte and lands exactly on the end, so the next
    // ReadByte returns 0 and sets the error.
    reader->AlignPosition();
    EXPECT_EQ(reader->ReadByte(), 0);
    EXPECT_TRUE(reader->IsError());
}

TEST(BitStreamReaderTest, FieldsCrossingTheReadAheadBlockAreWhole) {
    std::vector<unsigned char> bytes(3000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7);
    Ptr<BitStreamReaderOnByteStream> reader = ReaderOver(bytes);
    // Starting with half a byte makes each 8-bit field below straddle two bytes: the high half of
    // one and the low half of the next.
    EXPECT_EQ(reader->ReadUint(4), bytes[0] & 0x0F);
    for (int i = 0; i < 1022; ++i) {
        ASSERT_EQ(reader->ReadUint(8), (bytes[i] >> 4) | ((bytes[i + 1] & 0x0F) << 4)) << "byte " << i;
    }
    // The position is now the middle of byte 1022, so 16 bits take its high half, all of byte 1023
    // and the low half of byte 1024, crossing from one 1024-byte block into the next.
    const int expected = (bytes[1022] >> 4) | (bytes[1023] << 4) | ((bytes[1024] & 0x0F) << 12);
    EXPECT_EQ(reader->ReadUint(16), expected);
    EXPECT_TRUE(reader->SetPosition(2999 * 8));
    EXPECT_EQ(reader->ReadUint(8), bytes[2999]);
    EXPECT_FALSE(reader->IsError());
}

TEST(BitStreamReaderDeathTest, WidthAndAlignmentErrorsAreAssertions) {
    Ptr<BitStreamReaderOnByteStream> reader = ReaderOver({0x00, 0x00});
    // EXPECT_DEATH runs its statement in a child process, so the reader here stays usable and
    // unmoved for the next check. The widths refused are 1 for a signed field, 32 for ReadUint and
    // 64 for ReadUlong.
    EXPECT_DEATH(reader->ReadInt(1), "Runtime error KIV_BitStreamReaderOnByteStream.cpp:");
    EXPECT_DEATH(reader->ReadUint(32), "Runtime error KIV_BitStreamReaderOnByteStream.cpp:");
    EXPECT_DEATH(reader->ReadUlong(64), "Runtime error KIV_BitStreamReaderOnByteStream.cpp:");
    // One bit taken puts the reader off the byte boundary that ReadByte demands.
    reader->ReadBool();
    EXPECT_DEATH(reader->ReadByte(), "Runtime error KIV_BitStreamReaderOnByteStream.cpp:");
}

TEST(BitStreamWriterTest, WritesFieldsLeastSignificantBitFirst) {
    Ptr<StorageTest::VectorByteWriter> bytes = new StorageTest::VectorByteWriter();
    Ptr<BitStreamWriterOnByteStream> writer = new BitStreamWriterOnByteStream(bytes);
    EXPECT_TRUE(writer->WriteUint(5, 3));
    // Flush fills the started byte with zero bits: three bits were written, yet the position
    // becomes 8.
    EXPECT_TRUE(writer->Flush());
    EXPECT_EQ(writer->GetPosition(), 8);
    // -1 in four bits is 1111 and goes into the low half; the four zeros after it complete the
    // byte 0x0F.
    EXPECT_TRUE(writer->WriteInt(-1, 4));
    EXPECT_TRUE(writer->WriteUint(0, 4));
    EXPECT_TRUE(writer->WriteUint(0x1234, 16));
    // Only the low three bits of the value are kept, so 0xFF is stored as 7.
    EXPECT_TRUE(writer->WriteUint(0xFF, 3));
    EXPECT_TRUE(writer->Flush());
    EXPECT_EQ(bytes->bytes, (std::vector<unsigned char>{0x05, 0x0F, 0x34, 0x12, 0x07}));
    EXPECT_EQ(writer->GetSize(), 40);
}

TEST(BitStreamWriterTest, WrittenFieldsReadBack) {
    Ptr<StorageTest::VectorByteWriter> bytes = new StorageTest::VectorByteWriter();
    Ptr<BitStreamWriterOnByteStream> writer = new BitStreamWriterOnByteStream(bytes);
    // One round writes 13 + 1 + 64 + 63 = 141 bits, an odd number, so over the rounds the fields
    // start at every offset within a byte. The lowest 13-bit value, -1499, is well inside the
    // signed range from -4096.
    for (int i = 0; i < 1500; ++i) {
        writer->WriteInt(-i, 13);
        writer->WriteBool(i % 3 == 0);
        writer->WriteLong(-1234567890123LL * i, 64);
        writer->WriteUlong(i, 63);
    }
    ASSERT_TRUE(writer->Flush());
    Ptr<BitStreamReaderOnByteStream> reader = ReaderOver(bytes->bytes);
    for (int i = 0; i < 1500; ++i) {
        ASSERT_EQ(reader->ReadInt(13), -i);
        ASSERT_EQ(reader->ReadBool(), i % 3 == 0);
        ASSERT_EQ(reader->ReadLong(64), -1234567890123LL * i);
        ASSERT_EQ(reader->ReadUlong(63), i);
    }
    EXPECT_FALSE(reader->IsError());
}

TEST(BitStreamWriterTest, SetPositionAndSetSizeWorkOnWholeBytes) {
    Ptr<StorageTest::VectorByteWriter> bytes = new StorageTest::VectorByteWriter();
    Ptr<BitStreamWriterOnByteStream> writer = new BitStreamWriterOnByteStream(bytes);
    writer->WriteUint(0xABCDEF, 24);
    writer->WriteBool(true);
    // Repositioning first hands over what is pending: the bytes EF CD AB and a fourth one begun by
    // the single bool.
    EXPECT_TRUE(writer->SetPosition(8));
    EXPECT_EQ(bytes->bytes.size(), 4u);
    writer->WriteUint(0x11, 8);
    // A size in bits is rounded up to whole bytes: 17 bits keep three, which cuts off the fourth.
    // The 0x11 written at bit 8 has replaced CD.
    EXPECT_TRUE(writer->SetSize(17));
    EXPECT_TRUE(writer->Flush());
    EXPECT_EQ(bytes->bytes, (std::vector<unsigned char>{0xEF, 0x11, 0xAB}));
    EXPECT_TRUE(writer->AlignPosition());
    EXPECT_EQ(writer->GetPosition(), 16);
}

TEST(BitStreamWriterTest, FailingTargetMakesTheErrorSticky) {
    Ptr<StorageTest::VectorByteWriter> bytes = new StorageTest::VectorByteWriter();
    Ptr<BitStreamWriterOnByteStream> writer = new BitStreamWriterOnByteStream(bytes);
    // Succeeds because the byte is only buffered; the failing target is noticed at Flush.
    EXPECT_TRUE(writer->WriteUint(1, 8));
    bytes->failWrite = true;
    EXPECT_FALSE(writer->Flush());
    EXPECT_TRUE(writer->IsError());
    EXPECT_EQ(writer->GetPosition(), -1);
    EXPECT_EQ(writer->GetSize(), -1);
    // The target works again, but the writer stays in error and Close reports it.
    bytes->failWrite = false;
    EXPECT_FALSE(writer->WriteBool(true));
    EXPECT_FALSE(writer->Close());
}

TEST(BitStreamWriterTest, FullBlockIsHandedOverWhenItFills) {
    Ptr<StorageTest::VectorByteWriter> bytes = new StorageTest::VectorByteWriter();
    Ptr<BitStreamWriterOnByteStream> writer = new BitStreamWriterOnByteStream(bytes);
    for (int i = 0; i < BitStreamWriterOnByteStream::BUFFER_SIZE - 1; ++i)
        writer->WriteUint(i & 0x7F, 8);
    EXPECT_TRUE(bytes->bytes.empty());
    // Two half bytes complete the last byte of the block, the first in the low half, giving 0x93.
    // Filling the block hands it over without a Flush.
    writer->WriteUint(3, 4);
    writer->WriteUint(9, 4);
    EXPECT_EQ(bytes->bytes.size(), static_cast<std::size_t>(BitStreamWriterOnByteStream::BUFFER_SIZE));
    EXPECT_EQ(bytes->bytes.back(), 0x93);
    // The target is not touched again until the next block is full, so the failure comes out in
    // the write that completes it.
    bytes->failWrite = true;
    for (int i = 0; i < BitStreamWriterOnByteStream::BUFFER_SIZE - 1; ++i)
        writer->WriteUint(1, 8);
    EXPECT_FALSE(writer->WriteUint(1, 8));
}

TEST(BitStreamWriterDeathTest, UnalignedPositionAndBadWidthsAreAssertions) {
    Ptr<BitStreamWriterOnByteStream> writer =
        new BitStreamWriterOnByteStream(new StorageTest::VectorByteWriter());
    // Positions are given in bits but must be multiples of 8.
    EXPECT_DEATH(writer->SetPosition(3), "Runtime error KIV_BitStreamWriterOnByteStream.cpp:");
    EXPECT_DEATH(writer->WriteUint(0, 32), "Runtime error KIV_BitStreamWriterOnByteStream.cpp:");
    EXPECT_DEATH(writer->SetSize(-1), "Runtime error KIV_BitStreamWriterOnByteStream.cpp:");
}

TEST(BitStreamFileTest, WriterAndReaderOnAFile) {
    StorageTest::ScratchDir dir;
    const std::string path = dir.Path("pack.bin");
    Ptr<BitStreamWriterOnByteStream> writer =
        new BitStreamWriterOnByteStream(ByteStreamWriterOnFile::CreateFile(path.c_str()));
    writer->WriteUint(300, 9);
    writer->WriteInt(-7, 5);
    // 9 + 5 = 14 bits were written; Close pads them to two bytes, so the reader below sees a size
    // of 16 bits.
    EXPECT_TRUE(writer->Close());
    EXPECT_EQ(StorageTest::ReadFile(path).size(), 2u);

    Ptr<BitStreamReaderOnByteStream> reader =
        new BitStreamReaderOnByteStream(ByteStreamReaderOnFile::OpenFile(path.c_str()));
    EXPECT_EQ(reader->GetSize(), 16);
    EXPECT_EQ(reader->ReadUint(9), 300);
    EXPECT_EQ(reader->ReadInt(5), -7);
    reader->Close();
    EXPECT_TRUE(reader->IsError());
}
