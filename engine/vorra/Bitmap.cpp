#include "vorra/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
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

}  // namespace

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
    if (type == nullptr || data == nullptr || size == 0 || SniffImage(data, size) != kind) return false;
    EnsureImageLibrary();
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (rw == nullptr) return false;
    SurfacePtr decoded(IMG_LoadTyped_RW(rw, 1, type), &SDL_FreeSurface);
    if (!decoded || decoded->w <= 0 || decoded->h <= 0) return false;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba) return false;
    Bitmap result(rgba->w, rgba->h);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(result.Pixel(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    row);
    }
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
