// The level grid against a prepared progress: the tiles' pictures, numbers and actions in a sequential
// pack (solved runs, the first open level after them, locks) and in the shipped packs, which are all open;
// the saved game's tile; the columns and gaps down to widths narrower than a tile; the press highlight; a
// locked tile doing nothing; the Atlantis background and its way back; drawn with mixed tiles in portrait
// and landscape, in English and Russian, compared with goldens.
#include <string>
#include <vector>

#include "GoldenPicture.h"
#include "KIV_AppConst.h"
#include "KIV_Config.h"
#include "KIV_GameScene.h"
#include "KIV_GameTexts.h"
#include "KIV_HomeScene.h"
#include "KIV_PackagesScene.h"
#include "KIV_PuzzleListScene.h"
#include "KIV_PuzzleWithState.h"
#include "KIV_StyledText.h"
#include "PackSelectionFixture.h"

namespace {

using PackSelectionTest::Pack;
using PackSelectionTest::PictureOf;
using PackSelectionTest::Solve;
using Tintwell::PuzzleListScene;

const char* const GOLDEN = "tests/screens/golden";
// Channels within 2, at most 0.1 % of the pixels off.
constexpr KivTest::Tolerance TOLERANCE{2, 1};

class PuzzleListSceneTest : public PackSelectionTest::Fixture {
protected:
    void TearDown() override {
        // The static member would otherwise carry its pack over into the next test. It is let go
        // before the base class ends the game.
        PuzzleListScene::package = nullptr;
        Fixture::TearDown();
    }

    // The pack of the table under name, as a second instance that must be solved in order. It reads and
    // writes the progress of the pack of that name.
    static Tintwell::Package* Sequential(const char* name, Kiv::LocalStr* displayName) {
        Tintwell::Package* shipped = Pack(name);
        // The new pack shares the shipped one's name, and with it the progress, while the true
        // makes it sequential. The caller owns the result and keeps it in a Ptr.
        return new Tintwell::Package(shipped->GetName(), displayName, shipped->GetBkMusic(),
                                     shipped->GetResourceName(), true, shipped->GetDifficultyMin(),
                                     shipped->GetDifficultyMax(), shipped->GetSizeMin(),
                                     shipped->GetSizeMax());
    }

    static void SaveGameOn(Tintwell::Package* package, int level) {
        // The level is loaded fresh and made Config's current game, which is the only saved game
        // there is. A second call replaces the first.
        Tintwell::Config::Shared()->SetCurGame(Kiv::Ptr<Tintwell::PuzzleWithState>(
            new Tintwell::PuzzleWithState(Kiv::Ptr<Tintwell::Puzzle>(package->LoadPuzzle(level)), nullptr)));
    }

    PuzzleListScene* ShowGrid(Tintwell::Package* package) {
        // The pack has to be set before the screen is made: ShowRoot builds the grid through a
        // factory that passes only the window, so the grid can learn its pack only from this
        // static member.
        PuzzleListScene::package = package;
        PuzzleListScene* grid = ShowRoot<PuzzleListScene>();
        Settle();
        return grid;
    }

    // The play screen in the first frame it shows (a tap in a list clicks a little after the release).
    Tintwell::GameScene* WaitForGame() {
        // Waits at most 30 frames, half a second. The screen is looked at before each step, so the
        // caller gets the game while its board is still near the size of the tile; a fixed wait
        // would miss that.
        for (int frame = 0; frame < 30; ++frame) {
            if (auto* game = dynamic_cast<Tintwell::GameScene*>(Shown())) return game;
            host->Advance(1.0 / 60);
        }
        return nullptr;
    }

