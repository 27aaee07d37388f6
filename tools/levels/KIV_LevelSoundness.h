// The rules every shipped level obeys beyond what the pack format can hold: the generator keeps to them and
// the checker enforces them on the committed packs.
#pragma once

#include <string>

#include "KIV_FloodBoard.h"

namespace Tintwell {

struct LevelSoundness {
    // Empty when the board is sound: four to six colours, each of them present, the source cell holding oil,
    // every oil cell reachable from the source through oil, and not already won. Otherwise the first fault.
    static std::string Problem(const FloodBoard& board);
};

}  // namespace Tintwell
