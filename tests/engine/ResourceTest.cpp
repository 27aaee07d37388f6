/*
 * Checks the way from a file name to bytes, textures and decoded pictures. The fixture makes a
 * temporary directory, sets it as the engine's resource root, and its tests write files there and
 * read them back through the loader or the texture cache. The image tests need no engine: they
 * hand bytes straight to the sniffing and decoding functions, and save a PNG to disk just to
 * obtain valid input.
 */
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "vorra/Bitmap.h"

namespace vorra::testing {
namespace {

namespace fs = std::filesystem;

class ResourceTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first because engine() is used below; tear-down runs the other way
        // round.
        EngineTest::SetUp();
        // The process id keeps parallel runs apart, and the test name keeps tests within one
        // process apart.
        dir = fs::temp_directory_path() / ("vorra-res-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Creates the root as well as "sub", which serves both as a nested folder and as a name
        // that is a directory, not a file.
        fs::create_directories(dir / "sub");
        engine().Resources().SetRoot(dir.string());
    }
    void TearDown() override {
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    // Mode "wb" truncates, so writing an existing name replaces that file. A failed ASSERT leaves
    // just this helper; the calling test goes on, already marked as failed.
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        FILE* f = std::fopen((dir / name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // All four channels, alpha included, become 200, since the tests look at the size of the
    // picture and not at its colours.
    void WritePng(const std::string& name, int w, int h) {
        Bitmap b(w, h);
        for (auto& v : b.rgba)
            v = 200;
        ASSERT_TRUE(SavePng(b, (dir / name).string()));
    }
    fs::path dir;
};

TEST_F(ResourceTest, FilterReceivesTheRelativeNameOfEveryRead) {
    Write("sub/a.imglist", {1, 2, 3});
    WritePng("b.png", 3, 2);
    std::vector<std::string> seen;
    engine().Resources().SetFilter(
        [&](const std::string& name, std::uint8_t*, std::size_t) { seen.push_back(name); });
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(engine().Resources().ReadAll("sub/a.imglist", &bytes));
    ASSERT_NE(engine().Textures().Load("b.png"), nullptr);
    // The names arrive as the caller gave them, with "sub/" but without the root, and in reading
    // order. The texture load shows up too, so it goes through the same filter as ReadAll.
    EXPECT_EQ(seen, (std::vector<std::string>{"sub/a.imglist", "b.png"}));
}

TEST_F(ResourceTest, FilterChangesTheBytesBeforeTheDecoderSeesThem) {
    WritePng("flipped.png", 4, 4);
    std::vector<std::uint8_t> plain;
    ASSERT_TRUE(ReadWholeFile((dir / "flipped.png").string(), &plain));
    // Inverting every bit destroys the PNG signature: its first byte 0x89 becomes 0x76.
    for (auto& v : plain)
        v = static_cast<std::uint8_t>(~v);
    Write("flipped.png", plain);
    EXPECT_EQ(engine().Textures().Load("flipped.png"), nullptr);
    // Inverting in place a second time restores the file, as ~~v equals v. The same name failed to
    // load just before, so this also proves that a failure is not remembered by the cache.
    engine().Resources().SetFilter([](const std::string&, std::uint8_t* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            data[i] = static_cast<std::uint8_t>(~data[i]);
    });
    const TexturePtr t = engine().Textures().Load("flipped.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Width(), 4);
}

TEST_F(ResourceTest, UnsafeOrMissingNamesAreNotRead) {
    std::vector<std::uint8_t> bytes;
    // In turn: no name, an absolute path, a step above the root, a path that goes one level down
    // and two up, an absent file, and a directory.
    for (const char* name : {"", "/etc/passwd", "../x.png", "sub/../../x", "missing.png", "sub"}) {
        EXPECT_FALSE(engine().Resources().ReadAll(name, &bytes)) << name;
    }
}

TEST_F(ResourceTest, TextureCacheReturnsTheSameTextureForTheSameName) {
    WritePng("a.png", 5, 7);
    const TexturePtr first = engine().Textures().Load("a.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 5);
    EXPECT_EQ(first->Height(), 7);
    // Compares the pointers, so a second texture with equal pixels would fail here.
    EXPECT_EQ(engine().Textures().Load("a.png"), first);
    EXPECT_EQ(engine().Textures().Load("missing.png"), nullptr);
}

TEST(ImageTest, SniffsByLeadingBytes) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        ImageKind kind;
    };
    // TIFF appears in both byte orders, "II" with the number 42 as 2A 00 and "MM" with 00 2A. A
    // cut-off PNG signature must not count as PNG, and for the empty vector data() may be null, so
    // nothing may be read when the size is 0.
    const Case cases[] = {
        {{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0}, ImageKind::Png},
        {{0xFF, 0xD8, 0xFF, 0xE0}, ImageKind::Jpeg},
        {{'I', 'I', 0x2A, 0x00}, ImageKind::Tiff},
        {{'M', 'M', 0x00, 0x2A}, ImageKind::Tiff},
        {{'G', 'I', 'F', '8', '9', 'a'}, ImageKind::Unknown},
        {{0x89, 'P', 'N'}, ImageKind::Unknown},
        {{}, ImageKind::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SniffImage(c.bytes.data(), c.bytes.size()), c.kind);
    // The ending is matched without regard to case, and digits in the stem do not matter.
    EXPECT_EQ(ImageKindForName("bk_360x360.JPG"), ImageKind::Jpeg);
    EXPECT_EQ(ImageKindForName("a.png"), ImageKind::Png);
}

TEST(ImageTest, DecodesStraightAlphaAndRejectsMismatchesAndGarbage) {
    const std::string file =
        (fs::temp_directory_path() / ("vorra-decode-" + std::to_string(getpid()) + ".png")).string();
    Bitmap b(2, 1);
    // Two RGBA pixels, one fully transparent but coloured and one half transparent. Premultiplying
    // would turn the first into zeros and the 200 of the second into about 100.
    const std::uint8_t px[] = {10, 20, 30, 0, 200, 100, 50, 128};
    std::copy(std::begin(px), std::end(px), b.rgba.begin());
    ASSERT_TRUE(SavePng(b, file));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(file, &bytes));
    fs::remove(file);
    Bitmap out;
    ASSERT_TRUE(DecodeImage(bytes.data(), bytes.size(), ImageKind::Png, &out));
    EXPECT_EQ(out.rgba, b.rgba);  // no premultiplication, even of a fully transparent pixel
    // The kind passed in has to match the content; valid PNG bytes announced as JPEG are refused.
    EXPECT_FALSE(DecodeImage(bytes.data(), bytes.size(), ImageKind::Jpeg, &out));
    // Twenty bytes end right after the width in the header: 8 of signature, 4 of length, 4 of type
    // and 4 of width.
    bytes.resize(20);
    EXPECT_FALSE(DecodeImage(bytes.data(), bytes.size(), ImageKind::Png, &out));
}

// Bit-by-bit CRC-32 as PNG uses it: the register starts with all bits set and the result is
// inverted.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0 - 1 wraps to all ones and 0 - 0 stays zero, so the polynomial is mixed in just when
        // the lowest bit is set, without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

TEST(ImageTest, ADeclaredSizeBeyondWhatASurfaceHoldsIsRefusedBeforeAnythingIsAllocated) {
    const std::string file =
        (fs::temp_directory_path() / ("vorra-huge-" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(SavePng(Bitmap(1, 1), file));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(file, &bytes));
    fs::remove(file);
    // IHDR at 8: length, "IHDR", width and height (big-endian), five more bytes, then its CRC.
    for (int at : {16, 20}) {
        const std::uint32_t side = 50000;  // 10 GB of pixels
        // Most significant byte first: 50000 is 0x0000C350, stored as 00 00 C3 50.
        for (int k = 0; k < 4; ++k)
            bytes[at + k] = static_cast<std::uint8_t>(side >> (24 - 8 * k));
    }
    // A chunk's CRC covers its type and data but not its length: 4 + 13 = 17 bytes from offset 12,
    // which puts the CRC itself at 29. With a stale CRC the decoder could refuse the file for that
    // reason, and the test would say nothing about the size.
    const std::uint32_t crc = Crc32(bytes.data() + 12, 17);
    for (int k = 0; k < 4; ++k)
        bytes[29 + k] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
    Bitmap out;
    EXPECT_FALSE(DecodeImage(bytes.data(), bytes.size(), ImageKind::Png, &out));
}

}  // namespace
}  // namespace vorra::testing
