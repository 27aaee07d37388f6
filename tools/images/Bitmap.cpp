/*
 * Pixel operations on in-memory RGBA pictures, and their passage to and from PNG, JPEG and disk.
 * Pixels are held row by row with straight alpha, so steps that mix colours weight them by alpha
 * first and divide it out again. Reading runs from raw bytes, through unscrambling where the file
 * name asks for it, to a decoder picked by extension. Failed reads and decodes come back as an
 * empty optional that the next step passes on. JPEG decoding runs twice over the same bytes, first
 * for the size and then for the pixels.
 */
#include "Bitmap.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <jpeglib.h>

#include "KIV_ResourceScrambling.h"

namespace Tintwell::Art {

// No clipping here, unlike the blits: the caller must keep the whole rectangle inside this bitmap.
Bitmap Bitmap::Crop(int x, int y, int w, int h) const {
    Bitmap out(w, h);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i)
            out.At(i, j) = At(x + i, y + j);
    }
    return out;
}

// Transparent source pixels overwrite too, alpha included. x and y may be negative: at x = -2 the
// source's column 2 lands in column 0.
void Bitmap::Blit(const Bitmap& src, int x, int y) {
    for (int j = 0; j < src.Height(); ++j) {
        const int ty = y + j;
        if (ty < 0 || ty >= height) continue;
        for (int i = 0; i < src.Width(); ++i) {
            const int tx = x + i;
            if (tx >= 0 && tx < width) At(tx, ty) = src.At(i, j);
        }
    }
}

// Walks the source rectangle grown by extrude on each side and clamps every position back into it.
// With w = 4 and extrude = 2, i runs from -2 to 5, where -2 and -1 read column 0 and 4 and 5 read
// column 3. A positive extrude needs a source of at least one pixel, as the clamp must have an
// edge to read.
void Bitmap::BlitExtruded(const Bitmap& src, int x, int y, int extrude) {
    const int w = src.Width();
    const int h = src.Height();
    for (int j = -extrude; j < h + extrude; ++j) {
        const int ty = y + j;
        if (ty < 0 || ty >= height) continue;
        const int sj = j < 0 ? 0 : (j >= h ? h - 1 : j);
        for (int i = -extrude; i < w + extrude; ++i) {
            const int tx = x + i;
            if (tx < 0 || tx >= width) continue;
            const int si = i < 0 ? 0 : (i >= w ? w - 1 : i);
            At(tx, ty) = src.At(si, sj);
        }
    }
}

void Bitmap::Compose(const Bitmap& src, int x, int y) {
    for (int j = 0; j < src.Height(); ++j) {
        const int ty = y + j;
        if (ty < 0 || ty >= height) continue;
        for (int i = 0; i < src.Width(); ++i) {
            const int tx = x + i;
            if (tx < 0 || tx >= width) continue;
            const Pixel s = src.At(i, j);
            // Besides saving work, this keeps oa above zero for the division in mix.
            if (s.a == 0) continue;
            Pixel& d = At(tx, ty);
            const double sa = s.a / 255.0;
            // The destination counts only for what the source lets through. Source 200 at alpha
            // 128 over an opaque 100 gives sa = 0.502, da = 0.498 and oa = 1, so the channel
            // becomes 150.
            const double da = d.a / 255.0 * (1.0 - sa);
            const double oa = sa + da;
            auto mix = [&](std::uint8_t sc, std::uint8_t dc) {
                return static_cast<std::uint8_t>((sc * sa + dc * da) / oa + 0.5);
            };
            d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), static_cast<std::uint8_t>(oa * 255.0 + 0.5)};
        }
    }
}

void Bitmap::Fill(Pixel p) {
    for (Pixel& q : pixels)
        q = p;
}

