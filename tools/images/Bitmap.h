// A straight-alpha RGBA picture in memory, with the pixel operations the packer needs (colour bleeding
// into transparent pixels, blitting with edge extrusion) and PNG/JPEG encoding and decoding.
// Used by the image tool, its previews and the resource checks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tintwell::Art {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(Size()) {}

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t* Data() { return &pixels[0].r; }
    const std::uint8_t* Data() const { return &pixels[0].r; }

    // Copies a sub-rectangle into a new bitmap.
    Bitmap Crop(int x, int y, int w, int h) const;
    // Copies src to (x, y) and repeats its outer pixels `extrude` times outwards, so bilinear sampling at
    // the item's border never reads a neighbour.
    void BlitExtruded(const Bitmap& src, int x, int y, int extrude);
    // Plain copy (no blending) of src to (x, y), clipped.
    void Blit(const Bitmap& src, int x, int y);
    // Source-over composition of src (straight alpha) at (x, y), clipped.
    void Compose(const Bitmap& src, int x, int y);
    // Gives every fully transparent pixel the colour of its nearest visible pixel, so scaled drawing
    // shows no dark fringes.
    void BleedColor();
    void Fill(Pixel p);

private:
    std::size_t Size() const { return static_cast<std::size_t>(width) * height; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

// Bilinear resampling (through premultiplied colour, so transparent pixels never tint the result).
Bitmap Resize(const Bitmap& src, int width, int height);

// Encoders return the file bytes; decoders return nothing for data they cannot read.
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);
std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality);
std::optional<Bitmap> DecodePng(const std::vector<std::uint8_t>& bytes);
std::optional<Bitmap> DecodeJpeg(const std::vector<std::uint8_t>& bytes);

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);
// A shipped file read back as the runtime sees it: unscrambled when its name says so.
std::optional<std::vector<std::uint8_t>> ReadShippedFile(const std::string& path);
// A shipped picture read back and decoded as a JPEG or a PNG by its extension.
std::optional<Bitmap> ReadShippedPicture(const std::string& path);
bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace Tintwell::Art
