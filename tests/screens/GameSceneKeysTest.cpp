// The play screen by keyboard on the real program, keys sent as the host sends them: the digits press the
// colour buttons, Z and Y (also with Ctrl, and Ctrl+Shift+Z) undo and redo, H toggles help mode, M and F10
// open the menu. A key does what a click on its button does, nothing where that button takes no click, and
// never also moves the focus ring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "KIV_FocusRing.h"
#include "KIV_GameLayer.h"
#include "KIV_KeyCodes.h"
#include "KIV_MainWindow.h"
#include "KIV_Package.h"
#include "KIV_Puzzle.h"
#include "KIV_WinScore.h"

namespace {

using namespace Tintwell;
using Kiv::KeyCodes;

constexpr int CTRL_Z = KeyCodes::CTRL | 'z';
constexpr int CTRL_Y = KeyCodes::CTRL | 'y';
constexpr int CTRL_SHIFT_Z = KeyCodes::CTRL | KeyCodes::SHIFT | 'z';
constexpr int F10 = KeyCodes::F1 + 9;

int ColorKey(int color) {
    return '1' + color;
}

class GameSceneKeysTest : public KivTest::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ASSERT_TRUE(Launch(640, 960));
    }

    Package* Hassi() { return PackNamed("HASSI"); }
    bool PopupShown() { return MainWindow::Shared()->IsPopupActive(); }
    bool RingShown() { return MainWindow::Shared()->GetFocusRing()->IsShown(); }

    // A key, then the time its button's press and the step's flow take.
    void Key(int key) {
        host->Key(key);
        Advance(0.3);
    }
};

// A level won by keys alone: every step on the digits, a detour through each undo and redo key, the win
// recorded as after clicks, and the focus ring never woken.
TEST_F(GameSceneKeysTest, ALevelIsWonByKeysAloneAndTheKeysNeverReachTheFocusRing) {
    GameScene* scene = Open(Hassi(), 2);
    Puzzle* level = scene->GetPuzzle();
    GameLayer* board = scene->GetBoard();
    const int length = level->GetSolutionCount();
    ASSERT_GE(length, 3);

    const size_t sounds = SoundCount();
    host->Key(ColorKey(level->GetSolutionStep(0)));
    EXPECT_TRUE(scene->GetColorButton(level->GetSolutionStep(0))->IsPressed()) << "the press shows";
    Advance(0.3);
    EXPECT_FALSE(scene->GetColorButton(level->GetSolutionStep(0))->IsPressed());
    EXPECT_EQ(board->GetSteps(), 1);
    EXPECT_GE(SoundsSince(sounds, "water"), 1) << "the step sounds as after a click";

    Key(ColorKey(level->GetSolutionStep(1)));
    ASSERT_EQ(board->GetSteps(), 2);
    // Each undo key takes one step back, each redo key one forward again.
    const struct {
        int key;
        int steps;
    } walk[] = {{'z', 1}, {CTRL_Z, 0}, {'y', 1}, {CTRL_Y, 2}, {'z', 1}, {CTRL_SHIFT_Z, 2}};
    for (const auto& w : walk) {
        Key(w.key);
        EXPECT_EQ(board->GetSteps(), w.steps) << KeyCodes::Name(w.key);
    }
    EXPECT_FALSE(scene->GetRedoButton()->GetEnabledFlag());

    for (int n = 2; n < length; ++n)
        Key(ColorKey(level->GetSolutionStep(n)));
    ASSERT_TRUE(board->IsCompleted());
    ASSERT_NE(scene->GetWinScore(), nullptr);
    EXPECT_EQ(level->GetPackage()->GetPuzzleStars(2), 3);
    EXPECT_FALSE(RingShown()) << "the play keys are the screen's alone";
}

