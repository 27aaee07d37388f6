// The board: the rules of play on one level (steps, flood, undo and redo, the winning test, time of play)
// and, made for a window, the layer that draws it: oil cells merged into blobs from quarter tiles,
// highlights, the background strips, the S marker on the source cell and the drops of each step's flow. Made
// without a window it is the rules alone, which the level tools replay solutions on.
#pragma once

#include "KIV_Array.h"
#include "KIV_BlindRef.h"
#include "KIV_Color.h"
#include "KIV_FixedArray.h"
#include "KIV_GameLayerSite.h"
#include "KIV_GameState.h"
#include "KIV_Image.h"
#include "KIV_IntegerRect.h"
#include "KIV_Layer.h"
#include "KIV_Puzzle.h"
#include "KIV_Sprite.h"
#include "KIV_SpriteSheet.h"
#include "KIV_SpriteSheetItem.h"
#include "KIV_UndoRecord.h"

namespace Tintwell {

class GameLayer : public Kiv::Layer {
public:
    // The cells image: 18 tile columns (17 quarter shapes and the whole-cell drop), one row per colour.
    static constexpr int CELL_TILES_ACROSS = 18;
    static constexpr int CELL_TILES_DOWN = 6;
    static constexpr int CELL_TILE_GAP = 4;
    // The highlight images: 8 tiles in one row.
    static constexpr int BLICK_TILES_ACROSS = 8;
    // The colour symbols image: one shape per colour in one row, drawn at this fraction of a cell.
    static constexpr int SYMBOL_TILES_ACROSS = 6;
    static constexpr double SYMBOL_SIDE = 0.45;
    static constexpr double DEFAULT_FLOW_SPEED = 4.0;

    // Layer order, bottom to top; inside the cells sheet the drops cover the quarters.
    static constexpr int Z_STRIPS = 0;
    static constexpr int Z_CELLS = 2;
    static constexpr int Z_BLICKS = 3;
    static constexpr int Z_SYMBOLS = 3;
    static constexpr int Z_SOURCE_MARKER = 4;
    static constexpr int Z_QUARTER = 0;
    static constexpr int Z_FLOW = 1;

    // The rules alone, without a window: draws nothing and never joins a layer tree.
    GameLayer();
    // The board view, made for the owner's window; detached until added.
    explicit GameLayer(Kiv::Visual* owner);

    // --- Starting a level ---
    // Starts puzzle afresh (state null) or from a saved position of the same size; replaces all board state
    // and, in a view, rebuilds every item.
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
    // Steps in the history, applied or undone: Redo has a step while this exceeds the step count.
    int GetHistoryLength() const { return history ? history->GetCount() : 0; }
    // A new snapshot for saving: copies of board and region, copies of the history records.
    GameState* GetState();
    Puzzle* GetPuzzle() const { return puzzle; }
    // The board's columns and rows; they hide the layer's size, which Layer::GetWidth() and
    // Layer::GetHeight() answer.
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
    // Every frame: time runs until the board is won; then the flow animation moves on.
    virtual void OnTimer(double dt);

    // --- View hooks: the rules say when they run; without a window they do nothing ---
    // Finishes any running flow animation at once.
    virtual void CancelAnimations();
    // Chooses every item's tile from the board, then lays them out.
    virtual void UpdateCellLayers();
    // Starts the flow animation of colour over the cells flagged in mask.
    virtual void PrepareChangedCells(Kiv::FixedArray2<bool>* mask, int color);

    // --- Images and looks, kept for the next Initialize ---
    void SetCellsImage(Kiv::Image* image) { cellsImage = image; }
    void SetBlicksImage(Kiv::Image* image) { blicksImage = image; }
    void SetBlicksSmallImage(Kiv::Image* image) { blicksSmallImage = image; }
    void SetSourceCellImage(Kiv::Image* image) { sourceCellImage = image; }
    // Without a symbols image the board has no symbols to show.
    void SetSymbolsImage(Kiv::Image* image) { symbolsImage = image; }
    // Shows or hides each cell's colour symbol, at once.
    void SetSymbolsVisible(bool visible);
    bool IsSymbolsVisible() const { return symbolsVisible; }
    // The colour of the background strips; white at half transparency unless changed.
    void SetBkColor(Kiv::Color* color);
    void SetSourceCellVisible(bool visible);
    void SetSpeedAnimation(double progressPerSecond) { flowSpeed = progressPerSecond; }

    // --- Layout ---
    using Kiv::Layer::SetOptimalSize;
    // Sizes the layer to the board at the largest even whole cell size that fits width × height.
    void SetOptimalSize(double width, double height, Puzzle* puzzle);
    // Recomputes the cell size from the layer's size and places every item.
    void UpdateLayout();
    // The cell size of the last layout.
    double GetCellSize() const { return cellSize; }
    void OnSize() override;

