// The level pack file: the level count, the offset table and one record per level, bit-packed. A pack's
// levels are read through it straight from their offset; the level tool writes the shipped packs with it.
#pragma once

#include "KIV_Array.h"
#include "KIV_BitStreamReader.h"
#include "KIV_BitStreamWriter.h"
#include "KIV_Puzzle.h"

namespace Tintwell {

class PackFile {
public:
    PackFile() = delete;

    static constexpr int MIN_LEVELS = 1;
    static constexpr int MAX_LEVELS = 9999;

    // The level count stored at bit 0, or −1 when it lies outside 1 … 9999 or the stream fails.
    static int ReadCount(Kiv::BitStreamReader* reader);
    // Level index (0 … MAX_LEVELS − 1), found through its entry in the offset table; null when the entry or
    // the record is bad. Reads only that entry and that record. The caller checks index against the count.
    static Puzzle* LoadLevel(Kiv::BitStreamReader* reader, int index);
    // Writes a whole pack from bit 0 of writer: count, offset table, then the records in order without gaps.
    // False, with nothing written, when levels cannot form a pack (count or any record out of range, or a
    // pack too long for its offsets); false when the stream reports an error.
    static bool Write(Kiv::BitStreamWriter* writer, Kiv::Array<Puzzle*>* levels);
};

}  // namespace Tintwell
