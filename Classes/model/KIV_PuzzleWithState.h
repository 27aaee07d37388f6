// The saved game: a level with the position reached in it (none while the level has not been played).
// Config keeps the one that can be resumed.
#pragma once

#include "KIV_GameState.h"
#include "KIV_Puzzle.h"

namespace Tintwell {

class PuzzleWithState : public Kiv::Object {
public:
    static Kiv::Ptr<Kiv::Str> CFG_PUZZLE;
    static Kiv::Ptr<Kiv::Str> CFG_STATE;
    static void _KivInitClass();

    // A null puzzle is a programming error; state may be null.
    PuzzleWithState(Puzzle* puzzle, GameState* state);

    Puzzle* GetPuzzle() const { return puzzle; }
    GameState* GetState() const { return state; }

    void Save(Kiv::Storage* storage) const;
    // Null when storage is null, the level does not load, or a stored position does not load or does not
    // fit its level (see FitsPuzzle).
    static PuzzleWithState* Load(Kiv::Storage* storage);

    // Whether state is a position that play on puzzle can reach as far as the board relies on it: same
    // size and colours; holes exactly where the level has them; a source region (and each record's) that
    // holds the source cell and no hole, with one code in all its cells; record colours the board accepts.
    static bool FitsPuzzle(GameState* state, Puzzle* puzzle);

private:
    Kiv::Ptr<Puzzle> puzzle;
    Kiv::Ptr<GameState> state;
};

}  // namespace Tintwell
