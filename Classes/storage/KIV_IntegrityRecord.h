// The integrity record that lets a saved storage file prove it is whole: a text entry written before the
// tree, under the key "~integrity", holding "crc32 <length> <checksum>" of every byte after it. Readers
// that know nothing of it load it as one more text entry (its key sorts after every game key). A file cut
// anywhere, or with any bit flipped, no longer matches its record. The settings file is sealed this way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Kiv {

class IntegrityRecord {
public:
    static constexpr const char* KEY = "~integrity";

    enum class Verdict {
        Absent,  // the file does not begin with a record: a file written before records existed
        Whole,   // the record matches every byte after it
        Broken,  // a record that is malformed or does not match
    };

    // The record's lines followed by body.
    static std::string Seal(const std::string& body);
    // Whether bytes begin with a record and whether it matches; the body starts at *bodyStart (0 when
    // there is no record).
    static Verdict Check(const std::string& bytes, std::size_t* bodyStart);

    // CRC-32 (the polynomial of zlib and PNG) of size bytes.
    static std::uint32_t Crc32(const char* data, std::size_t size);
};

}  // namespace Kiv
