#include "KIV_GameState.h"

#include "KIV_MathBase.h"

namespace Tintwell {

GameState::GameState(Kiv::FixedArray2<int>* board, Kiv::FixedArray2<bool>* sources, int colorCount,
                     Kiv::Array<UndoRecord*>* history, int redoPos, double elapsed)
    : board(board),
      sources(sources),
      colorCount(colorCount),
      history(history),
      redoPos(redoPos),
      elapsed(elapsed) {
    KIV_ASSERT(board != nullptr && sources != nullptr && history != nullptr);
    width = board->GetWidth();
    height = board->GetHeight();
}

bool GameState::IsCompleted(Puzzle*) const {
    return IsOneColor(board, colorCount);
}

bool GameState::IsOneColor(Kiv::FixedArray2<int>* board, int colorCount) {
    int colors = 0;
    for (int y = 0; y < board->GetHeight(); y++) {
        for (int x = 0; x < board->GetWidth(); x++) {
            int code = board->GetAt(x, y);
            if (code >= 0 && code < colorCount) colors |= 1 << code;
        }
    }
    return Kiv::MathBase::GetBitCount(colors) == 1;
}

}  // namespace Tintwell
