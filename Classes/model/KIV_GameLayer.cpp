/*
 * Keeps a board of colour codes with a flag grid marking the region that has grown from the source
 * cell, and mirrors both into sprite items when there is a window. A step floods the region,
 * repaints it, records the old region for undo, then either redraws or starts growing drops over
 * the repainted cells. The board takes its new colours at once; the tiles follow when the flow
 * ends. So whatever changes or replaces the region first finishes the running flow through
 * CancelAnimations. Initialize must run before steps, and it rebuilds state and items together.
 */
#include "KIV_GameLayer.h"

#include <algorithm>
#include <cmath>

#include "KIV_Solid.h"
#include "KIV_TileChooser.h"

namespace Tintwell {

namespace {

// Neighbour order of the flood and of the possible-steps scan: left, right, up, down.
constexpr int NEIGHBOUR_COUNT = 4;
// Read in pairs with NEIGHBOUR_DY: index 2 is (0, -1), the cell above, since y grows downwards.
constexpr int NEIGHBOUR_DX[NEIGHBOUR_COUNT] = {-1, 1, 0, 0};
constexpr int NEIGHBOUR_DY[NEIGHBOUR_COUNT] = {0, 0, -1, 1};

}  // namespace

// The empty history lets Undo and Redo answer false before the first Initialize instead of meeting
// a null array.
GameLayer::GameLayer()
    : history(new Kiv::Array<UndoRecord*>()), bkColor(Kiv::Color::RGB(255, 255, 255, 128)) {}

GameLayer::GameLayer(Kiv::Visual* owner)
    : Kiv::Layer(owner),
      history(new Kiv::Array<UndoRecord*>()),
      bkColor(Kiv::Color::RGB(255, 255, 255, 128)) {}

void GameLayer::Initialize(Puzzle* newPuzzle, GameState* state) {
    KIV_ASSERT(newPuzzle != nullptr);
    // Must come before the puzzle and sizes change: finishing a flow walks the old item grids with
    // the old width and height and redraws from the old board.
    CancelAnimations();
    puzzle = newPuzzle;
    width = puzzle->GetWidth();
    height = puzzle->GetHeight();
    colorCount = puzzle->GetColorCount();
    if (HasView()) RemoveAllLayers();
    board = new Kiv::FixedArray2<int>(width, height);
    sources = new Kiv::FixedArray2<bool>(width, height);
    history = new Kiv::Array<UndoRecord*>();
    redoPos = 0;
    elapsed = 0;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++)
            board->SetAt(x, y, puzzle->GetCell(x, y));
    }
    // The region starts as the source cell alone, even beside cells of its own colour.
    sources->SetAt(puzzle->GetSourceX(), puzzle->GetSourceY(), true);
    // Items depend on the level's own cells, not on the saved board, so they can be built before
    // the state is applied.
    if (HasView()) BuildItems();
    if (state) {
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                // Both grids are overwritten cell by cell, so the source flag set above gives way
                // to the saved region.
                board->SetAt(x, y, state->GetBoard()->GetAt(x, y));
                sources->SetAt(x, y, state->GetSources()->GetAt(x, y));
            }
        }
        // The records are shared with the state: a record never changes once made.
        Kiv::Array<UndoRecord*>* saved = state->GetHistory();
        if (saved->GetCount() > 0) history->AddRange(saved, 0, saved->GetCount());
        redoPos = state->GetRedoPos();
        elapsed = state->GetElapsedTime();
    }
    // Runs after the state is in place, so tiles are chosen once, from the final board.
    UpdateCellLayers();
    // A saved position that is already won starts as completed, without a call to the site.
    completed = CheckIfGameIsCompleted();
}

void GameLayer::SetSite(GameLayerSite* newSite) {
    KIV_ASSERT(newSite != nullptr);
    site = new Kiv::BlindRef<GameLayerSite>(newSite);
}

// The winning test runs after the step, and the completed flag keeps the site from being told
// again while it stays set. With animate, the listener is called while the drops are still
// growing.
int GameLayer::MakeStep(int color, bool animate) {
    int total = MakeStepInternal(color, true, animate);
    if (completed || !CheckIfGameIsCompleted()) return total;
    // Set before the listener runs, so a listener that asks IsCompleted gets true.
    completed = true;
    if (site) {
        Kiv::Ptr<GameLayerSite> listener = site->GetObject();
        listener->OnGameCompleted();
    }
    return total;
}

