// The win message's row of flashing balls on the play screen: six balls a tenth of the screen wide, still
// for their countdown, then one after another swelling; turning the window while one swells goes on.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameSceneFixture.h"
#include "KIV_FlashingBalls.h"
#include "KIV_KernelApp.h"

namespace {

using namespace Tintwell;

// The widest ball of the row now.
double WidestBall(FlashingBalls* balls) {
    double widest = 0;
    for (int i = 0; i < balls->GetCount(); ++i)
        widest = std::max(widest, balls->GetBall(i)->GetWidth());
    return widest;
}

class GameSceneWinBallsTest : public KivTest::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ASSERT_TRUE(Launch(640, 960));
    }

    // Wins a level and comes back on the frame its message is made; null when none comes.
    FlashingBalls* Win() {
        GameScene* scene = Open(PackNamed("HASSI"), 5);
        if (!scene) return nullptr;
        Puzzle* level = scene->GetPuzzle();
        for (int n = 0; n < level->GetSolutionCount() - 1; ++n)
            Press(level->GetSolutionStep(n));
        Tap(scene->GetColorButton(level->GetSolutionStep(level->GetSolutionCount() - 1)));
        for (double t = 0; t < 3 && !scene->GetFlashingBalls(); t += FRAME)
            Advance(FRAME);
        return scene->GetFlashingBalls();
    }

    // The widest any ball grows within seconds, frame by frame.
    double WidestWithin(FlashingBalls* balls, double seconds) {
        double widest = 0;
        for (double t = 0; t < seconds; t += FRAME) {
            Advance(FRAME);
            widest = std::max(widest, WidestBall(balls));
        }
        return widest;
    }
};

TEST_F(GameSceneWinBallsTest, SixBallsATenthOfTheWidthStayStillForTheirCountdownThenFlash) {
    FlashingBalls* balls = Win();
    ASSERT_NE(balls, nullptr);
    EXPECT_EQ(balls->GetColumnCount(), 6);
    EXPECT_EQ(balls->GetRowCount(), 1);
    const double side = 640.0 / 10;
    EXPECT_DOUBLE_EQ(balls->GetWidth(), 6 * side);
    EXPECT_DOUBLE_EQ(balls->GetHeight(), side);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(balls->GetBall(i)->GetTileX(), i) << "the colours in order";

    // Well short of the countdown no flash has begun: one begun would still run or would have shown the
    // highlight. (The margin is the idle gap before the message's first frame, which the countdown counts.)
    Advance(GameScene::BALLS_COUNTDOWN - 0.3);
    EXPECT_FALSE(balls->IsFlashing());
    EXPECT_FALSE(balls->GetHighlight()->GetVisibleFlag());
    EXPECT_DOUBLE_EQ(WidestBall(balls), side);
    EXPECT_TRUE(balls->IsVisible()) << "the reveal shows the row before it flashes";

    // The first flash waits at most 1 s after the countdown and swells for 0.2 s.
    const double widest = WidestWithin(balls, 1.8);
    EXPECT_GT(widest, 1.25 * side);
    EXPECT_LE(widest, FlashingBalls::SWELL_SCALE * side + 1e-6);
    EXPECT_TRUE(balls->GetHighlight()->GetVisibleFlag());
}

// The window turns while a ball swells: the row and its flashes go on in the turned screen.
TEST_F(GameSceneWinBallsTest, TurningTheWindowWhileABallSwellsKeepsThemFlashing) {
    FlashingBalls* balls = Win();
    ASSERT_NE(balls, nullptr);
    const double side = balls->GetHeight();
    Advance(GameScene::BALLS_COUNTDOWN);
    for (double t = 0; t < 2 && WidestBall(balls) <= 1.05 * side; t += FRAME)
        Advance(FRAME);
    ASSERT_GT(WidestBall(balls), 1.05 * side) << "caught mid-swell";

    Kiv::kernelApp->SetOrientation(3);
    Advance(FRAME);
    ASSERT_EQ(Scene()->GetWidth(), 960);
    ASSERT_EQ(Scene()->GetFlashingBalls(), balls);
    EXPECT_GT(WidestWithin(balls, 3), 1.05 * side) << "a later flash";
    const double left = Kiv::Ptr<Kiv::Point>(balls->GetOffsetFromParent(nullptr))->GetX();
    EXPECT_GE(left, 0);
    EXPECT_LE(left + balls->GetWidth(), 960);
}

}  // namespace
