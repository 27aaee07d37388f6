// The board rules: the flood, refused steps, the winning test, undo and redo, snapshots and the view hooks.
#include <gtest/gtest.h>

#include "KIV_GameLayer.h"
#include "ModelTestSupport.h"

using namespace Tintwell;
using ModelTest::CellRows;
using ModelTest::MakePuzzle;
using ModelTest::MaskRows;
using ModelTest::RegionRows;
using ModelTest::Rows;

namespace {

// Records when the rules run the view hooks and what they hand over.
class RecordingBoard : public GameLayer {
public:
    // GetState runs this hook once for each snapshot, which SnapshotIsIndependentOfTheBoard checks
    // through the counter.
    void CancelAnimations() override { cancels++; }
    // Counts full redraws. Initialize and steps taken without animation come through here, while
    // animated steps go to PrepareChangedCells, so the two counters tell which way a change was
    // shown.
    void UpdateCellLayers() override { redraws++; }
    void PrepareChangedCells(Kiv::FixedArray2<bool>* mask, int color) override {
        flows++;
        // The mask is copied because the tests read it after the call has returned, and the record
        // must not follow later changes to the mask that was handed over.
        flowMask = mask->Copy();
        flowColor = color;
    }

    int cancels = 0;
    int redraws = 0;
    int flows = 0;
    // Null until the first flow, so a test must see flows go up before it reads the mask.
    Kiv::Ptr<Kiv::FixedArray2<bool>> flowMask;
    // Colour codes start at 0, so -1 can't be mistaken for a recorded colour.
    int flowColor = -1;
};

// Stands in for the owner of the board and counts how often it is told of a win. Sounds are
// accepted and dropped, since the rules tested here don't depend on them.
class CountingSite : public GameLayerSite {
public:
    void OnGameCompleted() override { completions++; }
    void OnPlaySound(int) override {}

    int completions = 0;
};

// Shared fixture for the board tests. It keeps the current board in a Ptr so that the raw pointer
// handed out by Start stays usable for the whole test, and it sweeps unused objects after each
// test.
class GameLayerTest : public ::testing::Test {
protected:
    // GoogleTest calls TearDown after the test body has ended but before the fixture's members are
    // destroyed. Ptr locals of the body are gone by then, while board still refers to the last
    // board.
    void TearDown() override { Kiv::Object::DeleteUnused(); }

    // Starts a fresh level on a new board.
    RecordingBoard* Start(const Rows& rows, int colorCount, int sx = 0, int sy = 0) {
        // Assigning to the fixture's Ptr lets go of an earlier board, so a pointer kept from a
        // previous Start must not be used afterwards.
        board = new RecordingBoard();
        // The null second argument stands for no saved state: the board begins from the level's
        // own cells with zero steps.
        board->Initialize(MakePuzzle(rows, colorCount, sx, sy), nullptr);
        return board;
    }

