// The board view on a real window: the tiles and highlights each cell shows for its neighbours, the strips
// behind the board, holes and empty cells, the layer's size and the places of its items, and the drops of a
// step's flow. Levels are small diagrams: 'A' + c is oil of colour c, '.' an empty cell, '#' a hole.
#include <array>
#include <cmath>

#include "BoardViewSupport.h"
#include "KIV_TileChooser.h"
#include "ModelTestSupport.h"

namespace ModelTest {
namespace {

using Tintwell::GameLayer;
using Tintwell::TileChooser;

constexpr int N = TileChooser::NO_TILE;
constexpr int S = TileChooser::SOLID_COLUMN;
constexpr int A = 0, B = 1, C = 2;

using Quad = std::array<int, TileChooser::QUARTER_COUNT>;

// The slot's tile, or N when the slot is not made or hidden.
int SlotTile(Kiv::SpriteSheetItem* item) {
    // A slot that was never made and one that is hidden both read as N, so a test that cares about
    // the difference has to look at the pointer itself.
    if (!item || !item->GetVisibleFlag()) return N;
    EXPECT_EQ(item->GetTileY(), 0);
    return item->GetTileX();
}

Quad Blicks(GameLayer* board, int x, int y) {
    Quad tiles;
    for (int s = 0; s < TileChooser::QUARTER_COUNT; ++s)
        tiles[s] = SlotTile(board->GetBlickItem(s, x, y));
    return tiles;
}

Quad SmallBlicks(GameLayer* board, int x, int y) {
    Quad tiles;
    for (int s = 0; s < TileChooser::QUARTER_COUNT; ++s)
        tiles[s] = SlotTile(board->GetSmallBlickItem(s, x, y));
    return tiles;
}

// The quarters' columns, each expected visible in the row of colour.
Quad Quarters(GameLayer* board, int x, int y, int color) {
    Quad columns;
    for (int q = 0; q < TileChooser::QUARTER_COUNT; ++q) {
        // The item is null for a hole, so callers must pass a cell that has items.
        Kiv::SpriteSheetItem* item = board->GetQuarterItem(q, x, y);
        EXPECT_TRUE(item->GetVisibleFlag());
        EXPECT_EQ(item->GetTileY(), color);
        columns[q] = item->GetTileX();
    }
    return columns;
}

bool QuartersHidden(GameLayer* board, int x, int y) {
    for (int q = 0; q < TileChooser::QUARTER_COUNT; ++q) {
        if (board->GetQuarterItem(q, x, y)->GetVisibleFlag()) return false;
    }
    return true;
}

// Every oil cell shows the quarters of its board colour, every other cell of the level shows none.
void ExpectDrawnFromBoard(GameLayer* board) {
    for (int y = 0; y < board->GetHeight(); ++y) {
        for (int x = 0; x < board->GetWidth(); ++x) {
            // A null flow item marks a hole of the level, which has no quarters to ask for either;
            // an empty cell does have items and goes on to the check below.
            if (!board->GetFlowItem(x, y)) continue;
            const int code = board->GetCell(x, y);
            if (code >= 0 && code < board->GetColorCount()) {
                Quarters(board, x, y, code);
            } else {
                EXPECT_TRUE(QuartersHidden(board, x, y)) << x << "," << y;
            }
        }
    }
}

struct Bounds {
    double left, top, width, height;
    // Within rounding.
    bool operator==(const Bounds& o) const {
        auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
        return near(left, o.left) && near(top, o.top) && near(width, o.width) && near(height, o.height);
    }
};

Bounds BoundsOf(Kiv::Layer* layer) {
    // The qualified calls bypass overrides and give the size in pixels; a GameLayer's own GetWidth
    // and GetHeight count cells.
    return {layer->GetLeft(), layer->GetTop(), layer->Kiv::Layer::GetWidth(), layer->Kiv::Layer::GetHeight()};
}

std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << "(" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << ")";
}

class BoardView : public BoardViewTest {
protected:
    void SetUp() override { Launch(640, 960); }

