/*
 * Keeps a snapshot of a level in play, writes it to a storage node and rebuilds it from there.
 * Save and Load mirror each other: plain numbers first, then board and source region as text
 * through CellText, then the step history as numbered child nodes. Load checks each value before
 * it is used to size or parse the next one and gives up at the first bad one, so a caller gets a
 * whole position or null. The storage keys are shared statics that _KivInitClass must fill before
 * either method runs. The winning test stands apart and works on any board.
 */
#include "KIV_GameState.h"

#include <cmath>

#include "KIV_CellText.h"
#include "KIV_Integer.h"
#include "KIV_Library.h"
#include "KIV_MathBase.h"
#include "KIV_Puzzle.h"
#include "KIV_StorageKeys.h"

namespace Tintwell {

KIV_REGISTER_CLASS(GameState, Kiv::KIV_INIT_LEVEL_STRING_TABLE);

// Assigned in _KivInitClass; Save and Load must not run before that.
Kiv::Ptr<Kiv::Str> GameState::CFG_BOARD;
Kiv::Ptr<Kiv::Str> GameState::CFG_SOURCES;
Kiv::Ptr<Kiv::Str> GameState::CFG_COLORCOUNT;
Kiv::Ptr<Kiv::Str> GameState::CFG_WIDTH;
Kiv::Ptr<Kiv::Str> GameState::CFG_HEIGHT;
Kiv::Ptr<Kiv::Str> GameState::CFG_HISTORY;
Kiv::Ptr<Kiv::Str> GameState::CFG_REDOPOS;
Kiv::Ptr<Kiv::Str> GameState::CFG_ELAPSED;

namespace {

// Both bounds are included.
bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// The records of the history node in index order, up to the first missing index; null when one of them
// does not load.
Kiv::Array<UndoRecord*>* LoadHistory(Kiv::Storage* node, int width, int height) {
    // A missing node counts as an empty history, not as an error; Load then accepts only a redoPos
    // of 0.
    Kiv::Ptr<Kiv::Array<UndoRecord*>> history = new Kiv::Array<UndoRecord*>();
    if (!node) return history;
    for (int i = 0;; i++) {
        Kiv::Ptr<Kiv::Storage> child = node->GetChildStorage(Kiv::Integer::Format(i));
        // The first gap ends the list: with nodes 0, 1 and 3, two records are loaded and node 3 is
        // ignored.
        if (!child) return history;
        Kiv::Ptr<UndoRecord> record = UndoRecord::Load(child, width, height);
        // One bad record rejects the whole history. Skipping it would shift the later records, and
        // redoPos would then count the wrong steps.
        if (!record) return nullptr;
        history->Add(record);
    }
}

}  // namespace

void GameState::_KivInitClass() {
    CFG_BOARD = Kiv::Str::Create(StorageKeys::BOARD);
    CFG_SOURCES = Kiv::Str::Create(StorageKeys::SOURCES);
    CFG_COLORCOUNT = Kiv::Str::Create(StorageKeys::COLOR_COUNT);
    CFG_WIDTH = Kiv::Str::Create(StorageKeys::WIDTH);
    CFG_HEIGHT = Kiv::Str::Create(StorageKeys::HEIGHT);
    CFG_HISTORY = Kiv::Str::Create(StorageKeys::HISTORY);
    CFG_REDOPOS = Kiv::Str::Create(StorageKeys::REDO_POS);
    CFG_ELAPSED = Kiv::Str::Create(StorageKeys::ELAPSED);
}

GameState::GameState(Kiv::FixedArray2<int>* board, Kiv::FixedArray2<bool>* sources, int colorCount,
                     Kiv::Array<UndoRecord*>* history, int redoPos, double elapsed)
    : board(board),
      sources(sources),
      colorCount(colorCount),
      history(history),
      redoPos(redoPos),
      elapsed(elapsed) {
    // Must hold before the size is taken from board below.
    KIV_ASSERT(board != nullptr && sources != nullptr && history != nullptr);
    width = board->GetWidth();
    height = board->GetHeight();
}

bool GameState::IsCompleted(Puzzle*) const {
    return IsOneColor(board, colorCount);
}

// Sets one bit per colour found and wins when exactly one bit is set. Cells with codes 0 and 2
// give binary 101, two bits, so false; only code 2 gives 100, so true; no oil gives 0, so false.
// The shift needs colorCount to stay within the bits of an int.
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

void GameState::Save(Kiv::Storage* storage) const {
    KIV_ASSERT(storage != nullptr);
    storage->SetInt(CFG_COLORCOUNT, colorCount);
    storage->SetInt(CFG_WIDTH, width);
    storage->SetInt(CFG_HEIGHT, height);
    storage->SetInt(CFG_REDOPOS, redoPos);
    storage->SetDouble(CFG_ELAPSED, elapsed);
    storage->SetStr(CFG_BOARD, CellText::FormatCells(board));
    storage->SetStr(CFG_SOURCES, CellText::FormatMask(sources));
    // The old records must go first. If five were stored and only three are written now, nodes 3
    // and 4 would remain, and LoadHistory, which stops at the first gap, would take them for part
    // of this history.
    storage->Remove(CFG_HISTORY);
    Kiv::Ptr<Kiv::Storage> node = storage->CreateChildStorage(CFG_HISTORY);
    for (int i = 0; i < history->GetCount(); i++) {
        Kiv::Ptr<Kiv::Storage> child = node->CreateChildStorage(Kiv::Integer::Format(i));
        history->GetAt(i)->Save(child);
    }
}

// An absent number is read as -1 and fails the same range check as a bad one, so the two cases
// need no separate handling.
GameState* GameState::Load(Kiv::Storage* storage) {
    if (!storage) return nullptr;
    int colorCount = storage->GetInt(CFG_COLORCOUNT, -1);
    if (!InRange(colorCount, Puzzle::MIN_COLORS, Puzzle::MAX_STORED_COLORS)) return nullptr;
    int width = storage->GetInt(CFG_WIDTH, -1);
    if (!InRange(width, Puzzle::MIN_SIZE, Puzzle::MAX_SIZE)) return nullptr;
    int height = storage->GetInt(CFG_HEIGHT, -1);
    if (!InRange(height, Puzzle::MIN_SIZE, Puzzle::MAX_SIZE)) return nullptr;
    double elapsed = storage->GetDouble(CFG_ELAPSED, -1.0);
    // The finite test is needed for NaN, which compares false with everything and would slip
    // through both range checks.
    if (!std::isfinite(elapsed) || elapsed < 0.0 || elapsed >= MAX_ELAPSED) return nullptr;

    Kiv::Ptr<Kiv::Str> boardText = storage->GetStr(CFG_BOARD, Kiv::Str::Empty);
    // Width, height and colour count are already checked here, so the text is parsed against sane
    // dimensions.
    Kiv::Ptr<Kiv::FixedArray2<int>> board = CellText::ParseCells(boardText, width, height, colorCount);
    if (!board) return nullptr;
    Kiv::Ptr<Kiv::Str> sourcesText = storage->GetStr(CFG_SOURCES, Kiv::Str::Empty);
    Kiv::Ptr<Kiv::FixedArray2<bool>> sources = CellText::ParseMask(sourcesText, width, height);
    if (!sources) return nullptr;

    Kiv::Ptr<Kiv::Storage> historyNode = storage->GetChildStorage(CFG_HISTORY);
    Kiv::Ptr<Kiv::Array<UndoRecord*>> history = LoadHistory(historyNode, width, height);
    if (!history) return nullptr;
    int redoPos = storage->GetInt(CFG_REDOPOS, -1);
    // The history count itself is allowed and means that every step is applied: three records
    // permit 0 to 3.
    if (!InRange(redoPos, 0, history->GetCount())) return nullptr;
    return new GameState(board, sources, colorCount, history, redoPos, elapsed);
}

}  // namespace Tintwell