    // --- Flow animation ---
    // Grows the drops by dt; once they are whole, the next call ends the animation.
    void ProcessChangedCells(double dt);
    // Hides the drops and draws the board's new colours.
    void FinishChangedCells();
    // 0 … 1 while drops grow, −1 after Initialize.
    double GetFlowProgress() const { return flowProgress; }
    bool IsFlowRunning() const { return changedMask != nullptr; }

    // --- Items, for looking at what is drawn (null for a hole, or a slot not made yet) ---
    Kiv::SpriteSheetItem* GetQuarterItem(int quarter, int x, int y) const;
    Kiv::SpriteSheetItem* GetFlowItem(int x, int y) const;
    Kiv::SpriteSheetItem* GetBlickItem(int slot, int x, int y) const;
    Kiv::SpriteSheetItem* GetSmallBlickItem(int slot, int x, int y) const;
    Kiv::SpriteSheetItem* GetSymbolItem(int x, int y) const;
    Kiv::Array<Kiv::IntegerRect*>* GetBackgroundStripRects() const { return stripRects; }
    Kiv::Array<Kiv::Layer*>* GetBackgroundStrips() const { return strips; }
    Kiv::Sprite* GetSourceMarker() const { return sourceMarker; }

    // A view follows its window; the rules alone are always active.
    bool IsActive() override;

private:
    using ItemGrid = Kiv::FixedArray2<Kiv::SpriteSheetItem*>;

    bool IsOnBoard(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    // Grows region by every cell of colour connected to it, in repeated row-by-row passes; the number added.
    int Flood(Kiv::FixedArray2<bool>* region, int color) const;

    // --- The view ---
    bool HasView() const { return GetPDLayer() != nullptr; }
    // Oil that the cells image has a row for.
    bool IsDrawnColor(int code) const { return code >= 0 && code < colorCount && code < CELL_TILES_DOWN; }
    void BuildItems();
    void BuildBackgroundStrips();
    Kiv::SpriteSheet* AddSheet(Kiv::Image* image, int across, int down, int gap, int z);
    Kiv::SpriteSheetItem* AddItem(Kiv::SpriteSheet* sheet, int z);
    void ShowCellTiles(int x, int y);
    void HideCellTiles(int x, int y);
    // Shows slot with tile, made on first use, or hides it (tile NO_TILE).
    void ShowSlot(Kiv::SpriteSheet* sheet, ItemGrid* slots, int x, int y, int tile);
    void ShowSymbol(int x, int y, int color);
    void PlaceCell(int x, int y);
    void PlaceFlowItem(int x, int y, double side);
    void FitSheet(Kiv::SpriteSheet* sheet, double tile);

    // --- Board state ---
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

    // --- Drawing state ---
    double cellSize = 0;
    Kiv::Ptr<Kiv::Image> cellsImage;
    Kiv::Ptr<Kiv::Image> blicksImage;
    Kiv::Ptr<Kiv::Image> blicksSmallImage;
    Kiv::Ptr<Kiv::Image> sourceCellImage;
    Kiv::Ptr<Kiv::Image> symbolsImage;
    bool symbolsVisible = false;
    Kiv::Ptr<Kiv::Color> bkColor;
    Kiv::Ptr<Kiv::SpriteSheet> cellsSheet;
    Kiv::Ptr<Kiv::SpriteSheet> blicksSheet;
    Kiv::Ptr<Kiv::SpriteSheet> blicksSmallSheet;
    Kiv::Ptr<Kiv::SpriteSheet> symbolsSheet;
    Kiv::Ptr<ItemGrid> symbolItems;
    // Per quarter (top-left, top-right, bottom-left, bottom-right) and per highlight slot 0 … 3.
    Kiv::Ptr<ItemGrid> quarterItems[4];
    Kiv::Ptr<ItemGrid> flowItems;
    Kiv::Ptr<ItemGrid> blickItems[4];
    Kiv::Ptr<ItemGrid> blickSmallItems[4];
    Kiv::Ptr<Kiv::Array<Kiv::Layer*>> strips;
    Kiv::Ptr<Kiv::Array<Kiv::IntegerRect*>> stripRects;
    Kiv::Ptr<Kiv::Sprite> sourceMarker;
    bool sourceCellVisible = true;
    Kiv::Ptr<Kiv::FixedArray2<bool>> changedMask;
    double flowProgress = -1;
    double flowSpeed = DEFAULT_FLOW_SPEED;
};

}  // namespace Tintwell
