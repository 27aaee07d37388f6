// The play screen in windows of many shapes with the largest board: wider than tall it takes its landscape
// layout (the buttons in columns beside the board), which gives the board at least the room the portrait
// layout did; every clickable stays inside the window, a level is won, and a resize mid-level keeps the game.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "KIV_GameLayer.h"
#include "KIV_HostBridge.h"

namespace {

using namespace Tintwell;

struct Shape {
    int width, height;
    // The cell size the portrait layout gave the largest board in this window.
    double portraitCell;
};

const Shape SHAPES[] = {
    {960, 640, 24}, {640, 360, 10}, {1280, 400, 0}, {1280, 720, 0}, {640, 960, 0},
};

class GameSceneLandscapeTest : public KivTest::GameSceneFixture {
protected:
    GameScene* OpenLargest() { return Open(PackNamed("ATLANTIDA"), 0); }

    static void ExpectClickablesInside(int width, int height) {
        for (const Kiv::HostBridge::ShownLayer& layer : Kiv::HostBridge::ShownLayers()) {
            if (!layer.clickable) continue;
            EXPECT_GE(layer.left, 0) << width << "x" << height << " " << layer.className << " " << layer.text;
            EXPECT_GE(layer.top, 0) << width << "x" << height << " " << layer.className << " " << layer.text;
            EXPECT_LE(layer.left + layer.width, width + 0.5) << width << "x" << height << " " << layer.text;
            EXPECT_LE(layer.top + layer.height, height + 0.5) << width << "x" << height << " " << layer.text;
        }
    }

    static bool Overlap(Kiv::Layer* a, Kiv::Layer* b) {
        return a->GetLeft() < b->GetRight() && b->GetLeft() < a->GetRight() && a->GetTop() < b->GetBottom() &&
               b->GetTop() < a->GetBottom();
    }

    static void ExpectButtonsClearOfBoard(GameScene* scene) {
        for (int i = 0; i < scene->GetColorButtonCount(); ++i)
            EXPECT_FALSE(Overlap(scene->GetColorButton(i), scene->GetBoard())) << "colour " << i;
        for (Kiv::Button* button :
             {scene->GetMenuButton(), scene->GetHelpButton(), scene->GetUndoButton(), scene->GetRedoButton()})
            EXPECT_FALSE(Overlap(button, scene->GetBoard()));
    }
};

TEST_F(GameSceneLandscapeTest, EachShapeGivesTheBoardRoomAndKeepsTheButtonsInside) {
    for (const Shape& shape : SHAPES) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        ASSERT_TRUE(Launch(shape.width, shape.height));
        GameScene* scene = OpenLargest();
        ASSERT_NE(scene, nullptr);
        const double cell = scene->GetBoard()->GetCellSize();
        EXPECT_GE(cell, 1);
        EXPECT_GE(cell, shape.portraitCell);
        ExpectClickablesInside(shape.width, shape.height);
        ExpectButtonsClearOfBoard(scene);
        if (shape.width > shape.height) {
            Kiv::Button* last = scene->GetColorButton(scene->GetColorButtonCount() - 1);
            EXPECT_GE(last->GetLeft(), scene->GetBoard()->GetRight())
                << "the colours stand right of the board";
            EXPECT_LE(scene->GetRedoButton()->GetRight(), scene->GetBoard()->GetLeft());
        }
        Quit();
    }
}

// The portrait layout as it was: the Menu row above the board, the colours in one row below it.
TEST_F(GameSceneLandscapeTest, PortraitKeepsItsRows) {
    ASSERT_TRUE(Launch(640, 960));
    GameScene* scene = OpenLargest();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetMenuButton()->GetTop(), scene->GetRedoButton()->GetTop());
    EXPECT_LE(scene->GetMenuButton()->GetBottom(), scene->GetBoard()->GetTop());
    for (int i = 0; i < scene->GetColorButtonCount(); ++i)
        EXPECT_GE(scene->GetColorButton(i)->GetTop(), scene->GetBoard()->GetBottom());
}

// Hidden colour buttons wait beyond the right edge in landscape, and slide back to their column.
TEST_F(GameSceneLandscapeTest, ColourButtonsSlideInFromTheRightEdge) {
    ASSERT_TRUE(Launch(960, 640));
    GameScene* scene = OpenLargest();
    ASSERT_NE(scene, nullptr);
    Kiv::Button* first = scene->GetColorButton(0);
    const double left = first->GetLeft();
    const double top = first->GetTop();
    Puzzle* level = scene->GetPuzzle();
    Press(level->GetSolutionStep(0));
    scene->OnUndo();
    scene->OnRestartConfirmed();
    Advance(0.05);
    ASSERT_FALSE(scene->AreColorButtonsShown());
    EXPECT_GT(first->GetLeft(), 959.5) << "beyond the right edge";
    EXPECT_EQ(first->GetTop(), top);
    WaitUntilPlayable();
    Advance(1);
    EXPECT_TRUE(scene->AreColorButtonsShown());
    EXPECT_EQ(first->GetLeft(), left);
    EXPECT_EQ(first->GetTop(), top);
}

// The hint arrows stand left of their buttons, facing the board, and inside the window.
TEST_F(GameSceneLandscapeTest, HintArrowsPointFromTheBoardSide) {
    ASSERT_TRUE(Launch(1280, 720));
    GameScene* scene = OpenLargest();
    ASSERT_NE(scene, nullptr);
    for (int i = 0; i < scene->GetColorButtonCount(); ++i) {
        Kiv::Sprite* arrow = scene->GetHintArrow(i);
        Kiv::Button* button = scene->GetColorButton(i);
        EXPECT_NE(arrow->GetRotation(), 0);
        EXPECT_LT(arrow->GetCenterX(), button->GetCenterX());
        EXPECT_NEAR(arrow->GetCenterY(), button->GetCenterY(), 0.5);
        EXPECT_GE(arrow->GetLeft(), 0);
    }
}

// The largest board in the low window where the portrait layout left it no cell.
TEST_F(GameSceneLandscapeTest, ALevelIsWonInLandscape) {
    ASSERT_TRUE(Launch(1280, 400));
    GameScene* scene = OpenLargest();
    ASSERT_NE(scene, nullptr);
    Puzzle* level = scene->GetPuzzle();
    for (int n = 0; n < level->GetSolutionCount(); ++n)
        Press(level->GetSolutionStep(n));
    Advance(3);
    EXPECT_TRUE(scene->GetBoard()->IsCompleted());
    EXPECT_NE(scene->GetWinScore(), nullptr);
}

// A resize from portrait to landscape mid-level keeps the steps and lays the buttons out beside the board.
TEST_F(GameSceneLandscapeTest, AResizeMidLevelKeepsTheGame) {
    ASSERT_TRUE(Launch(640, 960));
    GameScene* scene = OpenLargest();
    ASSERT_NE(scene, nullptr);
    Puzzle* level = scene->GetPuzzle();
    Press(level->GetSolutionStep(0));
    Press(level->GetSolutionStep(1));
    host->Resize(1280, 720);
    Advance(2);
    ASSERT_EQ(Scene(), scene);
    EXPECT_EQ(scene->GetWidth(), 1280);
    EXPECT_EQ(scene->GetBoard()->GetSteps(), 2);
    ExpectClickablesInside(1280, 720);
    ExpectButtonsClearOfBoard(scene);
    Press(level->GetSolutionStep(2));
    EXPECT_EQ(scene->GetBoard()->GetSteps(), 3);
    EXPECT_EQ(scene->GetStepLabel()->GetText()->GetString(), KivTest::StepText(3, level->GetSolutionCount()));
}

}  // namespace
