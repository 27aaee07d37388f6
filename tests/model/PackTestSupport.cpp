/*
 * Builds and reads back pack data for the tests without relying on the game's own writer.
 * BitPacker assembles bits by hand, ReaderOn puts a game reader over such bytes, and WrittenBytes
 * runs a game writer on a temporary file and returns what it stored. ExpectSameLevel then compares
 * a level that was read with the one it came from.
 */
#include "PackTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "KIV_BitStreamReaderOnByteStream.h"
#include "KIV_BitStreamWriterOnByteStream.h"
#include "KIV_ByteBuffer.h"
#include "KIV_ByteStreamReaderOnBuffer.h"
#include "KIV_ByteStreamWriterOnFile.h"

namespace ModelTest {

void BitPacker::Put(long long value, int n) {
    for (int i = 0; i < n; i++, bits++) {
        // A new zero byte is started whenever the position reaches a byte boundary. Packing 3 in
        // 24 bits gives the bytes 3, 0, 0, and a following 5-bit field begins in a fourth byte.
        if (bits % 8 == 0) bytes.push_back(0);
        if ((value >> i) & 1) bytes.back() |= static_cast<std::uint8_t>(1 << (bits % 8));
    }
}

Kiv::BitStreamReader* ReaderOn(const Bytes& bytes) {
    auto* buffer = new Kiv::ByteBuffer(static_cast<int>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); i++)
        buffer->SetAt(static_cast<int>(i), bytes[i]);
    return new Kiv::BitStreamReaderOnByteStream(new Kiv::ByteStreamReaderOnBuffer(buffer));
}

Bytes WrittenBytes(const std::function<bool(Kiv::BitStreamWriter*)>& write, bool* ok) {
    // Gives each call in this process its own file name.
    static int serial = 0;
    // CTest runs the tests of this program in parallel processes, so the name carries the process id.
    std::string path =
        ::testing::TempDir() + "/pack_" + std::to_string(getpid()) + "_" + std::to_string(serial++) + ".dat";
    Kiv::Ptr<Kiv::ByteStreamWriterOnFile> file = Kiv::ByteStreamWriterOnFile::CreateFile(path.c_str());
    EXPECT_NE(file, nullptr);
    // On this path ok is left as the caller set it.
    if (!file) return {};
    Kiv::Ptr<Kiv::BitStreamWriterOnByteStream> writer = new Kiv::BitStreamWriterOnByteStream(file);
    *ok = write(writer);
    // The writer is closed before the file is read, so that a last byte which is only partly
    // filled is in it.
    writer->Close();
    std::ifstream in(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    return bytes;
}

void ExpectSameLevel(Tintwell::Puzzle* actual, Tintwell::Puzzle* expected) {
    // ASSERT leaves just this function, so the calling test goes on after a failure. The null
    // check must come first, and the size checks must come before the loops that read both levels
    // by the same coordinates.
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->GetColorCount(), expected->GetColorCount());
    EXPECT_EQ(actual->GetSourceX(), expected->GetSourceX());
    EXPECT_EQ(actual->GetSourceY(), expected->GetSourceY());
    EXPECT_EQ(actual->GetDifficulty(), expected->GetDifficulty());
    ASSERT_EQ(actual->GetWidth(), expected->GetWidth());
    ASSERT_EQ(actual->GetHeight(), expected->GetHeight());
    for (int y = 0; y < actual->GetHeight(); y++) {
        for (int x = 0; x < actual->GetWidth(); x++) {
            EXPECT_EQ(actual->GetCell(x, y), expected->GetCell(x, y)) << x << "," << y;
        }
    }
    ASSERT_EQ(actual->GetSolutionCount(), expected->GetSolutionCount());
    for (int i = 0; i < actual->GetSolutionCount(); i++) {
        EXPECT_EQ(actual->GetSolutionStep(i), expected->GetSolutionStep(i));
    }
}

}  // namespace ModelTest
