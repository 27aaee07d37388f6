// The play screen on the real program: steps through its buttons and board taps, the header's stars and
// the step limit, undo and redo, hints, help mode and the solution, the tutorial, leaving and coming back
// after a restart, and the win recorded even when the player leaves at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "KIV_Config.h"
#include "KIV_CongratulationMessageBox.h"
#include "KIV_GameLayer.h"
#include "KIV_HomeScene.h"
#include "KIV_KernelApp.h"
#include "KIV_MainWindow.h"
#include "KIV_MultiLabel.h"
#include "KIV_OptionScene.h"
#include "KIV_Package.h"
#include "KIV_PackageManager.h"
#include "KIV_PuzzleSolveInfo.h"
#include "KIV_WinScore.h"
#include "KIV_Window.h"

namespace {

using namespace Tintwell;
using KivTest::StepText;

// The words a message box shows, joined by blanks.
std::string ShownText(Kiv::MessageBox* box) {
    auto* label = dynamic_cast<Kiv::MultiLabel*>(box->GetMessageLabel());
    if (!label) return {};
    std::string text;
    for (int i = 0; i < label->GetWordCount(); ++i) {
        if (!text.empty()) text += ' ';
        text += label->GetWord(i)->GetText()->GetString();
    }
    return text;
}

int GoldStars(GameScene* scene) {
    int gold = 0;
    for (int i = 0; i < 3; ++i)
        gold += scene->IsHeaderStarGold(i) ? 1 : 0;
    return gold;
}

class GameSceneTest : public KivTest::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ASSERT_TRUE(Launch(640, 960));
    }

    Package* Hassi() { return PackNamed("HASSI"); }

    bool PopupShown() { return MainWindow::Shared()->IsPopupActive(); }
    void ClosePopup() {
        TapAt(5, 5);
        Advance(1);
    }
};

// The fifth … seventh steps of a level of L = 5 each cost a header star, and a star falls from the header
// each time; at the limit the colour buttons leave and every further tap explains the limit and points at
// undo, which brings the buttons back.
TEST_F(GameSceneTest, StepsBeyondTheSolutionCostAStarEachUntilTheLimitHidesTheColourButtons) {
    GameScene* scene = Open(Hassi(), 3);
    const int length = scene->GetPuzzle()->GetSolutionCount();
    const std::vector<int> steps = KivTest::LosingSequence(scene->GetPuzzle(), length + 2);
    ASSERT_EQ(static_cast<int>(steps.size()), length + 2);

    for (int n = 1; n <= length + 2; ++n) {
        const size_t sounds = SoundCount();
        Tap(scene->GetColorButton(steps[n - 1]));
        EXPECT_EQ(scene->GetBoard()->GetSteps(), n);
        EXPECT_EQ(scene->GetStepLabel()->GetText()->GetString(), StepText(n, length));
        const int expectedGold = n < length ? 3 : length + 2 - n;
        EXPECT_EQ(GoldStars(scene), expectedGold) << "after step " << n;
        EXPECT_EQ(scene->GetFallingStar() != nullptr && scene->GetFallingStar()->GetParent() != nullptr,
                  n >= length)
            << "a star falls from step L on; step " << n;
        Advance(0.8);
        EXPECT_EQ(SoundsSince(sounds, "starfall"), n >= length ? 1 : 0) << "step " << n;
        EXPECT_EQ(scene->AreColorButtonsShown(), n < length + 2) << "step " << n;
    }
    Kiv::Button* first = scene->GetColorButton(0);
    EXPECT_GE(first->GetTop(), scene->GetHeight()) << "the buttons rest below the screen";

    TapCell(scene->GetPuzzle()->GetSourceX(), scene->GetPuzzle()->GetSourceY());
    ASSERT_TRUE(PopupShown());
    EXPECT_NE(ShownText(scene->GetMessageBox()).find("No more steps!"), std::string::npos);
    EXPECT_TRUE(scene->GetUndoTip()->GetVisibleFlag()) << "the undo hint starts";
    ClosePopup();
    EXPECT_EQ(scene->GetBoard()->GetSteps(), length + 2);

    Tap(scene->GetUndoButton());
    Advance(0.5);
    EXPECT_EQ(scene->GetBoard()->GetSteps(), length + 1);
    EXPECT_TRUE(scene->AreColorButtonsShown());
    EXPECT_FALSE(scene->GetUndoTip()->GetVisibleFlag());
    EXPECT_DOUBLE_EQ(first->GetTop() + first->GetHeight() + scene->GetDefIndent(), scene->GetHeight());
    EXPECT_EQ(GoldStars(scene), 1);
}

