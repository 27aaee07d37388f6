#include "KIV_IntegrityRecord.h"

#include <array>
#include <cstdio>

namespace Kiv {

namespace {

// The tag of a text entry and the record's key, each on its line.
std::string Prefix() {
    return std::string(">5\n") + IntegrityRecord::KEY + "\n";
}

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

}  // namespace

std::uint32_t IntegrityRecord::Crc32(const char* data, std::size_t size) {
    static constexpr std::array<std::uint32_t, 256> TABLE = CrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        c = TABLE[(c ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string IntegrityRecord::Seal(const std::string& body) {
    return Prefix() + Value(body.size(), Crc32(body.data(), body.size())) + "\n" + body;
}

// The value line is compared with the one Seal would write for this body, so a record matches only in
// exactly the form it was written.
IntegrityRecord::Verdict IntegrityRecord::Check(const std::string& bytes, std::size_t* bodyStart) {
    *bodyStart = 0;
    const std::string prefix = Prefix();
    if (bytes.compare(0, prefix.size(), prefix) != 0) return Verdict::Absent;
    const std::size_t valueStart = prefix.size();
    const std::size_t feed = bytes.find('\n', valueStart);
    if (feed == std::string::npos) return Verdict::Broken;
    const std::size_t start = feed + 1;
    const std::size_t length = bytes.size() - start;
    const std::string expected = Value(length, Crc32(bytes.data() + start, length));
    if (bytes.compare(valueStart, feed - valueStart, expected) != 0) return Verdict::Broken;
    *bodyStart = start;
    return Verdict::Whole;
}

}  // namespace Kiv