    // "locked", "unsolved", "3star" …: the tile's picture without its prefix, and its number ("" for none).
    static std::string Describe(PuzzleListScene* grid, int i) {
        Kiv::Clickable* tile = grid->GetTile(i);
        std::string picture, number;
        for (int k = 0; k < tile->GetLayerCount(); ++k) {
            Kiv::Layer* layer = tile->GetLayerAt(k);
            // A pressed tile also carries the highlight's layers, so the picture is picked by its
            // place in the z-order and not as the first sprite found.
            if (auto* sprite = dynamic_cast<Kiv::Sprite*>(layer);
                sprite && layer->GetZOrder() == PuzzleListScene::PICTURE_Z)
                picture = PictureOf(sprite);
            if (auto* text = dynamic_cast<Kiv::StyledText*>(layer)) number = text->GetText()->GetString();
        }
        const std::string prefix = "puzzle_";
        // Cuts the common part off the picture's name in two steps: "puzzle_solved_3star" becomes
        // "solved_3star" and then "3star", while "puzzle_locked" is done after the first. The 7 is
        // the length of "solved_".
        if (picture.starts_with(prefix)) picture = picture.substr(prefix.size());
        if (picture.starts_with("solved_")) picture = picture.substr(7);
        // A tile without a text gives the picture alone, as "locked" does, so the expected strings
        // also say that a locked tile shows no number.
        return number.empty() ? picture : picture + " " + number;
    }
};

// What one tile must show, do when tapped and allow. The tile counts from 0, while the number in
// the shown text counts from 1.
struct TileCase {
    int tile;
    const char* shown;
    int action;
    bool enabled;
    const char* why;
};

// Describe is a protected member of the fixture, which a free function cannot name, so the tests
// hand it in as a pointer.
void ExpectTiles(PuzzleListScene* grid, const std::vector<TileCase>& cases,
                 std::string (*describe)(PuzzleListScene*, int)) {
    for (const TileCase& c : cases) {
        EXPECT_EQ(describe(grid, c.tile), c.shown) << "tile " << c.tile << ": " << c.why;
        EXPECT_EQ(grid->GetTileAction(c.tile), c.action) << "tile " << c.tile << ": " << c.why;
        // The action and the enabled flag are checked apart, since a tile could be locked and
        // still take touches.
        EXPECT_EQ(grid->GetTile(c.tile)->GetEnabledFlag(), c.enabled) << "tile " << c.tile << ": " << c.why;
    }
}

TEST_F(PuzzleListSceneTest, ASequentialPackOpensItsSolvedLevelsAndTheFirstUnsolvedOneAfterEachRun) {
    Launch(640, 960);
    Kiv::Ptr<Tintwell::Package> pack = Sequential("PEMBINA", Tintwell::_STR_PACK_PEMBINA);
    Solve(pack, 0, 3);
    Solve(pack, 1, 2);
    // Level 6 is solved beyond a gap, which gives the pack two runs, 0 to 1 and 6 alone. One open
    // level follows each of them, 2 and 7.
    Solve(pack, 6, 1);
    PuzzleListScene* grid = ShowGrid(pack);
    ASSERT_EQ(grid->GetTileCount(), 48);
    // The tiles are taken at the borders of the runs: 2 and 7 are open because the level before
    // them is solved, while 3 and 8 are locked because theirs is not.
    ExpectTiles(grid,
                {{0, "3star 1", PuzzleListScene::ACTION_REPLAY, true, "solved: starts anew"},
                 {1, "2star 2", PuzzleListScene::ACTION_REPLAY, true, "solved"},
                 {2, "unsolved 3", PuzzleListScene::ACTION_START, true, "first unsolved after the run"},
                 {3, "locked", PuzzleListScene::ACTION_LOCKED, false, "after the open one: no number"},
                 {5, "locked", PuzzleListScene::ACTION_LOCKED, false, "still locked"},
                 {6, "1star 7", PuzzleListScene::ACTION_REPLAY, true, "a solved level is always open"},
                 {7, "unsolved 8", PuzzleListScene::ACTION_START, true, "opened by the solved level before"},
                 {8, "locked", PuzzleListScene::ACTION_LOCKED, false, "locked again"},
                 {47, "locked", PuzzleListScene::ACTION_LOCKED, false, "the last level"}},
                Describe);
}

TEST_F(PuzzleListSceneTest, TheSavedGamesTileContinuesItWhateverItsStars) {
    struct Case {
        int savedLevel;
        std::vector<TileCase> tiles;
    };
    // The first case saves a level that would be locked, the second one that would be replayed. In
    // both the saved game must win, and the neighbours must stay as they would be without it.
    const Case cases[] = {
        {4,
         {{4, "unsolved 5", PuzzleListScene::ACTION_CONTINUE, true, "the saved game beyond the locks"},
          {5, "locked", PuzzleListScene::ACTION_LOCKED, false, "a sequential pack stays shut after it"},
          {2, "unsolved 3", PuzzleListScene::ACTION_START, true, "the open level before it"}}},
        {1,
         {{1, "2star 2", PuzzleListScene::ACTION_CONTINUE, true, "a solved level played again"},
          {2, "unsolved 3", PuzzleListScene::ACTION_START, true, "open after the solved run"}}},
    };
    for (const Case& c : cases) {
        Launch(640, 960);
        Kiv::Ptr<Tintwell::Package> pack = Sequential("PEMBINA", Tintwell::_STR_PACK_PEMBINA);
        Solve(pack, 0, 3);
        Solve(pack, 1, 2);
        // The game is saved through the shipped pack while the grid shows the sequential instance
        // of the same name, so the two cannot be matched by comparing the package pointers.
        SaveGameOn(Pack("PEMBINA"), c.savedLevel);
        ExpectTiles(ShowGrid(pack), c.tiles, Describe);
        // Ends this round's game so that the next case launches on a data folder of its own,
        // without the saved game of this one.
        host.reset();
    }
}

TEST_F(PuzzleListSceneTest, EveryUnsolvedLevelOfAShippedPackIsOpenAndASavedGameElsewhereChangesNothing) {
    Launch(640, 960);
    Solve(Pack("HASSI"), 3, 2);
    // The same index exists in both packs, so a grid that compared only the level number would
    // show its tile 5 as the saved game.
    SaveGameOn(Pack("LULA"), 5);
    PuzzleListScene* grid = ShowGrid(Pack("HASSI"));
    // Level 3 is the only solved one. The others must start without a lock, also those that do not
    // follow a solved level.
    for (int i = 0; i < grid->GetTileCount(); ++i) {
        EXPECT_EQ(grid->GetTileAction(i),
                  i == 3 ? PuzzleListScene::ACTION_REPLAY : PuzzleListScene::ACTION_START)
            << i;
        EXPECT_TRUE(grid->GetTile(i)->GetEnabledFlag()) << i;
    }
    EXPECT_EQ(Describe(grid, 5), "unsolved 6") << "level 5 of another pack is saved";
}

TEST(PuzzleListGrid, HasAtLeastOneColumnAndNoNegativeGapHoweverNarrowTheWidth) {
    struct Case {
        double width, tile;
        int columns;
        double gap;
        const char* why;
    };
    // A column takes 1.1 tiles, so 480 / 88 = 5.45 gives 5 columns, and the space left over, 480 -
    // 5 * 80 = 80, is shared among 6 gaps. At 87 the division gives 0 columns, which is raised to
    // 1. At 40 the gap would be (40 - 80) / 2 = -20 and is kept at 0.
    const Case cases[] = {
        {480, 80, 5, 80.0 / 6, "5.45 columns of 1.1 tiles"},
        {88, 80, 1, 4, "exactly 1.1 tiles"},
        {87, 80, 1, 3.5, "less than 1.1 tiles: still one column"},
        {40, 80, 1, 0, "narrower than a tile: the tile at the left edge"},
        {0, 80, 1, 0, "no width"},
        {480, 0, 1, 240, "tiles without size"},
    };
    for (const Case& c : cases) {
        int columns = PuzzleListScene::ColumnCount(c.width, c.tile);
        // The column count is passed on to Gap, so the two must agree: n columns always have n + 1
        // gaps, one at each edge and one between neighbours.
        EXPECT_EQ(columns, c.columns) << c.why;
        EXPECT_DOUBLE_EQ(PuzzleListScene::Gap(c.width, c.tile, columns), c.gap) << c.why;
    }
}

TEST_F(PuzzleListSceneTest, AGridNarrowerThanATileLaysItsTilesOutInOneColumn) {
    Launch(640, 960);
    PuzzleListScene* grid = ShowGrid(Pack("LULA"));
    double side = grid->GetTile(0)->GetWidth();
    EXPECT_DOUBLE_EQ(side, grid->GetScreenBase() / 6);
    // Both widths are below 1.1 tiles and so give one column. The first leaves a gap of 0.025
    // tiles on each side, the second is narrower than the tile and leaves none.
    for (double width : {side * 1.05, side / 2}) {
        grid->SetSize(width, 960);
        // The layout is asked for directly, so that the tiles stand at the new width without
        // waiting for a frame.
        grid->OnSceneUpdateLayout();
        EXPECT_DOUBLE_EQ(grid->GetTile(0)->GetLeft(), PuzzleListScene::Gap(width, side, 1));
        EXPECT_DOUBLE_EQ(grid->GetTile(47)->GetLeft(), grid->GetTile(0)->GetLeft()) << "one column";
        EXPECT_GT(grid->GetTile(47)->GetTop(), grid->GetTile(46)->GetTop());
        // The content must end one gap below the last tile, or the list could not be scrolled far
        // enough to show that gap.
        EXPECT_DOUBLE_EQ(grid->GetContent()->GetHeight(),
                         grid->GetTile(47)->GetBottom() + PuzzleListScene::Gap(width, side, 1));
    }
}

TEST_F(PuzzleListSceneTest, APortraitGridPlacesTheTilesInEvenlySpacedColumns) {
    Launch(640, 960);
    PuzzleListScene* grid = ShowGrid(Pack("LULA"));
    double side = grid->GetTile(0)->GetWidth();
    // Taken from the tile's real side, so the test holds for any tile size. A side of 100 would
    // give 640 / 110 = 5.8, so 5 columns, and gaps of 140 / 6 = 23.3.
    int columns = PuzzleListScene::ColumnCount(640, side);
    double gap = PuzzleListScene::Gap(640, side, columns);
    EXPECT_NEAR(grid->GetTile(1)->GetLeft() - grid->GetTile(0)->GetRight(), gap, 1e-9);
    EXPECT_NEAR(640 - grid->GetTile(columns - 1)->GetRight(), gap, 1e-9) << "as much space at the right";
    // Tiles are numbered row by row from 0, so the tile whose index equals the column count is the
    // first of the second row.
    EXPECT_DOUBLE_EQ(grid->GetTile(columns)->GetLeft(), gap) << "the next row starts at the left";
    EXPECT_DOUBLE_EQ(grid->GetTile(columns)->GetTop(), grid->GetTile(0)->GetBottom() + gap);
    EXPECT_DOUBLE_EQ(grid->GetScroller()->GetTop(), grid->GetNavigationBar()->GetBottom());
}

TEST_F(PuzzleListSceneTest, PressingATileHighlightsItUntilTheFingerLeavesOrPressesAnother) {
    Launch(640, 960);
    PuzzleListScene* grid = ShowGrid(Pack("LULA"));
    // Works the place out anew on each call, so a tile asked for after a drag is found wherever
    // the list then stands.
    auto centre = [&](int i) {
        Kiv::Ptr<Kiv::Point> at = grid->GetTile(i)->GetOffsetFromParent(nullptr);
        double half = grid->GetTile(i)->GetWidth() / 2;
        return std::pair<float, float>(static_cast<float>(at->GetX() + half),
                                       static_cast<float>(at->GetY() + half));
    };
    auto [x0, y0] = centre(0);
    host->TouchDown(x0, y0);
    // The highlight comes only once the list has handed the touch on to the tile, so the finger
    // rests before the checks.
    host->Advance(0.3);
    ASSERT_NE(grid->GetHighlightPlate(), nullptr);
    Kiv::Clickable* tile = grid->GetTile(0);
    // There is one plate and one glow for the whole grid, and they are moved into the pressed
    // tile. Their parent therefore tells which tile is highlighted.
    EXPECT_EQ(grid->GetHighlightPlate()->GetParent(), tile);
    EXPECT_EQ(grid->GetHighlightGlow()->GetParent(), tile);
    // Both are larger than the tile: a tile of 100 gets a plate of 110 and a glow of 140, which
    // leaves 5 and 20 beyond each edge.
    EXPECT_DOUBLE_EQ(grid->GetHighlightPlate()->GetWidth(), tile->GetWidth() * 1.1);
    EXPECT_DOUBLE_EQ(grid->GetHighlightGlow()->GetWidth(), tile->GetWidth() * 1.4);
    EXPECT_DOUBLE_EQ(grid->GetHighlightGlow()->GetCenterX(), tile->GetWidth() / 2) << "centred on the tile";
    EXPECT_EQ(grid->GetHighlightGlow()->GetZOrder(), PuzzleListScene::GLOW_Z);

    // Three tile heights down is well outside the tile, whatever the gap is.
    host->TouchMove(x0, y0 + 3 * static_cast<float>(tile->GetHeight()));
    host->Advance(0.1);
    // The plate is only taken out of the tile and not thrown away, so the pointer stays valid
    // while its parent is null.
    EXPECT_EQ(grid->GetHighlightPlate()->GetParent(), nullptr) << "dragged off the tile";
    EXPECT_EQ(grid->GetHighlightGlow()->GetParent(), nullptr);
    host->TouchUp();
    host->Advance(0.5);

    auto [x1, y1] = centre(1);
    host->TouchDown(x1, y1);
    host->Advance(0.3);
    EXPECT_EQ(grid->GetHighlightPlate()->GetParent(), grid->GetTile(1)) << "moved to the other tile";
    // The touch is cancelled and not lifted, since lifting the finger here would click the tile
    // and open its level.
    host->TouchCancel();
}

TEST_F(PuzzleListSceneTest, ALockedTileDoesNothing) {
    Launch(640, 960);
    // No level is solved in this pack, so only level 0 is open and level 1 is the first locked
    // one.
    Kiv::Ptr<Tintwell::Package> pack = Sequential("LULA", Tintwell::_STR_PACK_LULA);
    PuzzleListScene* grid = ShowGrid(pack);
    ASSERT_EQ(grid->GetTileAction(1), PuzzleListScene::ACTION_LOCKED);
    // The history and the sound log are measured before the tap, as showing the grid has already
    // added to them.
    int history = Kiv::NavigationScene::GetHistoryLength();
    size_t sounds = host->Sounds().size();

    Kiv::Ptr<Kiv::Point> at = grid->GetTile(1)->GetOffsetFromParent(nullptr);
    double half = grid->GetTile(1)->GetWidth() / 2;
    host->Tap(static_cast<float>(at->GetX() + half), static_cast<float>(at->GetY() + half));
    Settle();
    // Even a click that reached it.
    Kiv::Ptr<Kiv::Array<Kiv::Object*>> params = new Kiv::Array<Kiv::Object*>();
    // The click carries the tile's index as its one parameter. Calling the method directly goes
    // round the disabled tile and shows that the handler refuses a locked level by itself.
    params->Add(Kiv::Ptr<Kiv::Integer>(new Kiv::Integer(1)));
    grid->InvokeMethod(PuzzleListScene::METHOD_ITEM_CLICKED, params);
    Settle();

    EXPECT_EQ(Shown(), grid);
    EXPECT_EQ(Kiv::NavigationScene::GetHistoryLength(), history);
    EXPECT_EQ(host->Sounds().size(), sounds) << "not even the click sound";
    // The plate is made at the first press, so null here means that no tile was ever highlighted,
    // unlike a plate that has lost its parent.
    EXPECT_EQ(grid->GetHighlightPlate(), nullptr) << "never pressed";
    EXPECT_EQ(Tintwell::Config::Shared()->GetCurGame(), nullptr);
}

TEST_F(PuzzleListSceneTest, TheAtlantisGridShowsItsOwnBackgroundUntilTheBackButtonOrKeyLeavesIt) {
    Launch(640, 960);
    Tintwell::PackagesScene* list = ShowRoot<Tintwell::PackagesScene>();
    Settle();
    // The two rounds leave by different ways, first the bar's button and then the back key, and
    // both must bring the common background back.
    for (bool key : {false, true}) {
        // Called on the list directly, as this row may lie below the part of the list that is in
        // view.
        list->OnItemClick(9);
        Settle();
        auto* grid = dynamic_cast<PuzzleListScene*>(Shown());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(Tintwell::MainWindow::Shared()->GetBackgroundName()->GetString(), "bk_atlantida");
        if (key)
            host->Back();
        else
            grid->InvokeMethod(Kiv::METHOD_ON_LEFT_BUTTON, nullptr);
        Settle();
        // The list is read again from the window, because the next round clicks on it and the old
        // pointer may no longer be the shown screen.
        list = dynamic_cast<Tintwell::PackagesScene*>(Shown());
        ASSERT_NE(list, nullptr) << "back on the pack list";
        EXPECT_EQ(Tintwell::MainWindow::Shared()->GetBackgroundName()->GetString(), "bk") << "key " << key;
    }
}

// The board grows out of the tapped tile's place on the screen (a board of fewer than 100 cells).
TEST_F(PuzzleListSceneTest, AnOpenTileStartsItsLevelWithTheBoardGrowingOutOfTheTile) {
    Launch(640, 960);
    Tintwell::Package* lula = Pack("LULA");
    Solve(lula, 5, 2);
    // A third level holds the saved game, so neither of the tapped tiles continues it: level 4
    // starts for the first time and level 5 is replayed.
    SaveGameOn(lula, 9);
    PuzzleListScene* grid = ShowGrid(lula);
    for (int level : {4, 5}) {
        Kiv::Clickable* tile = grid->GetTile(level);
        Kiv::Ptr<Kiv::Point> at = tile->GetOffsetFromParent(nullptr);
        // The side and the place are kept before the tap, since the grid and its tiles may be gone
        // once the play screen is shown.
        const double side = tile->GetWidth();
        const size_t sounds = host->Sounds().size();
        host->Tap(static_cast<float>(at->GetX() + side / 2), static_cast<float>(at->GetY() + side / 2));
        Tintwell::GameScene* game = WaitForGame();
        ASSERT_NE(game, nullptr) << "level " << level;
        EXPECT_EQ(game->GetPuzzle()->GetPackNumber(), level);
        // Either answer will do, because level 5 already has its two stars while level 4 can only
        // count as started.
        EXPECT_TRUE(lula->IsPuzzleStarted(level) || lula->GetPuzzleStars(level) > 0) << "marked started";
        EXPECT_NE(game->GetPuzzle(), Tintwell::Config::Shared()->GetCurGame()->GetPuzzle())
            << "not the saved game";
        Kiv::Layer* board = game->GetBoard();
        // The size is bounded from above now and from below after the transition, so a board that
        // appeared at its full size at once would fail here.
        EXPECT_LT(board->GetWidth(), 2 * side) << "at first about the tile's size";
        // The first frame seen may already be a little way into the growth, so the centre may be
        // off by half a tile.
        EXPECT_NEAR(board->GetCenterX(), at->GetX() + side / 2, side / 2);
        EXPECT_NEAR(board->GetCenterY(), at->GetY() + side / 2, side / 2);
        bool stopped = false;
        // Only the entries added since the tap count; an earlier stop of the music must not
        // satisfy the check.
        for (size_t i = sounds; i < host->Sounds().size(); ++i)
            stopped = stopped || host->Sounds()[i] == "StopMusic";
        EXPECT_TRUE(stopped) << "the menu music stops; the play screen starts its own";
        Settle();
        EXPECT_GT(board->GetWidth(), 3 * side) << "at its place";
        // The next round needs a grid to tap on, as the one before has given way to the play
        // screen.
        grid = ShowGrid(lula);
    }
}

TEST_F(PuzzleListSceneTest, TheSavedGamesTileOpensThatGame) {
    Launch(640, 960);
    Tintwell::Package* lula = Pack("LULA");
    SaveGameOn(lula, 9);
    // Held in a Ptr so that the puzzle stays alive until the comparison, which is by identity: the
    // same level loaded again would be another object.
    Kiv::Ptr<Tintwell::Puzzle> saved = Tintwell::Config::Shared()->GetCurGame()->GetPuzzle();
    PuzzleListScene* grid = ShowGrid(lula);
    ASSERT_EQ(grid->GetTileAction(9), PuzzleListScene::ACTION_CONTINUE);
    Kiv::Ptr<Kiv::Point> at = grid->GetTile(9)->GetOffsetFromParent(nullptr);
    const double half = grid->GetTile(9)->GetWidth() / 2;
    host->Tap(static_cast<float>(at->GetX() + half), static_cast<float>(at->GetY() + half));
    Tintwell::GameScene* game = WaitForGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetPuzzle(), saved.Get()) << "Config's game, not the level read anew";
    // Four halves are two tile sides, the same bound as for a level that is started anew.
    EXPECT_LT(game->GetBoard()->GetWidth(), 4 * half) << "growing out of the tile";
}