// Undo and redo walk the history through their buttons; each is enabled only while it has a step to take.
TEST_F(GameSceneTest, UndoAndRedoButtonsWalkTheHistoryAndAreEnabledOnlyWhenTheyHaveAStep) {
    GameScene* scene = Open(Hassi(), 0);
    Puzzle* level = scene->GetPuzzle();
    EXPECT_FALSE(scene->GetUndoButton()->GetEnabledFlag());
    EXPECT_FALSE(scene->GetRedoButton()->GetEnabledFlag());
    Press(level->GetSolutionStep(0));
    Press(level->GetSolutionStep(1));
    EXPECT_TRUE(scene->GetUndoButton()->GetEnabledFlag());
    EXPECT_FALSE(scene->GetRedoButton()->GetEnabledFlag());

    Tap(scene->GetUndoButton());
    Tap(scene->GetUndoButton());
    EXPECT_EQ(scene->GetBoard()->GetSteps(), 0);
    EXPECT_TRUE(scene->GetBoard()->IsInitialState());
    EXPECT_FALSE(scene->GetUndoButton()->GetEnabledFlag());
    EXPECT_TRUE(scene->GetRedoButton()->GetEnabledFlag());
    EXPECT_EQ(scene->GetStepLabel()->GetText()->GetString(), StepText(0, level->GetSolutionCount()));

    Tap(scene->GetRedoButton());
    EXPECT_EQ(scene->GetBoard()->GetSteps(), 1);
    EXPECT_TRUE(scene->GetRedoButton()->GetEnabledFlag());
    Tap(scene->GetRedoButton());
    EXPECT_EQ(scene->GetBoard()->GetSteps(), 2);
    EXPECT_FALSE(scene->GetRedoButton()->GetEnabledFlag());

    // A new step after an undo drops the undone one.
    Tap(scene->GetUndoButton());
    Press(level->GetSolutionStep(1));
    EXPECT_FALSE(scene->GetRedoButton()->GetEnabledFlag());
}

// A tap on the board steps only when the tapped cell would join the region; every other tap does nothing,
// no shake and no hints. A tap outside the cells, where rounding would reach past the last column or row,
// never reaches the rules.
TEST_F(GameSceneTest, BoardTapsStepOnlyOnCellsTheRegionCanReach) {
    GameScene* scene = Open(Hassi(), 0);
    GameLayer* board = scene->GetBoard();
    Puzzle* level = scene->GetPuzzle();
    int reachable[2] = {-1, -1};
    int unreachable[2] = {-1, -1};
    int empty[2] = {-1, -1};
    for (int x = 0; x < level->GetWidth(); ++x)
        for (int y = 0; y < level->GetHeight(); ++y) {
            const int code = board->GetCell(x, y);
            if (board->IsSource(x, y)) continue;
            int* slot = code >= level->GetColorCount()      ? empty
                        : board->CanMakeStepFromBoard(x, y) ? reachable
                                                            : unreachable;
            slot[0] = x;
            slot[1] = y;
        }
    ASSERT_GE(reachable[0], 0);
    ASSERT_GE(unreachable[0], 0);

    struct Case {
        int x, y;
        const char* why;
    };
    const Case refused[] = {{level->GetSourceX(), level->GetSourceY(), "a cell of the region"},
                            {unreachable[0], unreachable[1], "a cell its own colour cannot bring in"},
                            {empty[0], empty[1], "an empty cell"}};
    for (const Case& c : refused) {
        if (c.x < 0) continue;
        const size_t sounds = SoundCount();
        TapCell(c.x, c.y);
        EXPECT_EQ(board->GetSteps(), 0) << c.why;
        EXPECT_EQ(SoundsSince(sounds, "badmove"), 0) << c.why;
        EXPECT_FALSE(scene->GetHintArrow(0)->GetVisibleFlag()) << c.why;
    }

    const int color = board->GetCell(reachable[0], reachable[1]);
    TapCell(reachable[0], reachable[1]);
    EXPECT_EQ(board->GetSteps(), 1);
    EXPECT_TRUE(board->IsSource(reachable[0], reachable[1]));
    EXPECT_EQ(board->GetCell(level->GetSourceX(), level->GetSourceY()), color);

    // The board wider than its cells, as it is while it grows in: taps right of the last column.
    const double c = board->GetCellSize();
    board->SetSize(board->Kiv::Layer::GetWidth() + 2 * c, board->Kiv::Layer::GetHeight());
    ASSERT_DOUBLE_EQ(board->GetCellSize(), c);
    float x = 0, y = 0;
    CenterOf(board, &x, &y);
    TapAt(static_cast<float>(board->GetLeft() + board->Kiv::Layer::GetWidth() - c / 2), y);
    Advance(0.3);
    EXPECT_EQ(board->GetSteps(), 1);
}