    // The level on a board of 32-pixel cells.
    GameLayer* Show(const Rows& rows, int colorCount, int sx = 0, int sy = 0) {
        Kiv::Ptr<Tintwell::Puzzle> level = MakePuzzle(rows, colorCount, sx, sy);
        GameLayer* board = AddBoard();
        board->SetSize(32.0 * level->GetWidth(), 32.0 * level->GetHeight());
        board->Initialize(level, nullptr);
        return board;
    }
};

struct TileCase {
    const char* why;
    Rows rows;
    int x, y;
    Quad quarters;
    Quad blicks;
    Quad smallBlicks;
};

// Quarters run top left, top right, bottom left, bottom right. Quarters with the same neighbours
// at their corner have the same column, so cases can be checked against each other: the left end
// of a run, {0, 5, 12, 14}, has the left quarters 0 and 12 of the isolated cell and the right
// quarters 5 and 14 of the run's middle.
const TileCase TILE_CASES[] = {
    {"an isolated cell: corner highlights at the top left and the bottom right only",
     {"BBB", "BAB", "BBB"},
     1,
     1,
     {0, 4, 12, 8},
     {0, N, N, 2},
     {N, N, N, N}},
    {"an isolated cell of another colour takes that colour's row",
     {"AAA", "ACA", "AAA"},
     1,
     1,
     {0, 4, 12, 8},
     {0, N, N, 2},
     {N, N, N, N}},
    {"inside a solid block: solid quarters, no highlights",
     {"AAA", "AAA", "AAA"},
     1,
     1,
     {S, S, S, S},
     {N, N, N, N},
     {N, N, N, N}},
    {"the middle of a horizontal run of three: streaks along the top and the bottom",
     {"BBBBB", "BAAAB", "BBBBB"},
     2,
     1,
     {6, 5, 13, 14},
     {4, N, 6, N},
     {N, N, N, N}},
    {"the left end of that run: corner highlights, no edge streak",
     {"BBBBB", "BAAAB", "BBBBB"},
     1,
     1,
     {0, 5, 12, 14},
     {0, N, 3, N},
     {N, N, N, N}},
    {"the right end of that run",
     {"BBBBB", "BAAAB", "BBBBB"},
     3,
     1,
     {6, 4, 13, 8},
     {N, 1, N, 2},
     {N, N, N, N}},
    {"the middle of a vertical run: streaks along the left and the right",
     {"BAB", "BAB", "BAB"},
     1,
     1,
     {1, 2, 10, 9},
     {7, 5, N, N},
     {N, N, N, N}},
    {"four sides the same, four diagonals not: four notches with small highlights",
     {"BAB", "AAA", "BAB"},
     1,
     1,
     {3, 7, 15, 11},
     {N, N, N, N},
     {2, 3, 1, 0}},
    {"the board's edge, empty cells and holes differ like other colours",
     {"AA.", "A#B", "..B"},
     0,
     0,
     {0, 5, 10, 11},
     {0, N, N, N},
     {N, N, N, 0}},
};

// The last case mixes several rules: the right and lower neighbours of (0, 0) match it, but the
// hole on the diagonal does not, so the bottom right quarter is notch 11 with small highlight 0,
// just as in the case with four notches.
TEST_F(BoardView, EachCellShowsTheTilesAndHighlightsOfItsNeighbours) {
    for (const TileCase& c : TILE_CASES) {
        SCOPED_TRACE(c.why);
        // The smart pointer keeps the board alive past RemoveLayer, which takes it off the window
        // before the next case adds its own.
        Kiv::Ptr<GameLayer> board = Show(c.rows, 3);
        const int color = board->GetCell(c.x, c.y);
        EXPECT_EQ(Quarters(board, c.x, c.y, color), c.quarters);
        EXPECT_EQ(Blicks(board, c.x, c.y), c.blicks);
        EXPECT_EQ(SmallBlicks(board, c.x, c.y), c.smallBlicks);
        GetWindow()->RemoveLayer(board);
    }
}

TEST_F(BoardView, HighlightSlotsAreMadeOnFirstUseAndOnlyHiddenWhenNoLongerNeeded) {
    // (0, 0) and (2, 0) are isolated A cells, which use highlight slots 0 and 3 only.
    GameLayer* board = Show({"ABA", "BBB", "ABA"}, 2);
    EXPECT_EQ(board->GetBlickItem(1, 2, 0), nullptr) << "an isolated cell never needs slot 1";
    Kiv::SpriteSheetItem* corner = board->GetBlickItem(3, 0, 0);
    ASSERT_NE(corner, nullptr);
    EXPECT_TRUE(corner->GetVisibleFlag());
    // Step B turns (0, 0) to B and joins it to the five B cells. Without a flow the cells are
    // redrawn within the call, so the tiles can be read at once.
    ASSERT_GT(board->MakeStep(B, false), 0);
    EXPECT_EQ(board->GetBlickItem(3, 0, 0), corner) << "the made slot stays";
    EXPECT_FALSE(corner->GetVisibleFlag()) << "(0, 0) joined the blob below and to its right";
    // Right, below and the diagonal between them are now B, so the bottom right quarter is solid,
    // where a differing diagonal would give notch 11.
    EXPECT_EQ(Quarters(board, 0, 0, B), (Quad{0, 5, 10, S}));
}

TEST_F(BoardView, HolesGetNoItemsEmptyCellsOnlyTheirStripAndStripsFollowTheRows) {
    const Rows rows = {
        "AB#BA",  // first row: one strip per run of cells
        "A.#.B",  // middle row: one strip over the hole
        "#####",  // a middle row of holes: one strip across the full width
        "#AB.#",  // a middle row from its first to its last cell
        "AB#AB",  // last row: one strip per run
    };
    GameLayer* board = Show(rows, 2);
    struct Strip {
        int x, y, width;
    };
    // Strips are compared by index, so their order counts: row by row, and left to right within a
    // row. The hole at (2, 1) is covered by the strip from 0 to 4, while the one at (2, 0) splits
    // its row into two strips of width 2.
    const Strip expected[] = {{0, 0, 2}, {3, 0, 2}, {0, 1, 5}, {0, 2, 5}, {1, 3, 3}, {0, 4, 2}, {3, 4, 2}};
    ASSERT_EQ(board->GetBackgroundStripRects()->GetCount(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        Kiv::IntegerRect* r = board->GetBackgroundStripRects()->GetAt(i);
        EXPECT_EQ(r->GetX(), expected[i].x);
        EXPECT_EQ(r->GetY(), expected[i].y);
        EXPECT_EQ(r->GetWidth(), expected[i].width);
        EXPECT_EQ(r->GetHeight(), 1);
        // Strip i belongs to rectangle i; the rectangle is in cells and the layer in pixels, so
        // {1, 3, 3} becomes 96 by 32 at (32, 96).
        Kiv::Layer* strip = board->GetBackgroundStrips()->GetAt(i);
        EXPECT_EQ(BoundsOf(strip),
                  (Bounds{32.0 * expected[i].x, 32.0 * expected[i].y, 32.0 * expected[i].width, 32}));
        EXPECT_TRUE(strip->GetColor()->Equals(Kiv::Ptr<Kiv::Color>(Kiv::Color::RGB(255, 255, 255, 128))));
    }
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            if (rows[y][x] != '#') continue;
            EXPECT_EQ(board->GetFlowItem(x, y), nullptr) << x << "," << y;
            EXPECT_EQ(board->GetQuarterItem(0, x, y), nullptr) << x << "," << y;
        }
    }
    // Unlike a hole, (1, 1) has items, and they are hidden; its highlights read as N whether or
    // not a slot was made.
    EXPECT_TRUE(QuartersHidden(board, 1, 1)) << "an empty cell";
    EXPECT_EQ(Blicks(board, 1, 1), (Quad{N, N, N, N}));
    EXPECT_EQ(SmallBlicks(board, 1, 1), (Quad{N, N, N, N}));
    EXPECT_FALSE(board->GetFlowItem(1, 1)->GetVisibleFlag());
}