// Shared by MakeStep and Redo. The flood runs before the repaint, because it finds new cells by
// the colour they already hold; the region's own colour plays no part in it.
int GameLayer::MakeStepInternal(int color, bool record, bool animate) {
    KIV_ASSERT(color >= 0 && color < colorCount);
    CancelAnimations();
    // A copy, since Flood grows sources in place. It serves as the undo record's region and as the
    // mask of the flow.
    Kiv::Ptr<Kiv::FixedArray2<bool>> before = sources->Copy();
    // Every region cell holds the region colour, and the source cell is always one of them.
    int colorOld = board->GetAt(puzzle->GetSourceX(), puzzle->GetSourceY());
    int total = Flood(sources, color);
    // Nothing was absorbed, so board, region and history are untouched, and undone steps can still
    // be redone.
    if (total == 0) return 0;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (sources->GetAt(x, y)) board->SetAt(x, y, color);
        }
    }
    // Redo passes false, which keeps the undone records that lie ahead. With 5 records and redoPos
    // 3, a recorded step removes records 3 and 4 and adds its own, leaving 4 records and redoPos
    // 4.
    if (record) {
        // A new step discards the undone steps after it.
        if (redoPos < history->GetCount()) history->RemoveRange(redoPos, history->GetCount() - redoPos);
        history->Add(new UndoRecord(colorOld, color, before));
        redoPos = history->GetCount();
    }
    // The cells that change colour are those of the old region.
    if (animate) {
        PrepareChangedCells(before, color);
    } else {
        UpdateCellLayers();
    }
    return total;
}

// Scans the board until a pass adds nothing. Spread to the right or down can run on within one
// pass, while spread to the left or up needs a pass for each cell. With the region at x = 2 and
// matching cells at 1 and 0, pass one adds 1, pass two adds 0, pass three ends the loop and the
// result is 2.
int GameLayer::Flood(Kiv::FixedArray2<bool>* region, int color) const {
    int total = 0;
    int added;
    do {
        added = 0;
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                if (!region->GetAt(x, y)) continue;
                for (int n = 0; n < NEIGHBOUR_COUNT; n++) {
                    int nx = x + NEIGHBOUR_DX[n];
                    int ny = y + NEIGHBOUR_DY[n];
                    // GetCell must be tested first: it gives -1 off the board, which matches no
                    // colour from 0 up, so region is not read out of bounds. Callers therefore
                    // must not pass -1 as the colour.
                    if (GetCell(nx, ny) != color || region->GetAt(nx, ny)) continue;
                    // Joins at once, so it spreads further when this pass reaches it.
                    region->SetAt(nx, ny, true);
                    added++;
                }
            }
        }
        total += added;
    } while (added > 0);
    return total;
}

bool GameLayer::Undo(bool animate) {
    CancelAnimations();
    if (redoPos <= 0) return false;
    redoPos--;
    // redoPos is the number of applied steps, so after the decrement it is the index of the step
    // being taken back. The record stays in the history for Redo.
    UndoRecord* r = history->GetAt(redoPos);
    Kiv::FixedArray2<bool>* restored = r->GetSources();
    // The absorbed cells already held the chosen colour, so repainting the old region restores the board.
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (restored->GetAt(x, y)) board->SetAt(x, y, r->GetColorOld());
        }
    }
    // Copied because later floods grow sources in place, which would otherwise change the record.
    sources = restored->Copy();
    if (animate) {
        // The mask is the live region itself. That works because a step, undo or redo ends the
        // flow before it touches the region.
        PrepareChangedCells(sources, r->GetColorOld());
    } else {
        UpdateCellLayers();
    }
    return true;
}

bool GameLayer::Redo(bool animate) {
    CancelAnimations();
    if (redoPos >= history->GetCount()) return false;
    UndoRecord* r = history->GetAt(redoPos);
    redoPos++;
    // Replays the flood from the recorded colour alone; the board and region are the same as when
    // the step was first made, so it absorbs the same cells.
    MakeStepInternal(r->GetColorNew(), false, animate);
    return true;
}