// A colour that borders the region nowhere is a bad move: the board shakes, and the arrows point at the
// colours that would step, on boards of several sizes after a few steps each.
TEST_F(GameSceneTest, ABadMoveShakesTheBoardAndPointsAtThePossibleColours) {
    struct Case {
        const char* pack;
        int level;
        int stepsBefore;
    };
    for (const Case& c :
         {Case{"LULA", 2, 1}, Case{"HASSI", 0, 2}, Case{"TENGIZ", 3, 3}, Case{"ATLANTIDA", 1, 4}}) {
        const std::string what = std::string(c.pack) + " #" + std::to_string(c.level + 1);
        GameScene* scene = Open(PackNamed(c.pack), c.level);
        GameLayer* board = scene->GetBoard();
        for (int n = 0; n < c.stepsBefore; ++n)
            Press(scene->GetPuzzle()->GetSolutionStep(n));
        // After a step the region's own colour borders nothing of its colour any more.
        const int mask = board->GetPossibleStepsMask();
        int refused = -1;
        for (int color = 0; color < scene->GetColorButtonCount(); ++color)
            if ((mask & (1 << color)) == 0) refused = color;
        ASSERT_GE(refused, 0) << what;
        const double left = board->GetLeft();
        const size_t sounds = SoundCount();
        Tap(scene->GetColorButton(refused));
        EXPECT_EQ(board->GetSteps(), c.stepsBefore) << what;
        EXPECT_EQ(SoundsSince(sounds, "badmove"), 1) << what;
        EXPECT_TRUE(scene->IsIgnoringTouches()) << what << ": while the board shakes";
        Advance(2);
        EXPECT_FALSE(scene->IsIgnoringTouches()) << what;
        EXPECT_DOUBLE_EQ(board->GetLeft(), left) << what;
        for (int color = 0; color < scene->GetColorButtonCount(); ++color)
            EXPECT_EQ(scene->GetHintArrow(color)->GetVisibleFlag(), (mask & (1 << color)) != 0)
                << what << ", colour " << color;
        Press(scene->GetPuzzle()->GetSolutionStep(c.stepsBefore));
        for (int color = 0; color < scene->GetColorButtonCount(); ++color)
            EXPECT_FALSE(scene->GetHintArrow(color)->GetVisibleFlag()) << what << ": a step hides the hints";
        host->Back();
        Advance(1);
    }
}

// A turned window lays the screen out for landscape: everything within the window, the hints ended, and
// the level goes on where it was.
TEST_F(GameSceneTest, ATurnedWindowLaysTheScreenOutAgainAndPlayGoesOn) {
    GameScene* scene = Open(Hassi(), 8);
    Puzzle* level = scene->GetPuzzle();
    Press(level->GetSolutionStep(0));
    Press(level->GetSolutionStep(0));
    Advance(2);
    Kiv::kernelApp->SetOrientation(3);
    Advance(1);
    ASSERT_EQ(scene->GetWidth(), 960);
    for (Kiv::Layer* layer :
         {static_cast<Kiv::Layer*>(scene->GetBoard()), static_cast<Kiv::Layer*>(scene->GetMenuButton()),
          static_cast<Kiv::Layer*>(scene->GetRedoButton()),
          static_cast<Kiv::Layer*>(scene->GetColorButton(scene->GetColorButtonCount() - 1))}) {
        EXPECT_GE(layer->GetLeft(), 0);
        EXPECT_LE(layer->GetRight(), 960);
        EXPECT_GE(layer->GetTop(), 0);
        EXPECT_LE(layer->GetBottom(), 640);
    }
    for (int color = 0; color < scene->GetColorButtonCount(); ++color)
        EXPECT_FALSE(scene->GetHintArrow(color)->GetVisibleFlag());
    Press(level->GetSolutionStep(1));
    EXPECT_EQ(scene->GetBoard()->GetSteps(), 2);
    EXPECT_EQ(scene->GetStepLabel()->GetText()->GetString(), StepText(2, level->GetSolutionCount()));
}

