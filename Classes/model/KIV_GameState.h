// The saved position of a level in play: board, source region, step history, step count and time of play.
// GameLayer makes it with GetState and takes it back in Initialize; the saved game stores it.
#pragma once

#include "KIV_Array.h"
#include "KIV_FixedArray.h"
#include "KIV_Object.h"
#include "KIV_Ptr.h"
#include "KIV_Storage.h"
#include "KIV_UndoRecord.h"

namespace Tintwell {

class Puzzle;

class GameState : public Kiv::Object {
public:
    // A stored time of play must lie below this many seconds, so that its whole seconds fit an int.
    static constexpr double MAX_ELAPSED = 2147483648.0;

    // Storage keys; colour count, width and height share their texts with Puzzle's.
    static Kiv::Ptr<Kiv::Str> CFG_BOARD;
    static Kiv::Ptr<Kiv::Str> CFG_SOURCES;
    static Kiv::Ptr<Kiv::Str> CFG_COLORCOUNT;
    static Kiv::Ptr<Kiv::Str> CFG_WIDTH;
    static Kiv::Ptr<Kiv::Str> CFG_HEIGHT;
    static Kiv::Ptr<Kiv::Str> CFG_HISTORY;
    static Kiv::Ptr<Kiv::Str> CFG_REDOPOS;
    static Kiv::Ptr<Kiv::Str> CFG_ELAPSED;
    static void _KivInitClass();

    // Takes shared ownership of board, sources and history; width and height come from board.
    GameState(Kiv::FixedArray2<int>* board, Kiv::FixedArray2<bool>* sources, int colorCount,
              Kiv::Array<UndoRecord*>* history, int redoPos, double elapsed);

    int GetColorCount() const { return colorCount; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    double GetElapsedTime() const { return elapsed; }
    Kiv::FixedArray2<int>* GetBoard() const { return board; }
    Kiv::FixedArray2<bool>* GetSources() const { return sources; }
    Kiv::Array<UndoRecord*>* GetHistory() const { return history; }
    // The step count: how many history records are applied.
    int GetRedoPos() const { return redoPos; }

    // True for a cell code that is oil.
    bool IsBall(int code) const { return code >= 0 && code < colorCount; }
    // The winning test applied to the saved board; the level is not consulted.
    bool IsCompleted(Puzzle* puzzle) const;
    // The winning test on any board: all its oil, wherever it lies, has one colour (empty cells and holes
    // do not count; a board without oil is not won).
    static bool IsOneColor(Kiv::FixedArray2<int>* board, int colorCount);

    // Storage form; the history goes into numbered child nodes "0", "1", ...
    void Save(Kiv::Storage* storage) const;
    // Null when storage is null or any value is missing or invalid. The position is not compared with its
    // level here (PuzzleWithState does that).
    static GameState* Load(Kiv::Storage* storage);

private:
    Kiv::Ptr<Kiv::FixedArray2<int>> board;
    Kiv::Ptr<Kiv::FixedArray2<bool>> sources;
    int colorCount;
    int width = 0;
    int height = 0;
    Kiv::Ptr<Kiv::Array<UndoRecord*>> history;
    int redoPos;
    double elapsed;
};

}  // namespace Tintwell