int GameLayer::GetPossibleStepsMask() const {
    int mask = 0;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (!sources->GetAt(x, y)) continue;
            int regionColor = board->GetAt(x, y);
            for (int n = 0; n < NEIGHBOUR_COUNT; n++) {
                int c = GetCell(x + NEIGHBOUR_DX[n], y + NEIGHBOUR_DY[n]);
                // The range test drops off-board cells (-1) and codes that are no colour, and
                // keeps the shift valid. Neighbours inside the region share its colour and drop
                // out too. Bordering colours 0 and 3 give 1 | 8 = 9.
                if (c != regionColor && c >= 0 && c < colorCount) mask |= 1 << c;
            }
        }
    }
    return mask;
}

bool GameLayer::CanMakeStepFromBoard(int x, int y) const {
    KIV_ASSERT(IsOnBoard(x, y));
    if (sources->GetAt(x, y)) return false;
    int c = board->GetAt(x, y);
    if (c < 0 || c >= colorCount) return false;
    // Tries the step on a copy, so the real region stays as it is. The flood may grow elsewhere
    // without reaching (x, y), hence the second test on the cell itself.
    Kiv::Ptr<Kiv::FixedArray2<bool>> grown = sources->Copy();
    return Flood(grown, c) > 0 && grown->GetAt(x, y);
}

bool GameLayer::IsAllBoardFilled() const {
    return board && GameState::IsOneColor(board, colorCount);
}

// Compares cell codes only; the region, the history and the elapsed time have no say.
bool GameLayer::IsInitialState() const {
    if (!puzzle) return false;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (board->GetAt(x, y) != puzzle->GetCell(x, y)) return false;
        }
    }
    return true;
}

GameState* GameLayer::GetState() {
    KIV_ASSERT(puzzle);
    CancelAnimations();
    Kiv::Ptr<Kiv::Array<UndoRecord*>> copies = new Kiv::Array<UndoRecord*>();
    // Undone records are copied as well, so together with redoPos a restored game can still redo
    // them.
    for (int i = 0; i < history->GetCount(); i++)
        copies->Add(history->GetAt(i)->Copy());
    return new GameState(board->Copy(), sources->Copy(), colorCount, copies, redoPos, elapsed);
}

int GameLayer::GetCell(int x, int y) const {
    return IsOnBoard(x, y) ? board->GetAt(x, y) : -1;
}

void GameLayer::SetCell(int x, int y, int code) {
    KIV_ASSERT(IsOnBoard(x, y));
    board->SetAt(x, y, code);
}

bool GameLayer::IsSource(int x, int y) const {
    KIV_ASSERT(IsOnBoard(x, y));
    return sources->GetAt(x, y);
}

void GameLayer::OnTimer(double dt) {
    // Only the clock stops at a win; the flow goes on, so the winning step's drops finish growing.
    if (!completed) elapsed += dt;
    ProcessChangedCells(dt);
}

bool GameLayer::IsActive() {
    // Without a window the base class is not asked.
    return !HasView() || Kiv::Layer::IsActive();
}

// --- Building the items ---

