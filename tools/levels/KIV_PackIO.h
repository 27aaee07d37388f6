// Level packs on disk for the level tool, through the runtime's own pack format code (PackFile, Puzzle and
// the bit streams), and the conversion between the runtime's Puzzle and the tool's FloodBoard.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "KIV_FloodBoard.h"
#include "KIV_Puzzle.h"

namespace Tintwell {

struct PackLevel {
    FloodBoard board;
    std::vector<int> solution;
    int difficulty = 0;
};

class PackIO {
public:
    // Writes the pack file at path; false, with a reason in error, when a level does not fit or writing
    // fails.
    static bool Write(const std::string& path, const std::vector<PackLevel>& levels, std::string* error);
    // Every level of the pack file in order, each found through its offset entry; nothing, with a reason in
    // error, when the file cannot be read or a record is invalid.
    static std::optional<std::vector<PackLevel>> Read(const std::string& path, std::string* error);

    // A new level (seed -1, as for every level of a pack file).
    static Puzzle* ToPuzzle(const PackLevel& level);
    static PackLevel FromPuzzle(const Puzzle* puzzle);
};

}  // namespace Tintwell
