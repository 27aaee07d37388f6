// Pictures decoded from bytes in memory (Image::FromBuffer, the news downloader's pictures): only whole PNG
// and JPEG pictures of 1 ... 2048 pixels a side become images; anything else is null and costs nothing.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "KIV_ByteBuffer.h"
#include "KIV_Image.h"
#include "KIV_TextureImpl.h"
#include "vorra/Bitmap.h"

using namespace Kiv;

namespace KivTest {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty vector, not an error: the iterators meet the end at
// once.
Bytes ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A picture whose pixel (x, y) is (x, y, 100) in opaque colour.
vorra::Bitmap Picture(int width, int height) {
    vorra::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = picture.Pixel(x, y);
            // The casts keep the low 8 bits, so column 300 holds 44. Only pictures up to 256 a
            // side have a different colour at every pixel.
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = 100;
            p[3] = 255;
        }
    }
    return picture;
}

// The process id keeps test runs going on side by side apart. Within one process the same name
// comes back on each call, so the callers remove their file before they return.
fs::path Scratch(const std::string& name) {
    return fs::temp_directory_path() / ("kiv-decoder-" + std::to_string(getpid()) + "-" + name);
}

Bytes Png(int width, int height) {
    const fs::path file = Scratch("p.png");
    // EXPECT and not ASSERT, which needs a void function; after a failed save the helper goes on
    // with whatever the file holds.
    EXPECT_TRUE(vorra::SavePng(Picture(width, height), file.string()));
    Bytes bytes = ReadFile(file);
    fs::remove(file);
    return bytes;
}

Bytes Jpeg(int width, int height) {
    const fs::path file = Scratch("p.jpg");
    vorra::Bitmap picture = Picture(width, height);
    // The surface borrows the pixels of picture without copying them, so picture must outlive it.
    // Freeing the surface leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    EXPECT_EQ(IMG_SaveJPG(surface, file.string().c_str(), 90), 0);
    SDL_FreeSurface(surface);
    Bytes bytes = ReadFile(file);
    fs::remove(file);
    return bytes;
}

// CRC-32 as PNG chunks use it, worked out bit by bit: the register starts as all ones and is
// inverted at the end.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Highest byte first, the order PNG uses: 300 becomes 00 00 01 2C.
void Put32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

// The PNG's header rewritten to declare another size, with a checksum that matches again.
Bytes DeclarePng(Bytes png, std::uint32_t width, std::uint32_t height) {
    // The signature takes bytes 0 to 7, the header chunk's length 8 to 11 and its type 12 to 15;
    // width, height and five more bytes follow up to 28. The checksum at 29 covers type and data,
    // 4 + 13 = 17 bytes from 12, so it has to be computed after both sizes are in. With a stale
    // one a decoder could refuse the picture before looking at its size.
    Put32(&png[16], width);
    Put32(&png[20], height);
    Put32(&png[29], Crc32(&png[12], 17));
    return png;
}

// The JPEG's frame header rewritten to declare another size.
Bytes DeclareJpeg(Bytes jpeg, int width, int height) {
    // Starts behind the two-byte start marker; the bound keeps the last write, at i + 8, inside
    // the data.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] != 0xFF || jpeg[i + 1] != 0xC0) continue;
        // Behind the marker come two bytes of length and one of precision, then the height before
        // the width, each with its high byte first.
        jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
        jpeg[i + 6] = static_cast<std::uint8_t>(height);
        jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
        jpeg[i + 8] = static_cast<std::uint8_t>(width);
        return jpeg;
    }
    ADD_FAILURE() << "no baseline frame header";
    return jpeg;
}

// The length is rounded down: 101 bytes at 0.1 leave 10.
Bytes Cut(Bytes bytes, double kept) {
    bytes.resize(static_cast<std::size_t>(static_cast<double>(bytes.size()) * kept));
    return bytes;
}

Ptr<Image> Decode(const Bytes& bytes) {
    Ptr<ByteBuffer> buffer = new ByteBuffer(static_cast<int>(bytes.size()));
    // An empty vector still reaches FromBuffer, as a buffer of size 0; only the copy is left out.
    if (!bytes.empty()) std::copy(bytes.begin(), bytes.end(), buffer->GetData());
    return Image::FromBuffer(buffer);
}

class PictureDecoderTest : public ::testing::Test {
protected:
    // The decoder is set for the whole process, so TearDown takes it away again and later tests do
    // not inherit it.
    void SetUp() override { Image::SetDecoder(&TextureImpl::Decode); }
    void TearDown() override {
        Image::SetDecoder(nullptr);
        Object::DeleteUnused();
    }
};

