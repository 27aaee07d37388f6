#include "vorra/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace vorra {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

const char* TypeName(ImageKind kind) {
    switch (kind) {
        case ImageKind::Png:
            return "PNG";
        case ImageKind::Jpeg:
            return "JPG";
        case ImageKind::Tiff:
            return "TIF";
        case ImageKind::Unknown:
            break;
    }
    return nullptr;
}

void EnsureImageLibrary() {
    static const bool ready = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF);
        return true;
    }();
    (void)ready;
}

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

int BigEndian16(const std::uint8_t* p) {
    return p[0] << 8 | p[1];
}

int ClampToInt(std::uint32_t value) {
    return value > static_cast<std::uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(value);
}

// The first chunk of a PNG is its 13-byte header: width and height, four bytes each, most significant first.
bool ReadPngSize(const std::uint8_t* data, std::size_t size, int* width, int* height) {
    static constexpr std::size_t HEADER_END = 8 + 8 + 13;
    if (size < HEADER_END || BigEndian32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    *width = ClampToInt(BigEndian32(data + 16));
    *height = ClampToInt(BigEndian32(data + 20));
    return true;
}

// Start-of-frame markers: C0 ... CF but for the Huffman and arithmetic tables (C4, CC) and the reserved C8.
bool IsFrameMarker(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Inside entropy-coded data a 0xFF byte is always followed by 0x00 or a restart marker, so the first
// FF D9 after the first scan's header is the end marker.
bool HasEndMarker(const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i + 1 < size; ++i) {
        if (data[i] == 0xFF && data[i + 1] == 0xD9) return true;
    }
    return false;
}

// Walks the marker segments up to the first scan; the one frame header gives the size.
bool ReadJpegSize(const std::uint8_t* data, std::size_t size, int* width, int* height) {
    bool framed = false;
    std::size_t i = 2;
    while (i + 4 <= size) {
        if (data[i] != 0xFF) return false;
        const std::uint8_t marker = data[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length follows
            i += 2;
            continue;
        }
        if (marker == 0xD8 || marker == 0xD9) return false;
        const std::size_t length = static_cast<std::size_t>(BigEndian16(data + i + 2));
        if (length < 2 || length > size - i - 2) return false;
        const std::size_t next = i + 2 + length;
        if (IsFrameMarker(marker)) {
            if (framed || length < 8) return false;
            framed = true;
            *height = BigEndian16(data + i + 5);
            *width = BigEndian16(data + i + 7);
        }
        if (marker == 0xDA) return framed && HasEndMarker(data + next, size - next);
        i = next;
    }
    return false;
}

// libpng writes the rows straight into the result: SDL_image would decode into a surface of its own first,
// and a page of the largest class is 8 MB.
bool DecodePng(const std::uint8_t* data, std::size_t size, Bitmap* out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, data, size) == 0) return false;
    image.format = PNG_FORMAT_RGBA;
    // Within what an SDL surface could hold: a header may declare any size, and the pixels are allocated
    // here.
    const std::uint64_t count = std::uint64_t{image.width} * image.height;
    if (count == 0 || count > static_cast<std::uint64_t>(INT_MAX / 4)) {
        png_image_free(&image);
        return false;
    }
    Bitmap result(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, result.rgba.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    *out = std::move(result);
    return true;
}

}  // namespace

bool ReadDeclaredSize(const std::uint8_t* data, std::size_t size, ImageKind kind, int* width, int* height) {
    if (data == nullptr || SniffImage(data, size) != kind) return false;
    if (kind == ImageKind::Png) return ReadPngSize(data, size, width, height);
    if (kind == ImageKind::Jpeg) return ReadJpegSize(data, size, width, height);
    return false;
}

ImageKind SniffImage(const std::uint8_t* data, std::size_t size) {
    static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    static constexpr std::uint8_t jpeg[] = {0xFF, 0xD8, 0xFF};
    static constexpr std::uint8_t tiffLittle[] = {'I', 'I', 0x2A, 0x00};
    static constexpr std::uint8_t tiffBig[] = {'M', 'M', 0x00, 0x2A};
    const auto starts = [&](const std::uint8_t* magic, std::size_t n) {
        return size >= n && std::memcmp(data, magic, n) == 0;
    };
    if (starts(png, sizeof png)) return ImageKind::Png;
    if (starts(jpeg, sizeof jpeg)) return ImageKind::Jpeg;
    if (starts(tiffLittle, sizeof tiffLittle) || starts(tiffBig, sizeof tiffBig)) return ImageKind::Tiff;
    return ImageKind::Unknown;
}

ImageKind ImageKindForName(const std::string& name) {
    if (name.size() < 4) return ImageKind::Png;
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".jpg" ? ImageKind::Jpeg : ImageKind::Png;
}

bool DecodeImage(const std::uint8_t* data, std::size_t size, ImageKind kind, Bitmap* out) {
    const char* type = TypeName(kind);
    if (type == nullptr || data == nullptr || size == 0 || size > static_cast<std::size_t>(INT_MAX) ||
        SniffImage(data, size) != kind)
        return false;
    if (kind == ImageKind::Png) return DecodePng(data, size, out);
    EnsureImageLibrary();
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (rw == nullptr) return false;
    SurfacePtr decoded(IMG_LoadTyped_RW(rw, 1, type), &SDL_FreeSurface);
    if (!decoded || decoded->w <= 0 || decoded->h <= 0) return false;
    // Converted straight into the result, without a converted surface beside it. Palettes and colour keys
    // need SDL's surface conversion.
    const Uint32 format = decoded->format->format;
    if (SDL_ISPIXELFORMAT_INDEXED(format) || SDL_HasColorKey(decoded.get())) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!decoded) return false;
    }
    Bitmap result(decoded->w, decoded->h);
    if (SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels, decoded->pitch,
                          SDL_PIXELFORMAT_RGBA32, result.rgba.data(), result.width * 4) != 0)
        return false;
    *out = std::move(result);
    return true;
}

bool SavePng(const Bitmap& bitmap, const std::string& file) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return false;
    EnsureImageLibrary();
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.width,
                                           bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace vorra
