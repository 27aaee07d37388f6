// Bit-level fixtures for the pack format tests: an independent packer that lays fields out least significant
// bit first, readers over packed bytes, and a writer whose bytes can be read back.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "KIV_BitStreamReader.h"
#include "KIV_BitStreamWriter.h"
#include "KIV_Puzzle.h"

namespace ModelTest {

using Bytes = std::vector<std::uint8_t>;

class BitPacker {
public:
    // The n lowest bits of value, bit 0 first.
    void Put(long long value, int n);
    int GetBitCount() const { return bits; }
    const Bytes& GetBytes() const { return bytes; }

private:
    Bytes bytes;
    int bits = 0;
};

Kiv::BitStreamReader* ReaderOn(const Bytes& bytes);
// Runs write on a writer over a fresh file and answers the file's bytes; ok receives write's answer.
Bytes WrittenBytes(const std::function<bool(Kiv::BitStreamWriter*)>& write, bool* ok);
void ExpectSameLevel(Tintwell::Puzzle* actual, Tintwell::Puzzle* expected);

}  // namespace ModelTest