TEST_F(PictureDecoderTest, WholePngAndJpegPicturesBecomeImagesOfTheirSize) {
    Ptr<Image> png = Decode(Png(3, 2));
    ASSERT_NE(png, nullptr);
    EXPECT_TRUE(png->IsLoaded());
    EXPECT_EQ(png->GetWidth(), 3);
    EXPECT_EQ(png->GetHeight(), 2);
    EXPECT_EQ(png->GetResource(), nullptr);
    // The cast holds because SetUp installed TextureImpl's decoder.
    const vorra::Bitmap& pixels = static_cast<TextureImpl*>(png->GetTexture())->GetEngineTexture()->Pixels();
    // The last pixel of the 3 x 2 picture: red 2 and green 1 show that columns and rows are
    // neither swapped nor mirrored.
    EXPECT_EQ(pixels.Pixel(2, 1)[0], 2);
    EXPECT_EQ(pixels.Pixel(2, 1)[1], 1);

    // JPEG is lossy, so only the size is compared here.
    Ptr<Image> jpeg = Decode(Jpeg(16, 8));
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->GetWidth(), 16);
    EXPECT_EQ(jpeg->GetHeight(), 8);
}

// PNG tries the width and JPEG the height. The other side stays 1, which keeps the pictures small
// and leaves the long side as the only reason for a refusal.
TEST_F(PictureDecoderTest, SidesUpToTheLimitAreTakenAndOneMoreIsRefused) {
    EXPECT_NE(Decode(Png(Image::MAX_DECODED_SIDE, 1)), nullptr);
    EXPECT_EQ(Decode(Png(Image::MAX_DECODED_SIDE + 1, 1)), nullptr);
    EXPECT_NE(Decode(Jpeg(1, Image::MAX_DECODED_SIDE)), nullptr);
    EXPECT_EQ(Decode(Jpeg(1, Image::MAX_DECODED_SIDE + 1)), nullptr);
}

struct BadCase {
    const char* why;
    // A function, so that the pictures and their scratch files are made when the case runs and not
    // while the tests are being registered.
    std::function<Bytes()> bytes;
};

class BadPictureTest : public PictureDecoderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadPictureTest, IsNull) {
    EXPECT_EQ(Decode(GetParam().bytes()), nullptr) << GetParam().why;
}

// A little-endian TIFF header: the mark 42, then offset 8, where a directory with no entries
// begins.
const Bytes TIFF_HEADER = {'I', 'I', 0x2A, 0x00, 8, 0, 0, 0, 0, 0, 0, 0};

// Three kinds of input: data of another format or none, pictures cut short, and headers whose size
// is zero, huge or untrue. The huge ones aim at overflow: 65536 x 65536 is 2^32, which is 0 in 32
// bits, and 2^32 - 1 reads as -1 when signed.
INSTANTIATE_TEST_SUITE_P(
    Downloads, BadPictureTest,
    ::testing::Values(
        BadCase{"no bytes", [] { return Bytes{}; }},
        BadCase{"text", [] { return Bytes{'<', 'h', 't', 'm', 'l', '>'}; }},
        BadCase{"a GIF", [] { return Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x3B}; }},
        BadCase{"a TIFF (not taken from downloads)", [] { return TIFF_HEADER; }},
        BadCase{"only the PNG signature", [] { return Cut(Png(3, 2), 0.1); }},
        BadCase{"a PNG cut short", [] { return Cut(Png(64, 64), 0.6); }},
        BadCase{"a JPEG cut short", [] { return Cut(Jpeg(64, 64), 0.7); }},
        BadCase{"a JPEG without its frame",
                [] {
                    // The start marker directly followed by the end marker.
                    return Bytes{0xFF, 0xD8, 0xFF, 0xD9};
                }},
        BadCase{"a PNG of width 0", [] { return DeclarePng(Png(3, 2), 0, 2); }},
        BadCase{"a PNG of height 0", [] { return DeclarePng(Png(3, 2), 3, 0); }},
        BadCase{"a PNG declaring 65536 x 65536", [] { return DeclarePng(Png(3, 2), 65536, 65536); }},
        BadCase{"a PNG declaring 2^31 - 1 a side",
                [] { return DeclarePng(Png(3, 2), 0x7FFFFFFF, 0x7FFFFFFF); }},
        BadCase{"a PNG declaring 2^32 - 1 a side",
                [] { return DeclarePng(Png(3, 2), 0xFFFFFFFF, 0xFFFFFFFF); }},
        BadCase{"a PNG declaring another size than it holds", [] { return DeclarePng(Png(3, 2), 300, 200); }},
        BadCase{"a JPEG of height 0", [] { return DeclareJpeg(Jpeg(16, 8), 16, 0); }},
        BadCase{"a JPEG declaring 65535 x 65535", [] { return DeclareJpeg(Jpeg(16, 8), 65535, 65535); }}));

}  // namespace
}  // namespace KivTest
