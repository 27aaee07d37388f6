/*
 * Implements the byte-level side of the news files: the scrambling and check bytes of a download,
 * the separate scrambling of the local copy, and UTF-8 validation. Seal computes the checks over
 * the plain body and then scrambles it; Verify undoes this in reverse order. Both scramblings are
 * plain XOR by position, so the same function applies and removes them.
 */
#include "KIV_NewsFormat.h"

namespace Kiv {

namespace {

struct Utf8Lead {
    std::size_t length;     // bytes of the sequence; 0 for a byte that cannot start one
    std::uint32_t bits;     // the code point bits the lead byte carries
    std::uint32_t minimum;  // the smallest code point of that length: anything below is overlong
};

Utf8Lead ReadUtf8Lead(std::uint8_t b) {
    if (b < 0x80) return {1, b, 0};
    if ((b & 0xE0) == 0xC0) return {2, b & 0x1Fu, 0x80};
    if ((b & 0xF0) == 0xE0) return {3, b & 0x0Fu, 0x800};
    if ((b & 0xF8) == 0xF0) return {4, b & 0x07u, 0x10000};
    // Continuation bytes, 0x80 to 0xBF, end here too, as do 0xF8 and above.
    return {0, 0, 0};
}

}  // namespace

NewsFormat::Checks NewsFormat::ComputeChecks(const std::uint8_t* body, std::size_t size) {
    std::uint8_t x = XOR_SEED;
    std::uint16_t sum = SUM_SEED;
    for (std::size_t i = 0; i < size; ++i) {
        x = static_cast<std::uint8_t>(x ^ body[i]);
        sum = static_cast<std::uint16_t>(sum + body[i]);
    }
    // Folds the 16-bit sum, which wraps on overflow, into one byte: 0x1234 gives 0x12 ^ 0x34 =
    // 0x26.
    return {x, static_cast<std::uint8_t>((sum >> 8) ^ (sum & 0xFF))};
}

// Each body byte at file offset i is combined with key byte i mod 4 and with i mod 256.
void NewsFormat::ScrambleBody(std::uint8_t* data, std::size_t size, const std::uint8_t key[KEY_SIZE]) {
    for (std::size_t i = HEADER_SIZE; i < size; ++i)
        data[i] = static_cast<std::uint8_t>(data[i] ^ key[i % KEY_SIZE] ^ (i % 256));
}

bool NewsFormat::Verify(std::uint8_t* data, std::size_t size) {
    if (data == nullptr || size < static_cast<std::size_t>(HEADER_SIZE)) return false;
    // The key travels in the first four header bytes, which the scrambling leaves alone.
    const std::uint8_t key[KEY_SIZE] = {data[0], data[1], data[2], data[3]};
    // The body is changed even when the checks then fail.
    ScrambleBody(data, size, key);
    const Checks checks = ComputeChecks(data + HEADER_SIZE, size - HEADER_SIZE);
    return checks.xorCheck == data[XOR_CHECK_OFFSET] && checks.sumCheck == data[SUM_CHECK_OFFSET];
}

void NewsFormat::Seal(std::uint8_t* data, std::size_t size, const std::uint8_t key[KEY_SIZE]) {
    // Taken before scrambling, because Verify compares against the unscrambled body. The size must
    // cover at least the header.
    const Checks checks = ComputeChecks(data + HEADER_SIZE, size - HEADER_SIZE);
    for (int i = 0; i < KEY_SIZE; ++i)
        data[i] = key[i];
    data[XOR_CHECK_OFFSET] = checks.xorCheck;
    data[SUM_CHECK_OFFSET] = checks.sumCheck;
    ScrambleBody(data, size, key);
}

// Depends on the absolute position, so a file may be read in blocks of any size: a block at
// position 254 uses 254, 255, 0 and so on.
void NewsFormat::ScrambleLocal(std::uint8_t* data, std::size_t count, std::size_t position) {
    for (std::size_t i = 0; i < count; ++i)
        data[i] = static_cast<std::uint8_t>(data[i] ^ ((position + i) % 256) ^ LOCAL_FILE_KEY);
}

bool NewsFormat::IsValidUtf8(const std::uint8_t* text, std::size_t size) {
    std::size_t i = 0;
    while (i < size) {
        const Utf8Lead lead = ReadUtf8Lead(text[i]);
        // Keeps the continuation bytes read below inside the text.
        if (lead.length == 0 || size - i < lead.length) return false;
        std::uint32_t code = lead.bits;
        for (std::size_t k = 1; k < lead.length; ++k) {
            if ((text[i + k] & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: 0xC3 0xA9 gives 3, then 3 * 64 + 0x29 = 0xE9.
            code = (code << 6) | (text[i + k] & 0x3Fu);
        }
        // Rejects overlong forms such as 0xC0 0x80, which yields 0 where two bytes need at least
        // 0x80, along with surrogates and values beyond Unicode's range.
        if (code < lead.minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += lead.length;
    }
    return true;
}

}  // namespace Kiv