void GameLayer::BuildItems() {
    BuildBackgroundStrips();
    cellsSheet = AddSheet(cellsImage, CELL_TILES_ACROSS, CELL_TILES_DOWN, CELL_TILE_GAP, Z_CELLS);
    blicksSheet = AddSheet(blicksImage, BLICK_TILES_ACROSS, 1, 0, Z_BLICKS);
    blicksSmallSheet = AddSheet(blicksSmallImage, BLICK_TILES_ACROSS, 1, 0, Z_BLICKS);
    // The highlight grids start empty; ShowSlot makes their items when a tile is first needed.
    // Quarter and flow items are made for each cell below.
    for (int q = 0; q < TileChooser::QUARTER_COUNT; ++q) {
        quarterItems[q] = new ItemGrid(width, height);
        blickItems[q] = new ItemGrid(width, height);
        blickSmallItems[q] = new ItemGrid(width, height);
    }
    flowItems = new ItemGrid(width, height);
    symbolItems = new ItemGrid(width, height);
    symbolsSheet = symbolsImage ? AddSheet(symbolsImage, SYMBOL_TILES_ACROSS, 1, 0, Z_SYMBOLS) : nullptr;
    if (symbolsSheet) symbolsSheet->SetVisibleFlag(symbolsVisible);
    // Holes are no cells: they get no items at all.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (puzzle->GetCell(x, y) == Puzzle::CELL_HOLE) continue;
            for (int q = 0; q < TileChooser::QUARTER_COUNT; ++q)
                quarterItems[q]->SetAt(x, y, AddItem(cellsSheet, Z_QUARTER));
            Kiv::SpriteSheetItem* flow = AddItem(cellsSheet, Z_FLOW);
            flow->SetVisibleFlag(false);
            // A flow item also marks the cell as having items: the drawing and layout loops test
            // this grid to skip holes.
            flowItems->SetAt(x, y, flow);
            if (symbolsSheet) symbolItems->SetAt(x, y, AddItem(symbolsSheet, 0));
        }
    }
    sourceMarker = Kiv::Sprite::Create(this, sourceCellImage);
    sourceMarker->SetVisibleFlag(sourceCellVisible);
    AddLayer(sourceMarker, Z_SOURCE_MARKER);
    changedMask = nullptr;
    flowProgress = -1;
}

// In the first and the last row each run of cells is a strip; every row between gets one strip from its
// first to its last cell, over any holes between, or across the full width when it holds only holes.
void GameLayer::BuildBackgroundStrips() {
    strips = new Kiv::Array<Kiv::Layer*>();
    stripRects = new Kiv::Array<Kiv::IntegerRect*>();
    auto isCell = [this](int x, int y) { return puzzle->GetCell(x, y) != Puzzle::CELL_HOLE; };
    for (int y = 0; y < height; ++y) {
        if (y == 0 || y == height - 1) {
            // No increment here, as each branch moves x itself. Cells at 1, 2 and 4 give the
            // strips (1, width 2) and (4, width 1); a row of holes gives none.
            for (int x = 0; x < width;) {
                if (!isCell(x, y)) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < width && isCell(x, y))
                    ++x;
                stripRects->Add(Kiv::Ptr<Kiv::IntegerRect>(new Kiv::IntegerRect(start, y, x - start, 1)));
            }
            continue;
        }
        int first = 0;
        while (first < width && !isCell(first, y))
            ++first;
        int last = width - 1;
        while (last > first && !isCell(last, y))
            --last;
        // No cell was found. With width 5, first is 5 and last is still 4, so both are reset to
        // span 0 to 4.
        if (first == width) {
            first = 0;
            last = width - 1;
        }
        // Rectangles are in cell units; UpdateLayout multiplies them by the cell size.
        stripRects->Add(Kiv::Ptr<Kiv::IntegerRect>(new Kiv::IntegerRect(first, y, last - first + 1, 1)));
    }
    // Strip i belongs to rectangle i, and UpdateLayout pairs them by this index.
    for (int i = 0; i < stripRects->GetCount(); ++i) {
        Kiv::Ptr<Kiv::Solid> strip = Kiv::Solid::Create(this, bkColor);
        AddLayer(strip, Z_STRIPS);
        strips->Add(strip);
    }
}

Kiv::SpriteSheet* GameLayer::AddSheet(Kiv::Image* image, int across, int down, int gap, int z) {
    Kiv::Ptr<Kiv::SpriteSheet> sheet = new Kiv::SpriteSheet(this);
    sheet->SetTileDimension(across, down, gap);
    sheet->SetImage(image);
    AddLayer(sheet, z);
    return sheet;
}

Kiv::SpriteSheetItem* GameLayer::AddItem(Kiv::SpriteSheet* sheet, int z) {
    Kiv::Ptr<Kiv::SpriteSheetItem> item = new Kiv::SpriteSheetItem(this);
    // The item goes into the sheet, not into this layer, so z orders it only among that sheet's
    // items.
    sheet->AddLayer(item, z);
    return item;
}

// --- Looks ---

