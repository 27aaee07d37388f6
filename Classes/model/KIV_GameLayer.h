// The board: the rules of play on one level (steps, flood, undo and redo, the winning test, time of play).
// The level tools replay solutions on it.
// Until the layer tree exists the board is a FrameworkObject; its drawing lives behind the three view hooks.
#pragma once

#include "KIV_Array.h"
#include "KIV_BlindRef.h"
#include "KIV_FixedArray.h"
#include "KIV_FrameworkObject.h"
#include "KIV_GameLayerSite.h"
#include "KIV_GameState.h"
#include "KIV_Puzzle.h"
#include "KIV_UndoRecord.h"

namespace Tintwell {

class GameLayer : public Kiv::FrameworkObject {
public:
    GameLayer();

    // --- Starting a level ---
    // Starts puzzle afresh (state null) or from a saved position of the same size; replaces all board state.
    void Initialize(Puzzle* puzzle, GameState* state);
    // The listener told of a win; must not be null.
    void SetSite(GameLayerSite* site);

    // --- Steps ---
    // A recorded step: the number of cells absorbed, 0 when colour borders the region nowhere. Tells the
    // site once, on the step that wins the board.
    int MakeStep(int color, bool animate);
    // The step itself, with or without a history record; colour must be one of the level's.
    int MakeStepInternal(int color, bool record, bool animate);
    // Takes back the last applied step; false when there is none.
    bool Undo(bool animate);
    // Re-applies the next undone step; false when there is none.
    bool Redo(bool animate);

    // --- Queries ---
    // Bit c set for every colour c that borders the source region and differs from the region colour.
    int GetPossibleStepsMask() const;
    // Whether choosing the colour of cell (x, y), which must lie on the board, would bring it into the
    // region.
    bool CanMakeStepFromBoard(int x, int y) const;
    // The winning test: all oil on the board has one colour.
    bool IsAllBoardFilled() const;
    bool CheckIfGameIsCompleted() const { return IsAllBoardFilled(); }
    bool IsCompleted() const { return completed; }
    // Every cell still equals the level's cell (false while no level is loaded).
    bool IsInitialState() const;
    // The step count.
    int GetSteps() const { return redoPos; }
    // A new snapshot for saving: copies of board and region, copies of the history records.
    GameState* GetState();
    Puzzle* GetPuzzle() const { return puzzle; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    int GetColorCount() const { return colorCount; }
    // The cell code; −1 outside the board.
    int GetCell(int x, int y) const;
    // Writes one cell code directly: no region change, no history, no redraw.
    void SetCell(int x, int y, int code);
    // Whether (x, y), which must lie on the board, belongs to the source region.
    bool IsSource(int x, int y) const;

    // --- Time ---
    double GetElapsedTime() const { return elapsed; }
    void SetElapsedTime(double seconds) { elapsed = seconds; }
    // Every frame: time runs until the board is won.
    virtual void OnTimer(double dt);

    // --- View hooks: the board's drawing supplies them; the rules only say when they run ---
    // Finishes any running flow animation at once.
    virtual void CancelAnimations() {}
    // Redraws every cell from the board at once.
    virtual void UpdateCellLayers() {}
    // Starts the flow animation of colour over the cells flagged in mask.
    virtual void PrepareChangedCells(Kiv::FixedArray2<bool>*, int) {}

    // Without a layer tree there is no inactive parent to follow.
    bool IsActive() override { return true; }

private:
    bool IsOnBoard(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    // Grows region by every cell of colour connected to it, in repeated row-by-row passes; the number added.
    int Flood(Kiv::FixedArray2<bool>* region, int color) const;

    Kiv::Ptr<Puzzle> puzzle;
    int width = 0;
    int height = 0;
    int colorCount = 0;
    Kiv::Ptr<Kiv::FixedArray2<int>> board;
    Kiv::Ptr<Kiv::FixedArray2<bool>> sources;
    Kiv::Ptr<Kiv::Array<UndoRecord*>> history;
    int redoPos = 0;
    double elapsed = 0;
    bool completed = false;
    Kiv::Ptr<Kiv::BlindRef<GameLayerSite>> site;
};

}  // namespace Tintwell