// Tapping the header's stars explains the stars before the limit, without "No more steps!".
TEST_F(GameSceneTest, TappingTheHeaderStarsExplainsTheStepLimit) {
    GameScene* scene = Open(Hassi(), 0);
    Tap(scene->GetHeaderStar(1));
    ASSERT_TRUE(PopupShown());
    const std::string text = ShownText(scene->GetMessageBox());
    const int length = scene->GetPuzzle()->GetSolutionCount();
    EXPECT_EQ(text.find("No more steps!"), std::string::npos) << text;
    EXPECT_NE(text.find("Complete level in the minimum number of steps"), std::string::npos) << text;
    for (int n : {length, length + 1, length + 2})
        EXPECT_NE(text.find(std::to_string(n) + " steps:"), std::string::npos) << n << ": " << text;
    EXPECT_FALSE(scene->GetUndoTip()->GetVisibleFlag());
    ClosePopup();
    EXPECT_FALSE(PopupShown());
}

// The menu's Options opens the options screen over the game; back builds the play screen again on the saved
// position, in help mode when it was on.
TEST_F(GameSceneTest, TheOptionsFromTheMenuReturnToTheGameInHelpMode) {
    GameScene* scene = Open(Hassi(), 1);
    Puzzle* level = scene->GetPuzzle();
    Press(level->GetSolutionStep(0));
    Tap(scene->GetHelpButton());
    Advance(1);
    Tap(scene->GetMessageBox()->GetItem(0)->button);
    Advance(1);
    ASSERT_TRUE(scene->IsHelpMode());
    Press(level->GetSolutionStep(0));

    scene->InvokeMethod(GameScene::METHOD_OPTIONS, nullptr);
    Advance(1);
    ASSERT_NE(dynamic_cast<Tintwell::OptionScene*>(MainWindow::Shared()->GetScene()), nullptr);
    host->Back();
    WaitUntilPlayable();
    GameScene* again = Scene();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsHelpMode());
    EXPECT_EQ(again->GetBoard()->GetSteps(), 1) << "on the saved position";

    again->InvokeMethod(GameScene::METHOD_HELP, nullptr);
    ASSERT_FALSE(again->IsHelpMode());
    again->InvokeMethod(GameScene::METHOD_OPTIONS, nullptr);
    Advance(1);
    host->Back();
    WaitUntilPlayable();
    ASSERT_NE(Scene(), nullptr);
    EXPECT_FALSE(Scene()->IsHelpMode()) << "help mode comes back only when it was on";
}