void GameLayer::SetBkColor(Kiv::Color* color) {
    KIV_ASSERT(color != nullptr);
    bkColor = color;
}

void GameLayer::SetSymbolsVisible(bool visible) {
    symbolsVisible = visible;
    // Switches the whole sheet and leaves each item's own flag, which ShowSymbol sets. The stored
    // flag is applied again when BuildItems makes a new sheet.
    if (symbolsSheet) symbolsSheet->SetVisibleFlag(visible);
}

void GameLayer::SetSourceCellVisible(bool visible) {
    sourceCellVisible = visible;
    if (sourceMarker) sourceMarker->SetVisibleFlag(visible);
}

Kiv::SpriteSheetItem* GameLayer::GetQuarterItem(int quarter, int x, int y) const {
    // The grids are null until BuildItems has run, so a board without a window answers null here.
    return quarterItems[quarter] ? quarterItems[quarter]->GetAt(x, y) : nullptr;
}

Kiv::SpriteSheetItem* GameLayer::GetFlowItem(int x, int y) const {
    return flowItems ? flowItems->GetAt(x, y) : nullptr;
}

Kiv::SpriteSheetItem* GameLayer::GetBlickItem(int slot, int x, int y) const {
    return blickItems[slot] ? blickItems[slot]->GetAt(x, y) : nullptr;
}

Kiv::SpriteSheetItem* GameLayer::GetSmallBlickItem(int slot, int x, int y) const {
    return blickSmallItems[slot] ? blickSmallItems[slot]->GetAt(x, y) : nullptr;
}

Kiv::SpriteSheetItem* GameLayer::GetSymbolItem(int x, int y) const {
    return symbolItems ? symbolItems->GetAt(x, y) : nullptr;
}

// --- Tile choice ---

// Cells are drawn where the level has items, whatever the board holds there now.
void GameLayer::UpdateCellLayers() {
    if (!HasView() || !flowItems) return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!flowItems->GetAt(x, y)) continue;
            if (IsDrawnColor(board->GetAt(x, y))) {
                ShowCellTiles(x, y);
            } else {
                HideCellTiles(x, y);
            }
        }
    }
    // Needed after the tile choice: ShowSlot may have made highlight items that have no bounds
    // yet.
    UpdateLayout();
}

// Expects a colour with a row in the cells image, which UpdateCellLayers checks first. The
// quarter's column comes from its shape and its row from the colour. Off-board neighbours read as
// -1 and so differ from any drawn colour.
void GameLayer::ShowCellTiles(int x, int y) {
    const int color = board->GetAt(x, y);
    auto cellAt = [this](int cx, int cy) { return GetCell(cx, cy); };
    const TileChooser::CellTiles tiles = TileChooser::Choose(TileChooser::SameNeighbours(x, y, cellAt));
    for (int q = 0; q < TileChooser::QUARTER_COUNT; ++q) {
        Kiv::SpriteSheetItem* quarter = quarterItems[q]->GetAt(x, y);
        quarter->SetTilePosition(tiles.quarter[q], color);
        quarter->SetVisibleFlag(true);
        ShowSlot(blicksSheet, blickItems[q], x, y, tiles.blick[q]);
        ShowSlot(blicksSmallSheet, blickSmallItems[q], x, y, tiles.smallBlick[q]);
    }
    ShowSymbol(x, y, color);
}

// A colour outside the image's row shows no symbol.
void GameLayer::ShowSymbol(int x, int y, int color) {
    Kiv::SpriteSheetItem* symbol = GetSymbolItem(x, y);
    if (!symbol) return;
    const bool drawn = color >= 0 && color < SYMBOL_TILES_ACROSS;
    if (drawn) symbol->SetTilePosition(color, 0);
    symbol->SetVisibleFlag(drawn);
}

void GameLayer::HideCellTiles(int x, int y) {
    for (int q = 0; q < TileChooser::QUARTER_COUNT; ++q) {
        quarterItems[q]->GetAt(x, y)->SetVisibleFlag(false);
        ShowSlot(blicksSheet, blickItems[q], x, y, TileChooser::NO_TILE);
        ShowSlot(blicksSmallSheet, blickSmallItems[q], x, y, TileChooser::NO_TILE);
    }
    ShowSymbol(x, y, -1);
}