void Bitmap::BleedColor() {
    // Breadth-first from every visible pixel: each transparent pixel takes the colour of the first
    // visible one that reaches it, which is a nearest one in the 4-neighbour metric.
    std::vector<int> queue;
    std::vector<bool> done(Size(), false);
    queue.reserve(Size());
    for (std::size_t k = 0; k < Size(); ++k) {
        if (pixels[k].a != 0) {
            done[k] = true;
            queue.push_back(static_cast<int>(k));
        }
    }
    // With no visible pixel there is no colour to spread, and the bitmap stays as it was.
    if (queue.empty()) return;
    // The queue grows during the walk, hence the index rather than an iterator. An entry is the
    // pixel's offset y * width + x: in a width of 5, entry 7 is x = 2, y = 1.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int k = queue[head];
        const int x = k % width;
        const int y = k / width;
        const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height) continue;
            const int nk = n[1] * width + n[0];
            if (done[nk]) continue;
            // Marked when queued, not when visited, so a pixel enters the queue at most once and
            // the first colour to reach it stays.
            done[nk] = true;
            Pixel p = pixels[k];
            // Only the colour spreads; alpha stays 0, so the pixel remains invisible.
            p.a = 0;
            pixels[nk] = p;
            queue.push_back(nk);
        }
    }
}

Bitmap Resize(const Bitmap& src, int width, int height) {
    Bitmap out(width, height);
    if (src.Width() == 0 || src.Height() == 0) return out;
    const double sx = static_cast<double>(src.Width()) / width;
    const double sy = static_cast<double>(src.Height()) / height;
    for (int y = 0; y < height; ++y) {
        // Maps pixel centres to pixel centres. Shrinking 4 rows to 2 gives sy = 2, so row 0 reads
        // at 0.5, halfway between source rows 0 and 1. Enlarging 2 to 4 gives -0.25 for row 0,
        // which the clamp brings back to 0.
        const double fy = std::clamp((y + 0.5) * sy - 0.5, 0.0, src.Height() - 1.0);
        const int y0 = static_cast<int>(fy);
        const int y1 = std::min(y0 + 1, src.Height() - 1);
        const double ty = fy - y0;
        for (int x = 0; x < width; ++x) {
            const double fx = std::clamp((x + 0.5) * sx - 0.5, 0.0, src.Width() - 1.0);
            const int x0 = static_cast<int>(fx);
            const int x1 = std::min(x0 + 1, src.Width() - 1);
            const double tx = fx - x0;
            double acc[4] = {0, 0, 0, 0};
            const std::pair<const Pixel*, double> taps[4] = {{&src.At(x0, y0), (1 - tx) * (1 - ty)},
                                                             {&src.At(x1, y0), tx * (1 - ty)},
                                                             {&src.At(x0, y1), (1 - tx) * ty},
                                                             {&src.At(x1, y1), tx * ty}};
            for (const auto& [p, wgt] : taps) {
                // The tap's weight times its alpha, so acc[3] gathers the resulting alpha and a
                // transparent tap adds no colour.
                const double a = p->a / 255.0 * wgt;
                acc[0] += p->r * a;
                acc[1] += p->g * a;
                acc[2] += p->b * a;
                acc[3] += a;
            }
            // All taps were transparent: the pixel keeps its initial zeros and the division by
            // acc[3] is avoided.
            if (acc[3] <= 0) continue;
            auto ch = [&](double v) {
                return static_cast<std::uint8_t>(std::clamp(v / acc[3] + 0.5, 0.0, 255.0));
            };
            out.At(x, y) = {ch(acc[0]), ch(acc[1]), ch(acc[2]),
                            static_cast<std::uint8_t>(std::clamp(acc[3] * 255.0 + 0.5, 0.0, 255.0))};
        }
    }
    return out;
}

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.Width());
    image.height = static_cast<png_uint_32>(bitmap.Height());
    image.format = PNG_FORMAT_RGBA;
    // One pass into a buffer of the largest size the image can take, then cut to what was written.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<std::uint8_t> out(size);
    // size goes in as the buffer's capacity and comes out as the bytes written. The row stride of
    // 0 means tightly packed rows, as Bitmap stores them.
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, bitmap.Data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

