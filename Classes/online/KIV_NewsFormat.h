// The news file format's shared constants and byte-level steps: the verification of a downloaded file and
// its inverse for the producer, the scrambling of the local news file, and the widths and tags of the bit
// layout. The downloader and the news producer (tools/news) both use this header, so they cannot drift.
//
// A file is a 6-byte header (a 4-byte key, an XOR check, a sum check) and the scrambled body. The body is a
// bit stream, least significant bit first: magic, id width W, subject application, news id, the two target
// lists, then (news files only) the messages, the links and the picture.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Kiv {

struct NewsFormat {
    static constexpr int HEADER_SIZE = 6;
    static constexpr int KEY_SIZE = 4;
    static constexpr int XOR_CHECK_OFFSET = 4;
    static constexpr int SUM_CHECK_OFFSET = 5;
    static constexpr std::uint8_t XOR_SEED = 0x6B;
    static constexpr std::uint16_t SUM_SEED = 0x2E59;
    static constexpr std::uint8_t LOCAL_FILE_KEY = 0xC3;

    // Bit layout.
    static constexpr int MAGIC = 227425;
    static constexpr int MAGIC_BITS = 18;
    static constexpr int ID_WIDTH_BITS = 4;
    static constexpr int MIN_ID_WIDTH = 2;
    static constexpr int NEWS_ID_BITS = 8;
    static constexpr int TAG_BITS = 5;
    static constexpr int COUNT_BITS = 8;
    static constexpr int LANGUAGE_BITS = 8;
    static constexpr int TEXT_LENGTH_BITS = 10;
    static constexpr int PICTURE_LENGTH_BITS = 20;
    static constexpr int TAG_TARGETS = 1;
    static constexpr int TAG_MORE_TARGETS = 2;
    static constexpr int TAG_MESSAGES = 3;
    static constexpr int TAG_LINKS = 4;
    static constexpr int TAG_PICTURE = 5;
    static constexpr int FALLBACK_LANGUAGE = 1;  // English: taken when the device's language has no text
    static constexpr int MAX_COUNT = (1 << COUNT_BITS) - 1;
    static constexpr int MAX_TEXT_BYTES = (1 << TEXT_LENGTH_BITS) - 1;
    static constexpr int MAX_PICTURE_BYTES = (1 << PICTURE_LENGTH_BITS) - 1;

    // Unscrambles the body of a downloaded file in place and answers whether both checks match. A file
    // shorter than the header is invalid.
    static bool Verify(std::uint8_t* data, std::size_t size);
    // The producer's inverse: data holds room for the header and the plain body; writes the key and the two
    // checks into the header and scrambles the body in place.
    static void Seal(std::uint8_t* data, std::size_t size, const std::uint8_t key[KEY_SIZE]);
    // The local news file's scrambling of count bytes at file position position; it is its own inverse.
    static void ScrambleLocal(std::uint8_t* data, std::size_t count, std::size_t position);
    // Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates, nothing
    // above U+10FFFF.
    static bool IsValidUtf8(const std::uint8_t* text, std::size_t size);

private:
    struct Checks {
        std::uint8_t xorCheck;
        std::uint8_t sumCheck;
    };
    static Checks ComputeChecks(const std::uint8_t* body, std::size_t size);
    static void ScrambleBody(std::uint8_t* data, std::size_t size, const std::uint8_t key[KEY_SIZE]);
};

}  // namespace Kiv