void GameLayer::ShowSlot(Kiv::SpriteSheet* sheet, ItemGrid* slots, int x, int y, int tile) {
    Kiv::SpriteSheetItem* item = slots->GetAt(x, y);
    if (tile == TileChooser::NO_TILE) {
        // Hidden rather than removed, so the slot's item is reused when a tile is needed again.
        if (item) item->SetVisibleFlag(false);
        return;
    }
    if (!item) {
        item = AddItem(sheet, 0);
        slots->SetAt(x, y, item);
    }
    item->SetTilePosition(tile, 0);
    item->SetVisibleFlag(true);
}

// --- Layout ---

void GameLayer::SetOptimalSize(double maxWidth, double maxHeight, Puzzle* level) {
    KIV_ASSERT(level != nullptr);
    int n = std::min(static_cast<int>(maxWidth / level->GetWidth()),
                     static_cast<int>(maxHeight / level->GetHeight()));
    // Rounds down to an even size so that half a cell, the side of a quarter, is a whole number. A
    // 10 × 8 level in 405 × 300 gives min(40, 37) = 37, then 36, so the layer becomes 360 × 288.
    // Negative space ends as 0.
    n = std::max(0, n - n % 2);
    SetSize(n * level->GetWidth(), n * level->GetHeight());
}

void GameLayer::OnSize() {
    CancelAnimations();
    // Finishing a flow lays out by itself, but only if one was running; this call covers the other
    // case.
    UpdateLayout();
}

void GameLayer::UpdateLayout() {
    // The puzzle test covers a resize before the first Initialize, when there are no strips or
    // items to place.
    if (!HasView() || !puzzle) return;
    // The Layer:: prefix matters: plain GetWidth and GetHeight in this class return columns and
    // rows. The smaller ratio keeps cells square and the whole board inside the layer.
    const double c = std::min(Layer::GetWidth() / width, Layer::GetHeight() / height);
    const double h = c / 2;
    cellSize = c;
    for (int i = 0; i < strips->GetCount(); ++i) {
        Kiv::IntegerRect* r = stripRects->GetAt(i);
        strips->GetAt(i)->SetBounds(r->GetX() * c, r->GetY() * c, r->GetWidth() * c, r->GetHeight() * c);
    }
    const double markerWidth = 0.5 * c;
    const double markerHeight = sourceMarker->GetOptimalHeight(markerWidth);
    // Centred on the source cell. For source column 2 and a cell size of 40, the marker is 20 wide
    // and its left edge is 2.5 * 40 - 10 = 90.
    sourceMarker->SetBounds((puzzle->GetSourceX() + 0.5) * c - markerWidth / 2,
                            (puzzle->GetSourceY() + 0.5) * c - markerHeight / 2, markerWidth, markerHeight);
    FitSheet(cellsSheet, h);
    FitSheet(blicksSmallSheet, h);
    FitSheet(blicksSheet, c);
    if (symbolsSheet) FitSheet(symbolsSheet, SYMBOL_SIDE * c);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (flowItems->GetAt(x, y)) PlaceCell(x, y);
        }
    }
}

// The sheet fits its image to tiles of tile × tile and covers the layer; below a pixel it shows nothing.
void GameLayer::FitSheet(Kiv::SpriteSheet* sheet, double tile) {
    if (static_cast<int>(tile) < 1) {
        sheet->SetBounds(0, 0, 0, 0);
        sheet->SetContentSize(0, 0);
        return;
    }
    sheet->SetContentSize(tile, tile);
    sheet->SetBounds(0, 0, Layer::GetWidth(), Layer::GetHeight());
}

