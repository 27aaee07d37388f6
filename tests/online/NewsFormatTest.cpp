/*
 * Tests the byte formats of news files. NewsWriter::Seal puts a header before a body, and
 * NewsFormat::Verify checks the file and leaves the body plain in the same buffer. The copy kept
 * on the device has a scrambling of its own, which NewsFileFilter undoes while reading. The UTF-8
 * check is tested by itself, on raw bytes.
 */
#include <string>
#include <vector>

#include "KIV_ByteStreamReaderOnBuffer.h"
#include "KIV_NewsFileFilter.h"
#include "KIV_NewsFormat.h"
#include "KIV_NewsWriter.h"
#include "OnlineTestSupport.h"

namespace OnlineTest {
namespace {

using Kiv::NewsFormat;

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(NewsFormatTest, ASealedFileVerifiesAndComesBackPlain) {
    for (const std::string& body : {std::string(), std::string("x"), std::string(700, 'q')}) {
        std::vector<std::uint8_t> file = Tintwell::NewsWriter::Seal(Bytes(body));
        ASSERT_EQ(file.size(), body.size() + NewsFormat::HEADER_SIZE);
        // Verify() works in the caller's buffer, so the comparison below finds the plain body only
        // because this call came first.
        EXPECT_TRUE(NewsFormat::Verify(file.data(), file.size()));
        EXPECT_EQ(std::string(file.begin() + NewsFormat::HEADER_SIZE, file.end()), body);
    }
}

// Every byte counts: a change in the key, either check or the body fails the verification.
TEST(NewsFormatTest, AnyChangedByteFailsVerification) {
    const std::vector<std::uint8_t> sealed = Tintwell::NewsWriter::Seal(Bytes("a news body of some length"));
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        // Each round damages a new copy; otherwise the changes of earlier rounds, and what
        // Verify() does to its buffer, would add up.
        std::vector<std::uint8_t> damaged = sealed;
        damaged[i] ^= 0x10;
        EXPECT_FALSE(NewsFormat::Verify(damaged.data(), damaged.size())) << "byte " << i;
    }
}

TEST(NewsFormatTest, FilesShorterThanTheHeaderFail) {
    std::vector<std::uint8_t> five = {1, 2, 3, 4, 5};
    // The header takes 6 bytes, so 5 cannot hold one. The null pointer below is allowed because
    // its size is 0.
    EXPECT_FALSE(NewsFormat::Verify(five.data(), five.size()));
    EXPECT_FALSE(NewsFormat::Verify(nullptr, 0));
}

// The local file is descrambled by file position, whatever the sizes of the blocks it is read in.
TEST(NewsFormatTest, TheLocalFileReadsBackThroughTheFilterInAnyBlocks) {
    std::vector<std::uint8_t> plain(600);
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<std::uint8_t>(i * 7);
    std::vector<std::uint8_t> stored = plain;
    NewsFormat::ScrambleLocal(stored.data(), stored.size(), 0);
    EXPECT_NE(stored, plain);
    Kiv::Ptr<Kiv::ByteBuffer> file = new Kiv::ByteBuffer(static_cast<int>(stored.size()));
    std::copy(stored.begin(), stored.end(), file->GetData());
    Kiv::Ptr<Kiv::NewsFileFilter> reader = new Kiv::NewsFileFilter(new Kiv::ByteStreamReaderOnBuffer(file));
    Kiv::Ptr<Kiv::ByteBuffer> block = new Kiv::ByteBuffer(300);
    std::vector<std::uint8_t> read;
    // The blocks end at 1, 256, 258 and 558 of the 600 bytes, so most start at odd places in the
    // file. The last one asks for 300 and gets 42, which is why n and not count bytes are
    // appended.
    for (int count : {1, 255, 2, 300, 300}) {
        const int n = reader->Read(block, 0, count);
        read.insert(read.end(), block->GetData(), block->GetData() + n);
    }
    EXPECT_EQ(read, plain);
}

TEST(NewsFormatTest, Utf8Validation) {
    // The second literal is split before its e, which the escape \x9f would otherwise take as
    // another hex digit. Some refused rows look well formed: c0 af would be a second way to write
    // '/' (2F), ed a0 80 is U+D800, and f4 90 80 80 is U+110000, one above the limit.
    const struct {
        std::string text;
        bool valid;
        const char* why;
    } cases[] = {
        {"plain ASCII", true, "ASCII"},
        {"Gr\xc3\xbc\xc3\x9f"
         "e",
         true, "two-byte letters"},
        {"\xe2\x82\xac \xf0\x9f\x8e\xa8", true, "three and four bytes"},
        {"\xc3", false, "a lead byte at the end"},
        {"\x80", false, "a stray continuation byte"},
        {"\xc3\x28", false, "a lead byte without its continuation"},
        {"\xc0\xaf", false, "an overlong slash"},
        {"\xe0\x80\xaf", false, "an overlong three-byte form"},
        {"\xed\xa0\x80", false, "a surrogate"},
        {"\xf4\x90\x80\x80", false, "above U+10FFFF"},
        {"\xff", false, "a byte that never occurs"},
    };
    for (const auto& c : cases) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(c.text.data());
        EXPECT_EQ(NewsFormat::IsValidUtf8(bytes, c.text.size()), c.valid) << c.why;
    }
}

}  // namespace
}  // namespace OnlineTest