    Kiv::Ptr<RecordingBoard> board;
};

// The region isn't grown when a level starts. The source at (0, 0) has A neighbours at (1, 0) and
// (0, 1), yet they join when colour 0 is chosen, which is why that step returns 2.
TEST_F(GameLayerTest, RegionStartsAsTheSourceCellAlone) {
    Start({"AAB..",  //
           "ABBCC",  //
           "CCCCC",  //
           "DDDDD",  //
           "AAAAA"},
          4);
    EXPECT_EQ(RegionRows(board), (Rows{"*----", "-----", "-----", "-----", "-----"}));
    EXPECT_EQ(board->GetSteps(), 0);
    EXPECT_FALSE(board->IsCompleted());
    EXPECT_TRUE(board->IsInitialState());
    // Only the region's own colour touches it, and that is never offered.
    EXPECT_EQ(board->GetPossibleStepsMask(), 0);

    // Choosing it anyway absorbs the same-coloured neighbours and counts as a step.
    EXPECT_EQ(board->MakeStep(0, false), 2);
    EXPECT_EQ(board->GetSteps(), 1);
    EXPECT_EQ(RegionRows(board), (Rows{"**---", "*----", "-----", "-----", "-----"}));
    // The mask holds one bit per colour code that touches the region. Here B touches it at (2, 0)
    // and (1, 1) and C at (0, 2), so the mask is 2 | 4 = 6, and bit 0 stays clear because A is the
    // region's own colour.
    EXPECT_EQ(board->GetPossibleStepsMask(), (1 << 1) | (1 << 2));
    // No cell changed its code.
    EXPECT_TRUE(board->IsInitialState());
}

// The chain runs along the top row, down the right side, back along the bottom, up the left side
// to (0, 2), then inwards to end at (2, 4). A flood that made one pass in row order would stop
// where the path turns against that order.
TEST_F(GameLayerTest, StepAbsorbsAWindingChainInOneCall) {
    // The B path winds left and up, so the row-by-row passes need several rounds to follow it.
    Start({"ABBBBBB",  //
           "CCCCCCB",  //
           "BBBBBCB",  //
           "BCCCBCB",  //
           "BCBBBCB",  //
           "BCCCCCB",  //
           "BBBBBBB"},
          3);
    int absorbed = board->MakeStep(1, false);
    // The B cells by row are 6, 1, 6, 3, 5, 2 and 7, which makes 30. The source cell isn't part of
    // the result, so the region now has 31 cells.
    EXPECT_EQ(absorbed, 30);
    EXPECT_EQ(CellRows(board), (Rows{"BBBBBBB",  //
                                     "CCCCCCB",  //
                                     "BBBBBCB",  //
                                     "BCCCBCB",  //
                                     "BCBBBCB",  //
                                     "BCCCCCB",  //
                                     "BBBBBBB"}));
    EXPECT_EQ(RegionRows(board), (Rows{"*******",  //
                                       "------*",  //
                                       "*****-*",  //
                                       "*---*-*",  //
                                       "*-***-*",  //
                                       "*-----*",  //
                                       "*******"}));
    // C is the one other colour on the board and it borders the region, so bit 2 alone is set.
    EXPECT_EQ(board->GetPossibleStepsMask(), 1 << 2);
}

// A refused step is one that absorbs no cell. It returns 0 and must leave the cells, region, step
// count, history and view as they were, so the test takes copies after one good step and compares
// them after the refusal.
TEST_F(GameLayerTest, RefusedStepChangesNothing) {
    Start({"ABCCC",  //
           "BBCCC",  //
           "CCCCC",  //
           "CCCCC",  //
           "CCCCD"},
          4);
    // B absorbs (1, 0), (0, 1) and (1, 1). This gives the board a history of one step, so an extra
    // record or a lost one would show.
    ASSERT_EQ(board->MakeStep(1, false), 3);
    Rows cells = CellRows(board);
    Rows region = RegionRows(board);
    // The counter is already above zero here, because Initialize and the step without animation
    // both redraw. The test therefore compares with this value and not with 0.
    int redraws = board->redraws;

    // D touches no cell of the region.
    EXPECT_EQ(board->MakeStep(3, true), 0);
    EXPECT_EQ(CellRows(board), cells);
    EXPECT_EQ(RegionRows(board), region);
    EXPECT_EQ(board->GetSteps(), 1);
    // GetState returns a new snapshot, and the temporary Ptr holds it while its history is read.
    EXPECT_EQ(Kiv::Ptr<GameState>(board->GetState())->GetHistory()->GetCount(), 1);
    EXPECT_FALSE(board->IsCompleted());
    EXPECT_EQ(board->redraws, redraws);
    // The refused step asked for animation, so a flow prepared before the refusal was noticed
    // would be counted here.
    EXPECT_EQ(board->flows, 0);
}

// The source at (0, 0) has an empty cell to the right and another below. The A cells in row 2
// share its colour but lie behind the empty cell at (0, 1), so even the region's own colour
// absorbs nothing and is refused like B.
TEST_F(GameLayerTest, EmptyCellsAndHolesAreNeverAbsorbedNorOffered) {
    Start({"A.B##",  //
           ".#B##",  //
           "AA.BB",  //
           "#####",  //
           "BBBBB"},
          2);
    EXPECT_EQ(board->GetPossibleStepsMask(), 0);
    EXPECT_EQ(board->MakeStep(1, false), 0);
    EXPECT_EQ(board->MakeStep(0, false), 0);
}

// The win depends on the colours of the oil cells and not on the size of the region: the board is
// won when at least one oil cell exists and all of them have one colour. Each case starts a fresh
// board with no steps made.
TEST_F(GameLayerTest, WinningTestCountsOilAnywhere) {
    struct Case {
        Rows rows;
        bool won;
    } cases[] = {
        // One colour everywhere, even cut off from the source by holes and empty cells.
        {{"AA#AA", "AA.AA", "#####", "AAAAA", "....."}, true},
        {{"AA#AB", "AA.AA", "#####", "AAAAA", "....."}, false},
        // No oil at all is not a win.
        {{".....", "#####", ".....", "#####", "....."}, false},
    };
    for (const Case& c : cases) {
        Kiv::Ptr<GameLayer> layer = new GameLayer();
        // In the last case the source position (0, 0) is an empty cell, so Initialize must also
        // cope with a source that holds no oil.
        layer->Initialize(MakePuzzle(c.rows, 2, 0, 0), nullptr);
        EXPECT_EQ(layer->IsAllBoardFilled(), c.won) << c.rows[0];
        EXPECT_EQ(layer->CheckIfGameIsCompleted(), c.won);
        // A level already won at the start is completed at once.
        EXPECT_EQ(layer->IsCompleted(), c.won);
    }
}

// The four steps take 3, 11, 5 and 5 cells. Together with the source that is all 25, so the last
// step is the first moment when one colour is left.
TEST_F(GameLayerTest, WinningStepTellsTheSiteOnceAndStopsTheClock) {
    Start({"ABAAA",  //
           "BBAAA",  //
           "AAAAA",  //
           "CCCCC",  //
           "AAAAA"},
          3);
    Kiv::Ptr<CountingSite> site = new CountingSite();
    // The site is attached after Initialize, so the counter covers what happens during the steps.
    board->SetSite(site);
    board->OnTimer(1.5);
    EXPECT_EQ(board->MakeStep(1, false), 3);
    EXPECT_FALSE(board->IsCompleted());
    EXPECT_EQ(board->MakeStep(0, false), 11);
    EXPECT_FALSE(board->IsCompleted());
    EXPECT_EQ(board->MakeStep(2, false), 5);
    EXPECT_FALSE(board->IsCompleted());
    // The clock gets 1.5 seconds before the first step and 0.5 before the winning one, 2.0 in all.
    board->OnTimer(0.5);
    EXPECT_EQ(board->MakeStep(0, false), 5);
    EXPECT_TRUE(board->IsCompleted());
    EXPECT_EQ(site->completions, 1);
    // These 3 seconds come after the win and must not be added, so the elapsed time stays 2.0.
    board->OnTimer(3.0);
    EXPECT_DOUBLE_EQ(board->GetElapsedTime(), 2.0);

    // Steps are still computed after the win, but the site is not told again and the flag stays.
    EXPECT_EQ(board->Undo(false), true);
    EXPECT_TRUE(board->IsCompleted());
    EXPECT_EQ(board->MakeStep(0, false), 5);
    // The second winning step reaches the full board again. Because Undo left the completed flag
    // set, the site isn't told a second time.
    EXPECT_EQ(site->completions, 1);
}

// After two undos the history still holds three records while the step count is 1. A new step cuts
// the records behind the current position before it adds its own, so 1 + 1 = 2 remain and there is
// nothing to redo.
TEST_F(GameLayerTest, NewStepAfterUndoDiscardsTheUndoneSteps) {
    Start({"ABCDA",  //
           "BCDAB",  //
           "CDABC",  //
           "DABCD",  //
           "ABCDA"},
          4);
    ASSERT_GT(board->MakeStep(1, false), 0);
    ASSERT_GT(board->MakeStep(2, false), 0);
    ASSERT_GT(board->MakeStep(3, false), 0);
    ASSERT_TRUE(board->Undo(false));
    ASSERT_TRUE(board->Undo(false));
    EXPECT_EQ(board->GetSteps(), 1);
    ASSERT_GT(board->MakeStep(2, false), 0);
    EXPECT_EQ(board->GetSteps(), 2);
    Kiv::Ptr<GameState> state = board->GetState();
    EXPECT_EQ(state->GetHistory()->GetCount(), 2);
    // The new step has the same colour as the undone step in this place, so the colour alone can't
    // prove the cut. The count of 2 and the failing Redo do that.
    EXPECT_EQ(state->GetHistory()->GetAt(1)->GetColorNew(), 2);
    EXPECT_FALSE(board->Redo(false));
}

// Positions are recorded after 0, 1, 2 and 3 steps, so the index into cells and regions equals the
// step count. The walk then compares both the colours and the region with the record for that
// count.
TEST_F(GameLayerTest, UndoAndRedoRestoreExactPositions) {
    Start({"ABCDA",  //
           "BCDAB",  //
           "CDABC",  //
           "DABCD",  //
           "ABCDA"},
          4);
    std::vector<Rows> cells{CellRows(board)};
    std::vector<Rows> regions{RegionRows(board)};
    for (int color : {1, 2, 3}) {
        ASSERT_GT(board->MakeStep(color, false), 0);
        cells.push_back(CellRows(board));
        regions.push_back(RegionRows(board));
    }
    // Undo, Redo, Undo in every combination lands back on the recorded positions.
    for (int expected : {2, 1, 2, 3, 2, 1, 0}) {
        // A target below the current count means Undo, otherwise Redo. The list gives undo, undo,
        // redo, redo, undo, undo, undo.
        if (expected < board->GetSteps()) {
            ASSERT_TRUE(board->Undo(false));
        } else {
            ASSERT_TRUE(board->Redo(false));
        }
        EXPECT_EQ(board->GetSteps(), expected);
        EXPECT_EQ(CellRows(board), cells[expected]);
        EXPECT_EQ(RegionRows(board), regions[expected]);
    }
    EXPECT_TRUE(board->IsInitialState());
    // With no steps left, Undo answers false and the count stays at 0 instead of going negative.
    EXPECT_FALSE(board->Undo(false));
    EXPECT_EQ(board->GetSteps(), 0);
}

// A tap is accepted when a step in the tapped cell's colour would bring that very cell into the
// region. It isn't enough that the colour touches the region somewhere else.
TEST_F(GameLayerTest, CanMakeStepFromBoardNeedsTheTappedCellToJoin) {
    Start({"AABCA",  //
           "BCC#C",  //
           "BBBBB",  //
           "CCCAA",  //
           "A.AAA"},
          3);
    // The step absorbs (1, 0), so the region is the pair (0, 0) and (1, 0). This gives the table a
    // region cell that isn't the source, and opens the way to the C cells through (1, 1).
    ASSERT_EQ(board->MakeStep(0, false), 1);
    // x comes first, as in GetCell, while the rows of the level are read as rows[y][x].
    struct Case {
        int x, y;
        bool can;
    } cases[] = {
        {0, 0, false},  // already in the region
        {1, 0, false},  // likewise
        {1, 4, false},  // an empty cell
        {3, 1, false},  // a hole
        {2, 0, true},   // borders the region
        {0, 2, true},   // joins through the B chain
        {4, 2, true},   //
        {2, 1, true},   // joins through (1, 1)
        {3, 0, false},  // C borders the region at (1, 1), but this C is not connected to it through C
        {4, 1, false},  // likewise
        {4, 0, false},  // the region colour, not connected to the region
        {0, 4, false},  //
    };
    for (const Case& c : cases)
        EXPECT_EQ(board->CanMakeStepFromBoard(c.x, c.y), c.can) << c.x << "," << c.y;
    // Asking changes nothing.
    EXPECT_EQ(RegionRows(board), (Rows{"**---", "-----", "-----", "-----", "-----"}));
    EXPECT_EQ(board->GetSteps(), 1);
}

// The source is in the middle at (2, 2), an A cell, so a loader that assumed the corner would give
// a different region. Four steps and one undo leave the history longer than the current position,
// and both must survive the snapshot.
TEST_F(GameLayerTest, InitializeFromSavedStateRestoresThePosition) {
    Kiv::Ptr<Puzzle> puzzle = MakePuzzle({"ABCDA", "BCDAB", "CDABC", "DABCD", "ABCDA"}, 4, 2, 2);
    Kiv::Ptr<GameLayer> first = new GameLayer();
    first->Initialize(puzzle, nullptr);
    for (int color : {1, 2, 3, 0})
        ASSERT_GT(first->MakeStep(color, false), 0);
    ASSERT_TRUE(first->Undo(false));
    first->OnTimer(12.25);
    Kiv::Ptr<GameState> state = first->GetState();

    Kiv::Ptr<CountingSite> site = new CountingSite();
    Kiv::Ptr<GameLayer> second = new GameLayer();
    // The site is attached before Initialize so that a completion reported while the state is
    // loaded would be counted.
    second->SetSite(site);
    second->Initialize(puzzle, state);
    EXPECT_EQ(CellRows(second), CellRows(first));
    EXPECT_EQ(RegionRows(second), RegionRows(first));
    // Four steps minus one undo makes 3. The fourth stays in the history as a step that can be
    // redone.
    EXPECT_EQ(second->GetSteps(), 3);
    EXPECT_DOUBLE_EQ(second->GetElapsedTime(), 12.25);
    EXPECT_FALSE(second->IsCompleted());
    // The undone step came back with the history.
    ASSERT_TRUE(second->Redo(false));
    ASSERT_TRUE(first->Redo(false));
    EXPECT_EQ(CellRows(second), CellRows(first));
    // The one undone step has just been used up, so a second Redo has nothing to apply.
    EXPECT_FALSE(second->Redo(false));
    EXPECT_EQ(site->completions, 0);
}

// Loading a position that is already won sets the completed flag but doesn't report the win, since
// that would repeat a report for the same game.
TEST_F(GameLayerTest, SavedWonStateIsCompletedWithoutTellingTheSite) {
    Kiv::Ptr<Puzzle> puzzle = MakePuzzle({"ABBBB", "BBBBB", "BB.BB", "BBBBB", "BB#BB"}, 2, 0, 0);
    Kiv::Ptr<GameLayer> first = new GameLayer();
    first->Initialize(puzzle, nullptr);
    // The level has 22 B cells: 4, 5, 4, 5 and 4 by row. The empty cell at (2, 2) and the hole at
    // (2, 4) take no part in the win.
    ASSERT_EQ(first->MakeStep(1, false), 22);
    ASSERT_TRUE(first->IsCompleted());
    Kiv::Ptr<GameState> state = first->GetState();
    EXPECT_TRUE(state->IsCompleted(puzzle));

    Kiv::Ptr<CountingSite> site = new CountingSite();
    Kiv::Ptr<GameLayer> second = new GameLayer();
    second->SetSite(site);
    second->Initialize(puzzle, state);
    EXPECT_TRUE(second->IsCompleted());
    EXPECT_EQ(site->completions, 0);
    // The clock must stand still on the loaded board too, so its time stays equal to that of the
    // board it was saved from.
    second->OnTimer(1.0);
    EXPECT_DOUBLE_EQ(second->GetElapsedTime(), first->GetElapsedTime());
}

// A snapshot must not share cells, region, records or masks with the live board, otherwise later
// steps would change a saved game. The test takes one, makes another step and then looks at the
// old snapshot.
TEST_F(GameLayerTest, SnapshotIsIndependentOfTheBoard) {
    Start({"ABCDA", "BCDAB", "CDABC", "DABCD", "ABCDA"}, 4);
    ASSERT_GT(board->MakeStep(1, false), 0);
    // Earlier calls may have cancelled animations as well, so the check is on the increase by one
    // and not on the total.
    int cancels = board->cancels;
    Kiv::Ptr<GameState> state = board->GetState();
    EXPECT_EQ(board->cancels, cancels + 1);
    ASSERT_GT(board->MakeStep(2, false), 0);

    EXPECT_EQ(state->GetRedoPos(), 1);
    EXPECT_EQ(state->GetColorCount(), 4);
    EXPECT_EQ(state->GetWidth(), 5);
    EXPECT_EQ(state->GetHeight(), 5);
    // The first step coloured the source cell B, code 1. The later step to C changed the live
    // board but must not reach this copy.
    EXPECT_EQ(state->GetBoard()->GetAt(0, 0), 1);
    EXPECT_TRUE(state->GetSources()->GetAt(1, 0));
    // (1, 0) joined in the first step. (2, 0) is a C that joins in the second step, after the
    // snapshot, so it must be missing here.
    EXPECT_FALSE(state->GetSources()->GetAt(2, 0));
    UndoRecord* saved = state->GetHistory()->GetAt(0);
    Kiv::Ptr<GameState> later = board->GetState();
    UndoRecord* live = later->GetHistory()->GetAt(0);
    // Two snapshots hold the same first step as different objects, and their region masks are
    // separate too. The checks below then show that the contents agree.
    EXPECT_NE(saved, live);
    EXPECT_NE(saved->GetSources(), live->GetSources());
    EXPECT_EQ(saved->GetColorOld(), 0);
    EXPECT_EQ(saved->GetColorNew(), 1);
    EXPECT_EQ(MaskRows(saved->GetSources()), MaskRows(live->GetSources()));
    // With four colours the codes 0 to 3 are oil, so 3 is the highest accepted and 4 the lowest
    // refused.
    EXPECT_TRUE(state->IsBall(3));
    EXPECT_FALSE(state->IsBall(4));
    EXPECT_FALSE(state->IsBall(Puzzle::CELL_EMPTY));
    EXPECT_FALSE(state->IsBall(-1));
}

// For a step the hook gets the region as it was before the step, together with the colour being
// poured. The region must be captured before the flood grows it, or the view couldn't tell old
// cells from newly absorbed ones.
TEST_F(GameLayerTest, ViewHooksGetTheOldRegionAndColor) {
    Start({"ABBCC", "ABCCC", "DDDDD", "DDDDD", "DDDDD"}, 4);
    EXPECT_EQ(board->redraws, 1);  // Initialize
    ASSERT_EQ(board->MakeStep(0, true), 1);
    EXPECT_EQ(board->flows, 1);
    EXPECT_EQ(board->flowColor, 0);
    // The step absorbed (0, 1), yet the mask shows the source alone.
    EXPECT_EQ(MaskRows(board->flowMask), (Rows{"*----", "-----", "-----", "-----", "-----"}));
    ASSERT_EQ(board->MakeStep(1, true), 3);
    EXPECT_EQ(MaskRows(board->flowMask), (Rows{"*----", "*----", "-----", "-----", "-----"}));
    EXPECT_EQ(board->flowColor, 1);
    // Still 1 from Initialize: animated steps don't use the plain redraw.
    EXPECT_EQ(board->redraws, 1);

    // Undo flows the restored region in its old colour.
    ASSERT_TRUE(board->Undo(true));
    EXPECT_EQ(board->flowColor, 0);
    EXPECT_EQ(MaskRows(board->flowMask), (Rows{"*----", "*----", "-----", "-----", "-----"}));
    ASSERT_TRUE(board->Redo(false));
    // Redo without animation redraws once more and leaves the flow count at 3, from two steps and
    // one undo.
    EXPECT_EQ(board->redraws, 2);
    EXPECT_EQ(board->flows, 3);
}

// SetCell is a raw write: no step, no history and no redraw. IsInitialState compares the cells
// with the level, so it turns false after the write and true again once B, code 1, is put back at
// (1, 0).
TEST_F(GameLayerTest, SetCellWritesOnlyTheCell) {
    Start({"ABBCC", "ABCCC", "DDDDD", "DDDDD", "DDDDD"}, 4);
    int redraws = board->redraws;
    board->SetCell(1, 0, Puzzle::CELL_EMPTY);
    EXPECT_EQ(board->GetCell(1, 0), Puzzle::CELL_EMPTY);
    EXPECT_FALSE(board->IsInitialState());
    EXPECT_EQ(board->GetSteps(), 0);
    EXPECT_EQ(board->redraws, redraws);
    board->SetCell(1, 0, 1);
    EXPECT_TRUE(board->IsInitialState());
    // Reading outside the 5 x 5 board answers -1. Writing outside it ends the program instead, as
    // ProgrammingErrorsAssert checks.
    EXPECT_EQ(board->GetCell(-1, 0), -1);
    EXPECT_EQ(board->GetCell(5, 0), -1);
    EXPECT_EQ(board->GetCell(0, 5), -1);
}

// A board that was not given a level must still answer simple questions: no win, no steps, nothing
// to undo, and -1 for a cell.
TEST_F(GameLayerTest, BoardWithoutLevel) {
    Kiv::Ptr<GameLayer> empty = new GameLayer();
    EXPECT_FALSE(empty->IsCompleted());
    EXPECT_FALSE(empty->IsAllBoardFilled());
    EXPECT_FALSE(empty->IsInitialState());
    EXPECT_EQ(empty->GetCell(0, 0), -1);
    EXPECT_EQ(empty->GetSteps(), 0);
    EXPECT_FALSE(empty->Undo(false));
    EXPECT_FALSE(empty->Redo(false));
}

// A level made from a size alone has no solution and no pack, both shown by -1 or null. Width and
// height differ, so swapping them would be noticed, and (5, 4) is the last cell.
TEST_F(GameLayerTest, EmptyLevelHasNoSolution) {
    Kiv::Ptr<Puzzle> empty = new Puzzle(6, 5);
    EXPECT_EQ(empty->GetSolutionCount(), -1);
    EXPECT_EQ(empty->GetWidth(), 6);
    EXPECT_EQ(empty->GetHeight(), 5);
    EXPECT_EQ(empty->GetColorCount(), 1);
    EXPECT_EQ(empty->GetCell(5, 4), Puzzle::CELL_EMPTY);
    EXPECT_EQ(empty->GetPackNumber(), -1);
    EXPECT_EQ(empty->GetPackage(), nullptr);
}

using GameLayerDeathTest = GameLayerTest;

// GoogleTest runs each checked statement in a child process that must exit with code 1 and print
// the given text, so the board in the parent stays intact from one check to the next. The
// arguments sit just outside the valid ranges: colours 0 to 3 and coordinates 0 to 4.
TEST_F(GameLayerDeathTest, ProgrammingErrorsAssert) {
    Start({"ABBCC", "ABCCC", "DDDDD", "DDDDD", "DDDDD"}, 4);
    EXPECT_EXIT(board->MakeStep(4, false), ::testing::ExitedWithCode(1), "Runtime error KIV_GameLayer.cpp");
    EXPECT_EXIT(board->MakeStep(-1, false), ::testing::ExitedWithCode(1), "Runtime error");
    EXPECT_EXIT(board->SetSite(nullptr), ::testing::ExitedWithCode(1), "Runtime error");
    EXPECT_EXIT(board->SetCell(5, 0, 0), ::testing::ExitedWithCode(1), "Runtime error");
    EXPECT_EXIT(board->CanMakeStepFromBoard(0, -1), ::testing::ExitedWithCode(1), "Runtime error");
    EXPECT_EXIT(board->Initialize(nullptr, nullptr), ::testing::ExitedWithCode(1), "Runtime error");
}

}  // namespace