std::optional<Bitmap> DecodePng(const std::vector<std::uint8_t>& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    // Set between the two read calls, so libpng converts whatever the file holds to four 8-bit
    // channels, the layout of Pixel.
    image.format = PNG_FORMAT_RGBA;
    Bitmap out(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, out.Data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

// Alpha is dropped, so a transparent pixel shows its stored colour. The standard error manager
// stays in place and ends the process on a fatal error, so there is no failure result to check.
std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(bitmap.Width());
    info.image_height = static_cast<JDIMENSION>(bitmap.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Derives its settings from the input colour space, so it follows that assignment; the quality
    // comes after it, or the defaults would replace it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(bitmap.Width()) * 3);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Pixel& p = bitmap.At(x, y);
            row[x * 3] = p.r;
            row[x * 3 + 1] = p.g;
            row[x * 3 + 2] = p.b;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    // libjpeg allocated this buffer with malloc and leaves it to the caller, so destroying the
    // compressor does not release it.
    std::free(buffer);
    return out;
}

namespace {

// libjpeg reports a fatal error through error_exit, which must not return: it jumps back to the
// decoding step, whose locals are plain data only.
struct JpegError {
    // Must stay the first member: libjpeg hands back a pointer to the manager, and JumpOnJpegError
    // casts it to the whole JpegError.
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
};

[[noreturn]] void JumpOnJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Warnings are dropped as well as traces, so damage that libjpeg can work around does not fail the
// decode.
void IgnoreJpegMessage(j_common_ptr, int) {}

// Decodes into rgb (width x height x 3 bytes) when given, or only reads the size.
bool RunJpegDecode(const std::uint8_t* data, std::size_t size, std::uint8_t* rgb, int* width, int* height) {
    jpeg_decompress_struct info{};
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpOnJpegError;
    error.manager.emit_message = IgnoreJpegMessage;
    // Armed before the first libjpeg call that can fail. info starts zeroed, so destroying it is
    // valid even if creation stopped early.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Reading the header picks a default output space, so this comes after it. It makes greyscale
    // files also yield the three bytes per pixel that rgb is sized for.
    info.out_color_space = JCS_RGB;
    *width = static_cast<int>(info.image_width);
    *height = static_cast<int>(info.image_height);
    if (rgb != nullptr) {
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            JSAMPROW rows[1] = {rgb + static_cast<std::size_t>(info.output_scanline) * info.output_width * 3};
            jpeg_read_scanlines(&info, rows, 1);
        }
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::optional<Bitmap> DecodeJpeg(const std::vector<std::uint8_t>& bytes) {
    // The length test comes first so the two marker bytes can be read.
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    int width = 0;
    int height = 0;
    if (!RunJpegDecode(bytes.data(), bytes.size(), nullptr, &width, &height)) return std::nullopt;
    if (width <= 0 || height <= 0) return std::nullopt;
    // Allocated here, outside RunJpegDecode, so that a longjmp there never skips the vector's
    // destructor.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    if (!RunJpegDecode(bytes.data(), bytes.size(), rgb.data(), &width, &height)) return std::nullopt;
    Bitmap out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t k = (static_cast<std::size_t>(y) * width + x) * 3;
            out.At(x, y) = {rgb[k], rgb[k + 1], rgb[k + 2], 255};
        }
    }
    return out;
}

// An empty file gives an empty vector, distinct from the empty optional of one that cannot be
// opened.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::vector<std::uint8_t>> ReadShippedFile(const std::string& path) {
    auto bytes = ReadFileBytes(path);
    // The name test sees the file name without its directories; the bytes are then changed in
    // place, keeping their count.
    if (bytes && Kiv::ResourceScrambling::IsScrambledName(std::filesystem::path(path).filename().string()))
        Kiv::ResourceScrambling::Unscramble(bytes->data(), bytes->size());
    return bytes;
}

std::optional<Bitmap> ReadShippedPicture(const std::string& path) {
    const auto bytes = ReadShippedFile(path);
    if (!bytes) return std::nullopt;
    // The match is case-sensitive: names ending in ".JPG" or ".jpeg" go to the PNG decoder.
    return path.ends_with(".jpg") ? DecodeJpeg(*bytes) : DecodePng(*bytes);
}

// Replaces an existing file's contents. If the file cannot be opened, the write does nothing and
// the result is false.
bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace Tintwell::Art