// Help after some steps asks first; after OK the board starts again at step 0 with its time kept, the hand
// points at the solution's colours, a wrong colour only shakes, and the win that follows scores 0.
TEST_F(GameSceneTest, TheSolutionRestartsTheBoardKeepsTheTimeGuidesEveryStepAndScoresZero) {
    GameScene* scene = Open(Hassi(), 1);
    Puzzle* level = scene->GetPuzzle();
    Press(level->GetSolutionStep(0));
    Advance(5);
    const double elapsed = scene->GetBoard()->GetElapsedTime();
    Tap(scene->GetHelpButton());
    ASSERT_TRUE(PopupShown()) << "the question comes first";
    EXPECT_FALSE(scene->IsHelpMode());
    Advance(1);
    Tap(scene->GetMessageBox()->GetItem(0)->button);
    Advance(1);
    ASSERT_TRUE(scene->IsHelpMode());
    EXPECT_EQ(scene->GetBoard()->GetSteps(), 0);
    EXPECT_TRUE(scene->GetBoard()->IsInitialState());
    EXPECT_GE(scene->GetBoard()->GetElapsedTime(), elapsed);
    EXPECT_TRUE(level->GetPackage()->IsPuzzleSolutionUsed(1));
    EXPECT_TRUE(scene->GetHelpCircle()->GetVisibleFlag());

    for (int n = 0; n < level->GetSolutionCount(); ++n) {
        const int color = level->GetSolutionStep(n);
        ASSERT_NE(scene->GetHand(), nullptr);
        EXPECT_TRUE(scene->GetHand()->GetVisibleFlag()) << "step " << n;
        float handX = 0, handY = 0, buttonX = 0, buttonY = 0;
        KivTest::GameSceneFixture::CenterOf(scene->GetHand(), &handX, &handY);
        KivTest::GameSceneFixture::CenterOf(scene->GetColorButton(color), &buttonX, &buttonY);
        EXPECT_NEAR(handX, buttonX, 1) << "the hand points at step " << n;
        if (n == 0) {
            const int wrong = (color + 1) % level->GetColorCount();
            const size_t sounds = SoundCount();
            Tap(scene->GetColorButton(wrong));
            Advance(1);
            EXPECT_EQ(scene->GetBoard()->GetSteps(), 0);
            EXPECT_EQ(SoundsSince(sounds, "badmove"), 1);
            for (int c = 0; c < scene->GetColorButtonCount(); ++c)
                EXPECT_FALSE(scene->GetHintArrow(c)->GetVisibleFlag()) << "no hints in help mode";
        }
        Press(color);
    }
    ASSERT_TRUE(scene->GetBoard()->IsCompleted());
    ASSERT_NE(scene->GetWinScore(), nullptr);
    EXPECT_EQ(scene->GetWinScore()->GetShownScore(), 0);
    EXPECT_EQ(level->GetPackage()->GetPuzzleStars(1), 3);
    EXPECT_EQ(Config::Shared()->GetTotalScores(), 0);
}

// The first level of the simplest pack teaches: no help button, the hand on every step, the rules in a box.
TEST_F(GameSceneTest, TheFirstLevelOfTheSimplestPackIsATutorial) {
    GameScene* scene = Open(PackNamed(PackageManager::SIMPLEST_PACKAGE), 0);
    EXPECT_TRUE(scene->IsTutorialMode());
    EXPECT_FALSE(scene->GetHelpButton()->GetVisibleFlag());
    Advance(1);
    ASSERT_TRUE(PopupShown());
    const std::string text = ShownText(scene->GetMessageBox());
    EXPECT_NE(text.find("The game starts in the cell labeled S."), std::string::npos) << text;
    EXPECT_NE(text.find("GOOD LUCK!"), std::string::npos) << text;
    ClosePopup();
    ASSERT_NE(scene->GetHand(), nullptr);
    EXPECT_TRUE(scene->GetHand()->GetVisibleFlag());
    EXPECT_EQ(scene->GetSolutionIndex(), 0);

    GameScene* other = Open(PackNamed(PackageManager::SIMPLEST_PACKAGE), 1);
    EXPECT_FALSE(other->IsTutorialMode());
    EXPECT_TRUE(other->GetHelpButton()->GetVisibleFlag());
}

// A small board pours from one tube, a larger one from two; once poured it is the level's.
TEST_F(GameSceneTest, TheIntroPoursFromOneTubeOrTwoAndLeavesTheLevelsCells) {
    struct Case {
        const char* pack;
        int tubes;
    };
    for (const Case& c : {Case{"LULA", 1}, Case{"HIBERNIA", 2}, Case{"ATLANTIDA", 2}}) {
        Kiv::Ptr<Puzzle> level = PackNamed(c.pack)->LoadPuzzle(3);
        GameScene::StartNewPuzzle(level, nullptr);
        MainWindow::Shared()->ShowScene(Kiv::Ptr<GameScene>(new GameScene(MainWindow::Shared())));
        Advance(1);
        GameScene* scene = Scene();
        ASSERT_TRUE(scene->IsIntroRunning()) << c.pack;
        EXPECT_EQ(scene->GetTubeCount(), c.tubes) << c.pack;
        EXPECT_FALSE(scene->AreColorButtonsShown()) << c.pack;
        EXPECT_FALSE(scene->GetBoard()->GetSourceMarker()->GetVisibleFlag()) << c.pack;
        WaitUntilPlayable();
        EXPECT_TRUE(scene->AreColorButtonsShown()) << c.pack;
        EXPECT_TRUE(scene->GetBoard()->GetSourceMarker()->GetVisibleFlag()) << c.pack;
        EXPECT_TRUE(scene->GetBoard()->IsInitialState()) << c.pack;
        EXPECT_EQ(scene->GetTubeCount(), 0) << c.pack << ": the tubes have left";
        host->Back();
        Advance(1);
    }
}