TEST_F(BoardView, TheBackgroundColourIsTakenByTheNextLevel) {
    GameLayer* board = Show({"AB", "BA"}, 2);
    Kiv::Ptr<Kiv::Color> green = Kiv::Color::RGB(0, 255, 0, 64);
    board->SetBkColor(green);
    // The strips take the colour when a level is set up, so the same level is started again, with
    // a null state for a fresh position.
    board->Initialize(board->GetPuzzle(), nullptr);
    EXPECT_TRUE(board->GetBackgroundStrips()->GetAt(0)->GetColor()->Equals(green));
}

TEST_F(BoardView, SetOptimalSizeTakesTheLargestEvenWholeCellThatFits) {
    struct Case {
        double width, height;
        int columns, rows;
        double side;  // of a cell
    } cases[] = {
        {330, 500, 10, 10, 32},  // 33 rounded down to 32
        {500, 330, 10, 10, 32},  // the smaller direction decides
        {100, 1000, 6, 6, 16},   // 16.7 truncated, already even
        {200, 130, 5, 7, 18},    // 40 across, 18.57 down truncated to 18
        {11, 100, 6, 6, 0},      // 1 rounds down to 0: nothing is drawn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Kiv::Ptr<Tintwell::Puzzle> level = MakePuzzle(Rows(c.rows, std::string(c.columns, 'A')), 2, 0, 0);
        Kiv::Ptr<GameLayer> board = AddBoard();
        // The board has no level yet, so it is passed in for its column and row counts: in the
        // fourth case 200 / 5 = 40 and 130 / 7 = 18.57, and the smaller one counts.
        board->SetOptimalSize(c.width, c.height, level);
        board->Initialize(level, nullptr);
        EXPECT_EQ(board->Kiv::Layer::GetWidth(), c.side * c.columns);
        EXPECT_EQ(board->Kiv::Layer::GetHeight(), c.side * c.rows);
        EXPECT_EQ(board->GetCellSize(), c.side);
        GetWindow()->RemoveLayer(board);
    }
}

