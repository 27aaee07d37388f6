#include "KIV_IntegrityRecord.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace Kiv {

namespace {

constexpr const char* TEXT_TAG = ">5";
constexpr const char* VALUE_WORD = "crc32 ";
constexpr std::size_t CHECKSUM_DIGITS = 8;

std::string Value(std::size_t length, std::uint32_t checksum) {
    char hex[CHECKSUM_DIGITS + 1];
    std::snprintf(hex, sizeof(hex), "%08x", static_cast<unsigned>(checksum));
    return VALUE_WORD + std::to_string(length) + " " + hex;
}

constexpr std::array<std::uint32_t, 256> CrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// The first three lines of bytes without their line feeds, and where the fourth begins; false when there
// are fewer (such a file cannot be a whole storage file either).
bool FirstLines(const std::string& bytes, std::string_view lines[3], std::size_t* after) {
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t feed = bytes.find('\n', start);
        if (feed == std::string::npos) return false;
        lines[i] = std::string_view(bytes).substr(start, feed - start);
        start = feed + 1;
    }
    *after = start;
    return true;
}

}  // namespace

std::uint32_t IntegrityRecord::Crc32(const char* data, std::size_t size) {
    static constexpr std::array<std::uint32_t, 256> TABLE = CrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        c = TABLE[(c ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string IntegrityRecord::Seal(const std::string& body) {
    return std::string(TEXT_TAG) + "\n" + KEY + "\n" + Value(body.size(), Crc32(body.data(), body.size())) +
           "\n" + body;
}

// A file is taken for sealed when its first entry has the record's key or the record's value form, so that
// no single flipped bit turns a record into an ordinary entry. It then matches only in exactly the form
// Seal writes for the bytes that follow.
IntegrityRecord::Verdict IntegrityRecord::Check(const std::string& bytes, std::size_t* bodyStart) {
    *bodyStart = 0;
    std::string_view lines[3];
    std::size_t after = 0;
    if (!FirstLines(bytes, lines, &after) || lines[0] != TEXT_TAG) return Verdict::Absent;
    if (lines[1] != KEY && !lines[2].starts_with(VALUE_WORD)) return Verdict::Absent;
    const std::size_t length = bytes.size() - after;
    if (lines[1] != KEY || lines[2] != Value(length, Crc32(bytes.data() + after, length)))
        return Verdict::Broken;
    *bodyStart = after;
    return Verdict::Whole;
}

}  // namespace Kiv
