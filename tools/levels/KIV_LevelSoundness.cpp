/*
 * Tests a board rule by rule and returns the text of the first one broken, so later tests run just
 * on boards that passed the earlier ones.
 */
#include "KIV_LevelSoundness.h"

#include "KIV_ComponentGraph.h"
#include "KIV_PackPlan.h"

namespace Tintwell {

std::string LevelSoundness::Problem(const FloodBoard& board) {
    if (board.colorCount < PackPlan::MIN_COLORS || board.colorCount > PackPlan::MAX_COLORS) {
        return "colour count " + std::to_string(board.colorCount) + " outside 4 ... 6";
    }
    int present = 0;
    for (int code : board.cells) {
        if (board.IsOil(code)) present |= 1 << code;
    }
    // Four colours need bits 0 to 3, mask 15; a missing colour clears a bit, and a code past the
    // colour count adds one.
    if (present != (1 << board.colorCount) - 1) return "a colour of the level does not occur";
    if (!board.IsOil(board.At(board.sourceX, board.sourceY))) return "the source cell holds no oil";
    if (ComponentGraph(board, FloodRule::Game).UnreachableColorMask() != 0) {
        return "oil that the source cannot reach";
    }
    if (board.IsWon()) return "already won at the start";
    return {};
}

}  // namespace Tintwell