TEST_F(BoardView, ItemsArePlacedByTheCellSizeAndFollowAResize) {
    // One level supplies every item measured below: the cross around (1, 1) needs all four small
    // highlights, the isolated B at (0, 0) needs highlight slot 0, and the source is the centre
    // cell.
    GameLayer* board = Show({"BAB", "AAA", "BAB"}, 2, 1, 1);
    for (double c : {32.0, 40.0}) {
        SCOPED_TRACE(c);
        board->SetSize(3 * c, 4 * c);  // taller than the board: the width decides
        ASSERT_EQ(board->GetCellSize(), c);
        const double x = c, y = c, h = c / 2;
        EXPECT_EQ(BoundsOf(board->GetQuarterItem(0, 1, 1)), (Bounds{x, y, h, h}));
        EXPECT_EQ(BoundsOf(board->GetQuarterItem(1, 1, 1)), (Bounds{x + h, y, h, h}));
        EXPECT_EQ(BoundsOf(board->GetQuarterItem(2, 1, 1)), (Bounds{x, y + h, h, h}));
        EXPECT_EQ(BoundsOf(board->GetQuarterItem(3, 1, 1)), (Bounds{x + h, y + h, h, h}));
        EXPECT_EQ(BoundsOf(board->GetFlowItem(1, 1)), (Bounds{x, y, c, c}));
        EXPECT_EQ(BoundsOf(board->GetBlickItem(0, 0, 0)), (Bounds{0, 0, c, c}));
        // Small highlights are 0.6 of a cell and reach past it. For c = 40 they are 24 pixels
        // wide: slot 0 starts at 40 - 3 = 37, and slot 3, at 40 + 19 = 59, ends at 83, 3 beyond
        // the cell's edge at 80.
        const double s = 0.6 * c;
        EXPECT_EQ(BoundsOf(board->GetSmallBlickItem(0, 1, 1)), (Bounds{x - 0.075 * c, y - 0.075 * c, s, s}));
        EXPECT_EQ(BoundsOf(board->GetSmallBlickItem(1, 1, 1)), (Bounds{x + 0.5 * c, y - 0.1 * c, s, s}));
        EXPECT_EQ(BoundsOf(board->GetSmallBlickItem(2, 1, 1)), (Bounds{x - 0.1 * c, y + 0.475 * c, s, s}));
        EXPECT_EQ(BoundsOf(board->GetSmallBlickItem(3, 1, 1)), (Bounds{x + 0.475 * c, y + 0.475 * c, s, s}));
        Kiv::Sprite* marker = board->GetSourceMarker();
        EXPECT_DOUBLE_EQ(marker->Kiv::Layer::GetWidth(), 0.5 * c);
        EXPECT_GT(marker->Kiv::Layer::GetHeight(), marker->Kiv::Layer::GetWidth())
            << "the marker's own proportions";
        // The marker is centred on the source cell (1, 1): (1 + 0.5) * c is 48 for c = 32.
        EXPECT_DOUBLE_EQ(marker->GetCenterX(), 1.5 * c);
        EXPECT_DOUBLE_EQ(marker->GetCenterY(), 1.5 * c);
    }
}

