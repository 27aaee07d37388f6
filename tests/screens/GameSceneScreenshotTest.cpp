// The play screen drawn by the real program and compared with golden pictures: a level of each board size
// when it can be played, a flow in the middle of its drops, the menu open, help mode with its hand, and the
// win's celebration once its reveal has ended, in portrait and landscape at two resolution classes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameSceneFixture.h"
#include "GoldenPicture.h"
#include "KIV_GameLayer.h"
#include "KIV_MainWindow.h"

namespace {

using namespace Tintwell;

const char* const GOLDEN = "tests/screens/golden";
// Channels within 2, at most 0.1 % of the pixels off.
constexpr KivTest::Tolerance TOLERANCE{2, 1};

class GameSceneScreenshotTest : public KivTest::GameSceneFixture {
protected:
    using Setup = std::function<void(GameScene*)>;

    struct Shot {
        const char* name;
        int width, height;
        const char* pack;
        int level;
        Setup setup;
    };

    void Check(const Shot& shot) {
        ASSERT_TRUE(Launch(shot.width, shot.height)) << shot.name;
        GameScene* scene = Open(PackNamed(shot.pack), shot.level);
        ASSERT_NE(scene, nullptr) << shot.name;
        if (shot.setup) shot.setup(scene);
        const std::string file = std::string("GameScene-") + shot.name + "-" + std::to_string(shot.width) +
                                 "x" + std::to_string(shot.height) + ".png";
        KivTest::ExpectGolden(KivTest::Screenshot(file), GOLDEN, file, TOLERANCE);
        Quit();
    }

    // The stored solution, all of it or its first count steps.
    void PlaySolution(GameScene* scene, int count) {
        Puzzle* level = scene->GetPuzzle();
        for (int n = 0; n < count && n < level->GetSolutionCount(); ++n)
            Press(level->GetSolutionStep(n));
    }
};

TEST_F(GameSceneScreenshotTest, ALevelOfEachBoardSizeReadyToPlay) {
    for (const char* pack : {"LULA", "PEMBINA", "HIBERNIA", "HASSI", "CANTARELL", "TENGIZ", "ATLANTIDA"})
        Check({pack, 320, 480, pack, 1, nullptr});
    Check({"HASSI", 640, 960, "HASSI", 1, nullptr});
    Check({"ATLANTIDA", 480, 320, "ATLANTIDA", 1, nullptr});
    Check({"ATLANTIDA", 640, 360, "ATLANTIDA", 0, nullptr});
    Check({"ATLANTIDA", 1280, 720, "ATLANTIDA", 0, nullptr});
}

TEST_F(GameSceneScreenshotTest, AFlowInTheMiddleOfItsDrops) {
    Check({"flow", 640, 960, "TENGIZ", 2, [this](GameScene* scene) {
               PlaySolution(scene, 3);
               Tap(scene->GetColorButton(scene->GetPuzzle()->GetSolutionStep(3)));
               ASSERT_TRUE(scene->GetBoard()->IsFlowRunning());
           }});
}

TEST_F(GameSceneScreenshotTest, TheMenuOpen) {
    const Setup openMenu = [this](GameScene* scene) {
        Tap(scene->GetMenuButton());
        Advance(1);
        ASSERT_TRUE(MainWindow::Shared()->IsPopupActive());
    };
    Check({"menu", 320, 480, "HIBERNIA", 3, openMenu});
    Check({"menu", 480, 320, "HIBERNIA", 3, openMenu});
}

TEST_F(GameSceneScreenshotTest, HelpModeWithTheHandOnTheNextStep) {
    Check({"help", 640, 960, "CANTARELL", 4, [this](GameScene* scene) {
               Tap(scene->GetHelpButton());
               Advance(1);
               Tap(scene->GetMessageBox()->GetItem(0)->button);
               Advance(1);
               ASSERT_TRUE(scene->IsHelpMode());
               PlaySolution(scene, 2);
               Advance(1.5);
           }});
}

TEST_F(GameSceneScreenshotTest, TheWinCelebrationAfterItsReveal) {
    const Setup win = [this](GameScene* scene) {
        PlaySolution(scene, scene->GetPuzzle()->GetSolutionCount());
        Advance(6);
        ASSERT_NE(scene->GetCongratulation(), nullptr);
    };
    Check({"win", 640, 960, "PEMBINA", 5, win});
    Check({"win", 960, 640, "PEMBINA", 5, win});
}

}  // namespace