// The back key waits while the level pours in, and closing the program then saves no game: after a restart
// none is offered.
TEST_F(GameSceneTest, ClosingDuringTheIntroSavesNoGame) {
    Kiv::Ptr<Puzzle> level = Hassi()->LoadPuzzle(4);
    GameScene::StartNewPuzzle(level, nullptr);
    level = nullptr;
    MainWindow::Shared()->ShowScene(Kiv::Ptr<GameScene>(new GameScene(MainWindow::Shared())));
    Advance(1.2);
    ASSERT_TRUE(Scene()->IsIntroRunning());
    host->Back();
    Advance(0.1);
    EXPECT_NE(Scene(), nullptr) << "the back key waits for the Menu button";
    ASSERT_TRUE(Restart());
    EXPECT_EQ(Config::Shared()->GetCurGame(), nullptr);
    EXPECT_TRUE(Hassi()->IsPuzzleStarted(4));
}

// A game left mid-level comes back after a restart as it was: steps, time and the history undo walks.
TEST_F(GameSceneTest, AGameLeftMidLevelComesBackAfterARestartWithItsStepsTimeAndHistory) {
    GameScene* scene = Open(Hassi(), 2);
    for (int n = 0; n < 3; ++n)
        Press(scene->GetPuzzle()->GetSolutionStep(n));
    Tap(scene->GetUndoButton());
    ASSERT_EQ(scene->GetBoard()->GetSteps(), 2);
    Advance(10);
    const double elapsed = scene->GetBoard()->GetElapsedTime();
    Kiv::Ptr<GameState> before = scene->GetBoard()->GetState();
    host->Back();
    Advance(1);
    ASSERT_TRUE(Restart());

    PuzzleWithState* saved = Config::Shared()->GetCurGame();
    ASSERT_NE(saved, nullptr);
    ASSERT_NE(saved->GetState(), nullptr);
    MainWindow::Shared()->ShowScene(Kiv::Ptr<GameScene>(new GameScene(MainWindow::Shared())));
    WaitUntilPlayable();
    scene = Scene();
    ASSERT_NE(scene, nullptr);
    Puzzle* level = scene->GetPuzzle();
    EXPECT_FALSE(scene->IsIntroRunning()) << "a continued level pours no more";
    GameLayer* board = scene->GetBoard();
    EXPECT_EQ(board->GetSteps(), 2);
    EXPECT_EQ(scene->GetStepLabel()->GetText()->GetString(), StepText(2, level->GetSolutionCount()));
    EXPECT_GE(board->GetElapsedTime(), elapsed);
    EXPECT_LT(board->GetElapsedTime(), elapsed + 2);
    for (int x = 0; x < level->GetWidth(); ++x)
        for (int y = 0; y < level->GetHeight(); ++y)
            EXPECT_EQ(board->GetCell(x, y), before->GetBoard()->GetAt(x, y));
    Tap(scene->GetRedoButton());
    EXPECT_EQ(board->GetSteps(), 3) << "the undone step is still there to redo";
    Tap(scene->GetUndoButton());
    Tap(scene->GetUndoButton());
    Tap(scene->GetUndoButton());
    EXPECT_EQ(board->GetSteps(), 0);
    EXPECT_TRUE(board->IsInitialState());
}