TEST_F(BoardView, TheSourceMarkerCanBeHiddenForEveryLevel) {
    GameLayer* board = Show({"AB", "BA"}, 2);
    EXPECT_TRUE(board->GetSourceMarker()->GetVisibleFlag());
    board->SetSourceCellVisible(false);
    EXPECT_FALSE(board->GetSourceMarker()->GetVisibleFlag());
    board->Initialize(board->GetPuzzle(), nullptr);
    EXPECT_FALSE(board->GetSourceMarker()->GetVisibleFlag());
}

// The symbol each cell shows, or N when it shows none.
int SymbolTile(GameLayer* board, int x, int y) {
    Kiv::SpriteSheetItem* symbol = board->GetSymbolItem(x, y);
    // The flag read is the symbol's own. It stays set while the symbols as a whole are switched
    // off, so the tiles can be checked without showing them.
    if (!symbol || !symbol->GetVisibleFlag()) return N;
    EXPECT_EQ(symbol->GetTileY(), 0);
    return symbol->GetTileX();
}

TEST_F(BoardView, ColourSymbolsFollowEachCellsColourAndSitInItsMiddle) {
    GameLayer* board = Show({"AB.", "C#A"}, 3);
    EXPECT_FALSE(board->IsSymbolsVisible()) << "off until the player asks";
    EXPECT_EQ(board->GetSymbolItem(1, 1), nullptr) << "a hole has no symbol";
    EXPECT_EQ(SymbolTile(board, 0, 0), A);
    EXPECT_EQ(SymbolTile(board, 1, 0), B);
    EXPECT_EQ(SymbolTile(board, 2, 0), N) << "an empty cell";
    EXPECT_EQ(SymbolTile(board, 0, 1), C);
    const double c = board->GetCellSize();
    const double side = GameLayer::SYMBOL_SIDE * c;
    // The centre of cell (2, 1) is (2.5c, 1.5c), which is (80, 48) for 32-pixel cells; half the
    // side is taken off each way.
    EXPECT_EQ(BoundsOf(board->GetSymbolItem(2, 1)),
              (Bounds{2.5 * c - side / 2, 1.5 * c - side / 2, side, side}));

    board->SetSymbolsVisible(true);
    board->Initialize(board->GetPuzzle(), nullptr);
    EXPECT_TRUE(board->IsSymbolsVisible()) << "kept for the next level";
    EXPECT_EQ(SymbolTile(board, 2, 1), A);
    board->SetSymbolsVisible(false);
    EXPECT_FALSE(board->IsSymbolsVisible());
}