// The keys do nothing where their buttons take no click: undo and redo without a step, the colours during
// the intro, at the step limit and after the win, a key past the level's colours, and any key while a box
// is shown above the screen.
TEST_F(GameSceneKeysTest, KeysDoNothingWhileTheirButtonsTakeNoClick) {
    GameScene* scene = Open(Hassi(), 0);
    Puzzle* level = scene->GetPuzzle();
    GameLayer* board = scene->GetBoard();
    for (int key : {int{'z'}, CTRL_Z, int{'y'}, CTRL_Y, CTRL_SHIFT_Z, ColorKey(level->GetColorCount())}) {
        Key(key);
        EXPECT_EQ(board->GetSteps(), 0) << KeyCodes::Name(key);
        EXPECT_FALSE(PopupShown()) << KeyCodes::Name(key);
    }
    EXPECT_FALSE(RingShown());

    // A box above the screen keeps the keys: no step under it.
    Tap(scene->GetMenuButton());
    Advance(1);
    ASSERT_TRUE(PopupShown());
    Key(ColorKey(level->GetSolutionStep(0)));
    EXPECT_EQ(board->GetSteps(), 0);
    host->Key(KeyCodes::BACK);
    Advance(1);
    ASSERT_FALSE(PopupShown());

    // Up to the step limit: the colour buttons have left, their keys with them; undo brings them back.
    const std::vector<int> steps = KivTest::LosingSequence(level, level->GetSolutionCount() + 2);
    ASSERT_FALSE(steps.empty());
    for (int color : steps)
        Key(ColorKey(color));
    ASSERT_FALSE(scene->AreColorButtonsShown());
    const int atLimit = board->GetSteps();
    for (int color = 0; color < level->GetColorCount(); ++color)
        Key(ColorKey(color));
    EXPECT_EQ(board->GetSteps(), atLimit);
    EXPECT_FALSE(PopupShown()) << "a key is no tap on the board";
    Key('z');
    EXPECT_EQ(board->GetSteps(), atLimit - 1);
    EXPECT_TRUE(scene->AreColorButtonsShown());

    // After the win the screen takes no touches and no keys.
    Kiv::Ptr<Puzzle> next = Hassi()->LoadPuzzle(1);
    GameScene::StartNewPuzzle(next, nullptr);
    MainWindow::Shared()->ShowScene(Kiv::Ptr<GameScene>(new GameScene(MainWindow::Shared())));
    Advance(0.1);
    scene = Scene();
    ASSERT_TRUE(scene->IsIntroRunning() || scene->IsSceneAnimating());
    Key(ColorKey(next->GetSolutionStep(0)));
    EXPECT_EQ(scene->GetBoard()->GetSteps(), 0) << "no step during the intro";
    WaitUntilPlayable();
    for (int n = 0; n < next->GetSolutionCount(); ++n)
        Key(ColorKey(next->GetSolutionStep(n)));
    ASSERT_TRUE(scene->GetBoard()->IsCompleted());
    ASSERT_TRUE(scene->IsIgnoringTouches());
    Key('z');
    EXPECT_EQ(scene->GetBoard()->GetSteps(), next->GetSolutionCount()) << "no undo after the win";
}

// H asks for the solution as the help button does, Enter answers OK and help mode starts, H leaves it; M and
// F10 open the menu, which Escape closes again.
TEST_F(GameSceneKeysTest, HelpAndMenuKeysPressTheirButtons) {
    GameScene* scene = Open(Hassi(), 1);
    Key('h');
    Advance(1);
    ASSERT_TRUE(PopupShown()) << "the question comes first";
    EXPECT_FALSE(scene->IsHelpMode());
    Key(KeyCodes::ENTER);
    Advance(1);
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(scene->IsHelpMode());
    Key('h');
    EXPECT_FALSE(scene->IsHelpMode());

    for (int key : {int{'m'}, F10}) {
        Key(key);
        Advance(1);
        EXPECT_TRUE(PopupShown()) << KeyCodes::Name(key);
        host->Key(KeyCodes::BACK);
        Advance(1);
        EXPECT_FALSE(PopupShown()) << KeyCodes::Name(key);
        EXPECT_EQ(Scene(), scene) << "Escape closes the menu only";
    }
    EXPECT_FALSE(RingShown());
}

}  // namespace