// The fault: the win waits 0.7 s for its celebration, and the back key does not. The win is recorded at
// the winning step, so leaving at once and restarting finds the stars, the score and the time.
TEST_F(GameSceneTest, AWinIsRecordedEvenWhenThePlayerLeavesAtOnce) {
    GameScene* scene = Open(Hassi(), 5);
    Puzzle* level = scene->GetPuzzle();
    const int length = level->GetSolutionCount();
    for (int n = 0; n < length - 1; ++n)
        Press(level->GetSolutionStep(n));
    Tap(scene->GetColorButton(level->GetSolutionStep(length - 1)));
    ASSERT_TRUE(scene->GetBoard()->IsCompleted());
    host->Back();
    Advance(2);
    ASSERT_TRUE(Restart());
    Package* pack = Hassi();
    EXPECT_EQ(pack->GetPuzzleStars(5), 3);
    Kiv::Ptr<PuzzleSolveInfo> info = pack->GetPuzzleSolveInfo(5);
    ASSERT_NE(info, nullptr);
    EXPECT_GT(info->GetScore(), 0);
    EXPECT_EQ(Config::Shared()->GetTotalScores(), info->GetScore());
    EXPECT_EQ(Config::Shared()->GetCurGame(), nullptr) << "a won level is not offered again";
}

// The win's message offers the next level except on the last level of a pack; Next opens it poured in
// anew, Replay the same level, Main Menu leaves.
TEST_F(GameSceneTest, TheWinMessageOffersTheNextLevelExceptOnThePacksLast) {
    GameScene* scene = Open(Hassi(), 6);
    for (int n = 0; n < scene->GetPuzzle()->GetSolutionCount(); ++n)
        Press(scene->GetPuzzle()->GetSolutionStep(n));
    Advance(4);
    Tap(scene->GetCongratulation()->GetItem(0)->button);
    Advance(1.2);
    GameScene* next = Scene();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, scene);
    EXPECT_EQ(next->GetPuzzle()->GetPackNumber(), 7);
    EXPECT_TRUE(next->IsIntroRunning());
    EXPECT_TRUE(Hassi()->IsPuzzleStarted(7));
    WaitUntilPlayable();
    for (int n = 0; n < next->GetPuzzle()->GetSolutionCount(); ++n)
        Press(next->GetPuzzle()->GetSolutionStep(n));
    Advance(4);
    Tap(next->GetCongratulation()->GetItem(1)->button);
    Advance(0.5);
    ASSERT_NE(Scene(), nullptr);
    EXPECT_EQ(Scene()->GetPuzzle()->GetPackNumber(), 7) << "Replay";
    WaitUntilPlayable();
    host->Back();
    Advance(1);

    for (int number : {0, Hassi()->GetCount() - 1}) {
        GameScene* scene = Open(Hassi(), number);
        Puzzle* level = scene->GetPuzzle();
        for (int n = 0; n < level->GetSolutionCount(); ++n)
            Press(level->GetSolutionStep(n));
        Advance(4);
        ASSERT_NE(scene->GetCongratulation(), nullptr);
        const int buttons = scene->GetCongratulation()->GetButtonCount();
        EXPECT_EQ(buttons, number == 0 ? 3 : 2) << "level " << number;
        EXPECT_EQ(scene->GetCongratulation()->GetItem(0)->text->GetString(), number == 0 ? "Next" : "Replay");
        Tap(scene->GetCongratulation()->GetItem(buttons - 1)->button);
        Advance(1);
        EXPECT_NE(dynamic_cast<HomeScene*>(MainWindow::Shared()->GetScene()), nullptr)
            << "Main Menu goes home";
        EXPECT_EQ(Kiv::NavigationScene::GetHistoryLength(), 1) << "with no way back to the level";
    }
}

// A window too low for a whole pixel per cell of the largest board: the intro pours unseen and ends, and the
// level plays on.
class GameSceneInATinyWindow : public KivTest::GameSceneFixture {};

TEST_F(GameSceneInATinyWindow, TheIntroEndsAndStepsAreTaken) {
    ASSERT_TRUE(Launch(1280, 72));
    GameScene* scene = Open(PackNamed("ATLANTIDA"), 0);
    ASSERT_LT(scene->GetBoard()->GetCellSize(), 1);
    Kiv::kernelApp->SetOrientation(3);
    Advance(1);
    Press(scene->GetPuzzle()->GetSolutionStep(0));
    EXPECT_EQ(scene->GetBoard()->GetSteps(), 1);
}

}  // namespace