class BoardFlow : public BoardView {
protected:
    // The region is the top row's A cells after one step; the next step turns them.
    GameLayer* FlowBoard() {
        GameLayer* board = Show({"ABBAC", "CCCAC", "ACBCB", "BBAAB"}, 3);
        // Step B turns (0, 0) and absorbs the B cells (1, 0) and (2, 0), hence 2; the cells below
        // them are C. The region is then three B cells next to the A at (3, 0).
        EXPECT_EQ(board->MakeStep(B, false), 2);
        return board;
    }
};

TEST_F(BoardFlow, DropsOfTheNewColourGrowOverTheChangedCellsAndTheBoardEndsInIt) {
    GameLayer* board = FlowBoard();
    // The A cells (3, 0) and (3, 1) join, hence 2. They already have the new colour, so drops are
    // needed only on the three cells that turn from B to A.
    ASSERT_EQ(board->MakeStep(A, true), 2);
    const double c = board->GetCellSize();
    EXPECT_TRUE(board->IsFlowRunning());
    EXPECT_EQ(board->GetFlowProgress(), 0);
    const int changed[][2] = {{0, 0}, {1, 0}, {2, 0}};
    for (const auto& cell : changed) {
        SCOPED_TRACE(std::to_string(cell[0]));
        Kiv::SpriteSheetItem* drop = board->GetFlowItem(cell[0], cell[1]);
        EXPECT_TRUE(drop->GetVisibleFlag());
        EXPECT_EQ(drop->GetTileX(), TileChooser::DROP_COLUMN);
        EXPECT_EQ(drop->GetTileY(), A);
        EXPECT_EQ(BoundsOf(drop), (Bounds{cell[0] * c + c / 2, c / 2, 0, 0}));
        Quarters(board, cell[0], cell[1], B);  // the old look stays under the drops
    }
    EXPECT_FALSE(board->GetFlowItem(3, 0)->GetVisibleFlag()) << "absorbed, so it keeps its colour";
    for (const auto& cell : changed)
        EXPECT_EQ(SymbolTile(board, cell[0], cell[1]), A)
            << "the symbol takes the colour of the drop under it";
    EXPECT_EQ(SymbolTile(board, 3, 0), A);
    EXPECT_EQ(SymbolTile(board, 4, 0), C) << "outside the flow";

    board->OnTimer(0.1);
    // Progress rises by 4 a second, so a whole flow takes 0.25 s. At 0.4 the drop is 0.4c wide and
    // starts (1 - 0.4) / 2 = 0.3c into the cell.
    EXPECT_DOUBLE_EQ(board->GetFlowProgress(), 0.4);
    EXPECT_EQ(BoundsOf(board->GetFlowItem(1, 0)), (Bounds{c + 0.3 * c, 0.3 * c, 0.4 * c, 0.4 * c}));
    // The sum would be 0.4 + 0.8 = 1.2. The cap keeps the full drop on show until the next timer
    // call, which ends the flow, so a long frame does not skip it.
    board->OnTimer(0.2);
    EXPECT_EQ(board->GetFlowProgress(), 1) << "capped";
    EXPECT_EQ(BoundsOf(board->GetFlowItem(1, 0)), (Bounds{c, 0, c, c}));
    EXPECT_TRUE(board->IsFlowRunning()) << "the whole drop is shown for one frame";

    board->OnTimer(0.02);
    EXPECT_FALSE(board->IsFlowRunning());
    for (const auto& cell : changed)
        EXPECT_FALSE(board->GetFlowItem(cell[0], cell[1])->GetVisibleFlag());
    EXPECT_EQ(Quarters(board, 0, 0, A), (Quad{0, 5, 12, 14})) << "(0, 0) now merges with the rest of its row";
    ExpectDrawnFromBoard(board);
}

