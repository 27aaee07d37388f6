// Decoded pictures: RGBA32 pixels with straight alpha, never premultiplied. Used for every texture, for the
// framework's composite images and for screenshots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vorra {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width × height × 4, rows top to bottom

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
    std::uint8_t* Pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* Pixel(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

enum class ImageKind { Unknown, Png, Jpeg, Tiff };

ImageKind SniffImage(const std::uint8_t* data, std::size_t size);  // by the leading bytes
ImageKind ImageKindForName(const std::string& name);               // ".jpg" (any case) is JPEG, else PNG

// The width and height a PNG or JPEG declares in its header, read without decoding: false when the header
// is missing, damaged or cut short. A JPEG must also end its data with its end marker, so that a cut-off
// download is not taken for a picture with a grey bottom.
bool ReadDeclaredSize(const std::uint8_t* data, std::size_t size, ImageKind kind, int* width, int* height);

// False when the bytes are not a picture of that kind or its width or height is 0.
bool DecodeImage(const std::uint8_t* data, std::size_t size, ImageKind kind, Bitmap* out);
bool SavePng(const Bitmap& bitmap, const std::string& file);

}  // namespace vorra