TEST_F(PuzzleListSceneTest, SelectLevelInThePlayScreenLeadsBackToThisGridOverThePackListAndHome) {
    Launch(640, 960);
    // ShowGrid puts the grid alone at the root of the history, with neither the home screen nor
    // the pack list below it.
    PuzzleListScene* grid = ShowGrid(Pack("HASSI"));
    Kiv::Ptr<Kiv::Point> at = grid->GetTile(2)->GetOffsetFromParent(nullptr);
    const double half = grid->GetTile(2)->GetWidth() / 2;
    host->Tap(static_cast<float>(at->GetX() + half), static_cast<float>(at->GetY() + half));
    Tintwell::GameScene* game = WaitForGame();
    ASSERT_NE(game, nullptr);
    Settle();
    game->OnSelectLevel();
    Settle();
    grid = dynamic_cast<PuzzleListScene*>(Shown());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(PuzzleListScene::package.Get(), Pack("HASSI"));
    EXPECT_TRUE(Pack("HASSI")->IsPuzzleStarted(2));
    // Three entries are the home screen, the pack list and this grid. The test began with the grid
    // alone, so leaving the play screen must have built the path below it.
    EXPECT_EQ(Kiv::NavigationScene::GetHistoryLength(), 3);
    // The two steps back walk that path and show what the length alone does not: which screens lie
    // there and in which order.
    host->Back();
    Settle();
    EXPECT_NE(dynamic_cast<Tintwell::PackagesScene*>(Shown()), nullptr);
    host->Back();
    Settle();
    EXPECT_NE(dynamic_cast<Tintwell::HomeScene*>(Shown()), nullptr);
}