void GameLayer::PlaceCell(int x, int y) {
    const double c = cellSize;
    const double h = c / 2;
    const double left = x * c;
    const double top = y * c;
    // Quarters in the order top-left, top-right, bottom-left, bottom-right.
    const double quarterLeft[TileChooser::QUARTER_COUNT] = {left, left + h, left, left + h};
    const double quarterTop[TileChooser::QUARTER_COUNT] = {top, top, top + h, top + h};
    // The small highlights sit over the cell's corners, 0.6 of a cell each.
    static constexpr double SMALL_LEFT[TileChooser::QUARTER_COUNT] = {-0.075, 0.5, -0.1, 0.475};
    static constexpr double SMALL_TOP[TileChooser::QUARTER_COUNT] = {-0.075, -0.1, 0.475, 0.475};
    static constexpr double SMALL_SIDE = 0.6;
    for (int q = 0; q < TileChooser::QUARTER_COUNT; ++q) {
        quarterItems[q]->GetAt(x, y)->SetBounds(quarterLeft[q], quarterTop[q], h, h);
        if (Kiv::SpriteSheetItem* blick = blickItems[q]->GetAt(x, y)) blick->SetBounds(left, top, c, c);
        if (Kiv::SpriteSheetItem* small = blickSmallItems[q]->GetAt(x, y))
            small->SetBounds(left + SMALL_LEFT[q] * c, top + SMALL_TOP[q] * c, SMALL_SIDE * c,
                             SMALL_SIDE * c);
    }
    if (Kiv::SpriteSheetItem* symbol = GetSymbolItem(x, y)) {
        const double side = SYMBOL_SIDE * c;
        symbol->SetBounds(left + (c - side) / 2, top + (c - side) / 2, side, side);
    }
    // A layout during a flow keeps a growing drop at its current size; the other drops, which are
    // hidden, get the full cell.
    const double drop = changedMask && changedMask->GetAt(x, y) ? c * std::max(flowProgress, 0.0) : c;
    PlaceFlowItem(x, y, drop);
}

// A drop of side s grows from the cell's centre.
void GameLayer::PlaceFlowItem(int x, int y, double side) {
    const double c = cellSize;
    // At cell size 40 a side of 10 leaves a margin of 15 all round.
    flowItems->GetAt(x, y)->SetBounds(x * c + (c - side) / 2, y * c + (c - side) / 2, side, side);
}

// --- Flow animation ---

void GameLayer::PrepareChangedCells(Kiv::FixedArray2<bool>* mask, int color) {
    if (!HasView() || !flowItems) return;
    flowProgress = 0;
    // Set before the early return below, since a non-null mask is what makes the later calls
    // finish the flow and redraw the board.
    changedMask = mask;
    // Oil without a row in the cells image has no drop; the board is still redrawn at the end.
    if (!IsDrawnColor(color)) return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Kiv::SpriteSheetItem* flow = flowItems->GetAt(x, y);
            if (!flow || !mask->GetAt(x, y)) continue;
            flow->SetTilePosition(TileChooser::DROP_COLUMN, color);
            PlaceFlowItem(x, y, 0);
            flow->SetVisibleFlag(true);
            // The symbol sits where the new colour's drop grows, so it takes that colour at once.
            ShowSymbol(x, y, color);
        }
    }
}

void GameLayer::ProcessChangedCells(double dt) {
    if (!changedMask) return;
    // Tested before growing, so the full-size drops stay until the next call. At speed 4 and dt
    // 0.1 the progress goes 0.4, 0.8, 1.0, and the fourth call finishes.
    if (flowProgress >= 1) {
        FinishChangedCells();
        return;
    }
    flowProgress = std::min(1.0, flowProgress + dt * flowSpeed);
    const double side = cellSize * flowProgress;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (changedMask->GetAt(x, y) && flowItems->GetAt(x, y)) PlaceFlowItem(x, y, side);
        }
    }
}

void GameLayer::FinishChangedCells() {
    // Without a running flow this does nothing, so CancelAnimations costs no redraw when called at
    // the start of each step.
    if (!changedMask) return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Kiv::SpriteSheetItem* flow = flowItems->GetAt(x, y);
            if (flow && changedMask->GetAt(x, y)) flow->SetVisibleFlag(false);
        }
    }
    // Cleared before the redraw, so PlaceCell no longer treats these cells as growing and
    // IsFlowRunning is already false.
    changedMask = nullptr;
    UpdateCellLayers();
}

void GameLayer::CancelAnimations() {
    FinishChangedCells();
}

}  // namespace Tintwell
