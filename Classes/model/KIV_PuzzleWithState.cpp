/*
 * Stores a level and the position reached in it as two child nodes, and reads them back as a pair
 * only when they agree. Load takes the level first, then the position, and passes both to
 * FitsPuzzle, which compares sizes and colour counts before the helpers above it go through the
 * cells. A position that fails makes the whole load fail, while an absent one gives a level
 * without a state.
 */
#include "KIV_PuzzleWithState.h"

#include "KIV_Library.h"
#include "KIV_StorageKeys.h"

namespace Tintwell {

KIV_REGISTER_CLASS(PuzzleWithState, Kiv::KIV_INIT_LEVEL_STRING_TABLE);

Kiv::Ptr<Kiv::Str> PuzzleWithState::CFG_PUZZLE;
Kiv::Ptr<Kiv::Str> PuzzleWithState::CFG_STATE;

namespace {

bool IsHole(Puzzle* puzzle, int x, int y) {
    return puzzle->GetCell(x, y) == Puzzle::CELL_HOLE;
}

bool HolesMatch(Kiv::FixedArray2<int>* board, Puzzle* puzzle) {
    for (int y = 0; y < puzzle->GetHeight(); y++) {
        for (int x = 0; x < puzzle->GetWidth(); x++) {
            // Both directions count: a hole over a level cell fails, and so does a filled cell
            // over a level hole.
            if ((board->GetAt(x, y) == Puzzle::CELL_HOLE) != IsHole(puzzle, x, y)) return false;
        }
    }
    return true;
}

// The mask flags the source cell and no hole.
bool MaskFits(Kiv::FixedArray2<bool>* mask, Puzzle* puzzle) {
    if (!mask->GetAt(puzzle->GetSourceX(), puzzle->GetSourceY())) return false;
    for (int y = 0; y < puzzle->GetHeight(); y++) {
        for (int x = 0; x < puzzle->GetWidth(); x++) {
            if (mask->GetAt(x, y) && IsHole(puzzle, x, y)) return false;
        }
    }
    return true;
}

bool RegionHasOneCode(GameState* state, Puzzle* puzzle) {
    // The source cell's code is the reference: if it is 2, a flagged cell holding 3 fails, while
    // unflagged cells may hold anything.
    int code = state->GetBoard()->GetAt(puzzle->GetSourceX(), puzzle->GetSourceY());
    for (int y = 0; y < state->GetHeight(); y++) {
        for (int x = 0; x < state->GetWidth(); x++) {
            if (state->GetSources()->GetAt(x, y) && state->GetBoard()->GetAt(x, y) != code) return false;
        }
    }
    return true;
}

// A new colour the board can flood with, and an old one that Undo can write back: a colour or, for a
// region grown from an empty source cell, the empty code.
bool RecordFits(UndoRecord* record, Puzzle* puzzle) {
    int colors = puzzle->GetColorCount();
    if (record->GetColorNew() < 0 || record->GetColorNew() >= colors) return false;
    int old = record->GetColorOld();
    // With 5 colours, old codes 0 to 4 and 14 pass, but 5 and the hole code 15 do not.
    if ((old < 0 || old >= colors) && old != Puzzle::CELL_EMPTY) return false;
    return MaskFits(record->GetSources(), puzzle);
}

}  // namespace

void PuzzleWithState::_KivInitClass() {
    CFG_PUZZLE = Kiv::Str::Create(StorageKeys::PUZZLE);
    CFG_STATE = Kiv::Str::Create(StorageKeys::STATE);
}

PuzzleWithState::PuzzleWithState(Puzzle* puzzle, GameState* state) : puzzle(puzzle), state(state) {
    KIV_ASSERT(puzzle != nullptr);
}

void PuzzleWithState::Save(Kiv::Storage* storage) const {
    KIV_ASSERT(storage != nullptr);
    Kiv::Ptr<Kiv::Storage> puzzleNode = storage->CreateChildStorage(CFG_PUZZLE);
    puzzle->Save(puzzleNode);
    if (!state) {
        // Without this, a position left in the node by an earlier save would be loaded together
        // with this level.
        storage->Remove(CFG_STATE);
        return;
    }
    Kiv::Ptr<Kiv::Storage> stateNode = storage->CreateChildStorage(CFG_STATE);
    state->Save(stateNode);
}

PuzzleWithState* PuzzleWithState::Load(Kiv::Storage* storage) {
    if (!storage) return nullptr;
    Kiv::Ptr<Kiv::Storage> puzzleNode = storage->GetChildStorage(CFG_PUZZLE);
    Kiv::Ptr<Puzzle> puzzle = Puzzle::Load(puzzleNode);
    if (!puzzle) return nullptr;
    Kiv::Ptr<Kiv::Storage> stateNode = storage->GetChildStorage(CFG_STATE);
    // Tested before GameState::Load, because a null from there means a bad position and not an
    // unplayed level.
    if (!stateNode) return new PuzzleWithState(puzzle, nullptr);
    Kiv::Ptr<GameState> state = GameState::Load(stateNode);
    if (!state || !FitsPuzzle(state, puzzle)) return nullptr;
    return new PuzzleWithState(puzzle, state);
}

bool PuzzleWithState::FitsPuzzle(GameState* state, Puzzle* puzzle) {
    // Sizes must be compared first, since the checks below index the state's grids with the
    // level's width and height.
    if (state->GetWidth() != puzzle->GetWidth() || state->GetHeight() != puzzle->GetHeight()) return false;
    if (state->GetColorCount() != puzzle->GetColorCount()) return false;
    for (UndoRecord* record : *state->GetHistory()) {
        if (!RecordFits(record, puzzle)) return false;
    }
    if (!HolesMatch(state->GetBoard(), puzzle)) return false;
    if (!MaskFits(state->GetSources(), puzzle)) return false;
    return RegionHasOneCode(state, puzzle);
}

}  // namespace Tintwell