TEST_F(PuzzleListSceneTest, AGridOfMixedTilesMatchesItsGoldensInPortraitLandscapeAndRussian) {
    struct Shot {
        int width, height;
        const char* language;
        const char* name;
    };
    for (Shot s : {Shot{640, 960, "en", "PuzzleListScene-640x960.png"},
                   Shot{960, 640, "en", "PuzzleListScene-960x640.png"},
                   Shot{640, 960, "ru", "PuzzleListScene-ru-640x960.png"},
                   Shot{320, 480, "ru", "PuzzleListScene-ru-320x480.png"}}) {
        Launch(s.width, s.height, s.language);
        Kiv::Ptr<Tintwell::Package> pack = Sequential("HIBERNIA", Tintwell::_STR_PACK_HIBERNIA);
        // The zeros at 5 and 6 break the run: level 5 is open after the solved level 4, and level
        // 6 is locked. Levels 7 to 9 are solved again, so level 10 is open and the locks begin at
        // 11.
        const int stars[] = {3, 3, 2, 1, 3, 0, 0, 2, 3, 1};
        for (int level = 0; level < 10; ++level)
            if (stars[level] > 0) Solve(pack, level, stars[level]);
        // Level 14 lies among the locked levels, so the picture also shows an open tile with locks
        // on both sides.
        SaveGameOn(Pack("HIBERNIA"), 14);
        ShowGrid(pack);
        KivTest::ExpectGolden(KivTest::Screenshot(s.name), GOLDEN, s.name, TOLERANCE);
        // Each picture has its own size or language, so the game is closed here and launched again
        // in the next round.
        host->Quit();
        host.reset();
    }
}

}  // namespace