TEST_F(BoardFlow, AStepDuringAFlowFinishesTheOldFlowBeforeItsOwnDrops) {
    GameLayer* board = FlowBoard();
    ASSERT_GT(board->MakeStep(A, true), 0);
    board->OnTimer(0.1);
    // After 0.1 s the first flow is only at 0.4. The new step has to finish it first, or the cells
    // would still show B under the drops of C.
    ASSERT_GT(board->MakeStep(C, true), 0);
    EXPECT_EQ(board->GetFlowProgress(), 0);
    for (int x = 0; x < 4; ++x) {
        SCOPED_TRACE(x);
        Quarters(board, x, 0, A);  // redrawn when the first flow was finished
        EXPECT_EQ(board->GetFlowItem(x, 0)->GetTileY(), C);
        EXPECT_TRUE(board->GetFlowItem(x, 0)->GetVisibleFlag());
    }
}

TEST_F(BoardFlow, UndoFlowsInTheOldColourAndAResizeOrANewLevelEndsAFlow) {
    GameLayer* board = FlowBoard();
    // Undo restores the region to (0, 0) alone, in A; (1, 0) and (2, 0) leave the region as B
    // cells, so their look needs no drop.
    ASSERT_TRUE(board->Undo(true));
    EXPECT_EQ(board->GetFlowItem(0, 0)->GetTileY(), A);
    EXPECT_TRUE(board->GetFlowItem(0, 0)->GetVisibleFlag());
    EXPECT_FALSE(board->GetFlowItem(1, 0)->GetVisibleFlag()) << "outside the restored region";

    // 200 / 5 and 160 / 4 both give 40-pixel cells. The resize ends the running flow, so the cells
    // must show their final colours without another timer call.
    board->SetSize(200, 160);
    EXPECT_FALSE(board->IsFlowRunning());
    EXPECT_FALSE(board->GetFlowItem(0, 0)->GetVisibleFlag());
    ExpectDrawnFromBoard(board);

    ASSERT_TRUE(board->Redo(true));
    board->Initialize(board->GetPuzzle(), nullptr);
    EXPECT_FALSE(board->IsFlowRunning());
    EXPECT_EQ(board->GetFlowProgress(), -1);
    ExpectDrawnFromBoard(board);
}

// A saved game was checked against its level when it was read; the view still draws only the level's cells,
// whatever a position holds where the level has holes.
TEST_F(BoardFlow, APositionWithOilInTheLevelsHolesDrawsOnlyTheLevelsCells) {
    Kiv::Ptr<Tintwell::Puzzle> level = MakePuzzle({"AB#BA", "BB#AA"}, 2, 0, 0);
    Kiv::Ptr<Kiv::FixedArray2<bool>> region = new Kiv::FixedArray2<bool>(5, 2);
    // Only (0, 0) is in the region, while the position has oil at (2, 0) and (2, 1), where the
    // level has holes, and a hole at (4, 0), where the level has a cell.
    region->SetAt(0, 0, true);
    Kiv::Ptr<Kiv::Array<Tintwell::UndoRecord*>> history = new Kiv::Array<Tintwell::UndoRecord*>();
    Kiv::Ptr<Tintwell::GameState> state =
        new Tintwell::GameState(MakeCells({"ABBB#", "BBBAA"}), region, 2, history, 0, 0);
    GameLayer* board = AddBoard();
    board->SetSize(160, 64);
    board->Initialize(level, state);
    EXPECT_EQ(board->GetFlowItem(2, 0), nullptr);
    EXPECT_TRUE(QuartersHidden(board, 4, 0)) << "a hole in the position where the level has a cell";
    // Step B takes all B cells, among them (2, 0) and (2, 1); step A then recolours them, so its
    // flow covers cells that have no items.
    ASSERT_GT(board->MakeStep(B, true), 0);
    ASSERT_GT(board->MakeStep(A, true), 0) << "the region now reaches over the level's holes";
    // The first call caps the drops at full size and the second ends the flow.
    board->OnTimer(1);
    board->OnTimer(1);
    EXPECT_FALSE(board->IsFlowRunning());
    ExpectDrawnFromBoard(board);
}

}  // namespace
}  // namespace ModelTest
