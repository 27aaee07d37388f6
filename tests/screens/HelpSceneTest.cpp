// The help screen's demonstration on the manual clock: one step a second up to the win, "Level completed!"
// for two seconds, then the starting board again, round after round. Golden pictures mid-demonstration in
// two shapes and two languages.
#include <gtest/gtest.h>

#include "KIV_GameLayer.h"
#include "KIV_HelpScene.h"
#include "KIV_Puzzle.h"
#include "OptionScreensFixture.h"

namespace {

using namespace Kiv;
using Tintwell::GameLayer;
using Tintwell::HelpScene;
using Tintwell::Puzzle;

// The puzzle serves as the reference for the board's starting cells. Matching cells alone are not
// enough: the step count must be back at 0 too.
bool ShowsStartingBoard(GameLayer* board) {
    Ptr<Puzzle> level = board->GetPuzzle();
    for (int y = 0; y < level->GetHeight(); y++) {
        for (int x = 0; x < level->GetWidth(); x++) {
            if (board->GetCell(x, y) != level->GetCell(x, y)) return false;
        }
    }
    return board->GetSteps() == 0;
}

// In window coordinates; the board's own GetWidth and GetHeight count cells.
double CentreX(Layer* layer) {
    // The parameter is a Layer*, so for the board this call gives the layer's width and not the
    // number of cells. Passing a GameLayer* type here would change the result.
    return Ptr<Point>(layer->GetOffsetFromParent(nullptr))->GetX() + layer->GetWidth() / 2;
}
double CentreY(Layer* layer) {
    return Ptr<Point>(layer->GetOffsetFromParent(nullptr))->GetY() + layer->GetHeight() / 2;
}

TEST(HelpSceneLevel, TheDemonstrationStepsWinTheBuiltInBoardOnTheLastStep) {
    Ptr<Puzzle> level = HelpScene::CreateDemoPuzzle();
    ASSERT_EQ(level->GetWidth(), 6);
    EXPECT_EQ(level->GetCell(0, 0), Puzzle::CELL_EMPTY);
    EXPECT_EQ(level->GetCell(1, 0), 4);
    EXPECT_EQ(level->GetCell(4, 2), 4) << "the source cell";
    EXPECT_EQ(level->GetCell(5, 5), Puzzle::CELL_EMPTY);
    // The rules are played on a bare board with no game launched, so this test needs neither the
    // fixture nor a clock.
    Ptr<GameLayer> rules = new GameLayer();
    rules->Initialize(level, nullptr);
    const std::string steps = HelpScene::DEMO_STEPS;
    // Each character is one step, its digit being the colour: '4' - '0' gives 4, so colours must
    // stay single digits. Checking for a full board before each step and once after the loop pins
    // the win to the very last step.
    for (size_t i = 0; i < steps.size(); i++) {
        EXPECT_FALSE(rules->IsAllBoardFilled()) << "before step " << i + 1;
        EXPECT_GT(rules->MakeStep(steps[i] - '0', false), 0) << "step " << i + 1 << " absorbs cells";
    }
    EXPECT_TRUE(rules->IsAllBoardFilled());
}

class HelpSceneTest : public KivTest::OptionScreensTest {};

TEST_F(HelpSceneTest, TheDemonstrationLoopsOnTheManualClock) {
    Launch(640, 960);
    HelpScene* help = Open<HelpScene>();
    ASSERT_NE(help, nullptr);
    // Open waited 1 s after the arrival began: the first step came at once, the second a second later.
    EXPECT_EQ(help->GetShownSteps(), 2);
    // Counting from the first step at 0 s, Open left the clock at 1 s with two steps shown. Five
    // more seconds add the steps at 2, 3, 4, 5 and 6 s, which makes seven and wins.
    host->Advance(5.0);
    EXPECT_EQ(help->GetShownSteps(), 7);
    EXPECT_STREQ(help->GetStepCounter()->GetText()->GetChars(), "Step: 7/7");
    EXPECT_TRUE(help->GetBoard()->IsAllBoardFilled());
    EXPECT_TRUE(help->GetCompletedLabel()->GetVisibleFlag());
    EXPECT_FALSE(help->GetBoard()->GetSourceMarker()->GetVisibleFlag());
    EXPECT_NEAR(CentreX(help->GetCompletedLabel()), CentreX(help->GetBoard()), 1)
        << "over the board's centre";
    EXPECT_NEAR(CentreY(help->GetCompletedLabel()), CentreY(help->GetBoard()), 1);

    // The win came at 6 s, so the message is due to go at 8 s. This stops at 7.9 s and the next
    // advance at 8.1 s, one on each side of the change.
    host->Advance(1.9);
    EXPECT_TRUE(help->GetCompletedLabel()->GetVisibleFlag()) << "shown for two seconds";
    host->Advance(0.2);
    EXPECT_EQ(help->GetShownSteps(), 0);
    EXPECT_STREQ(help->GetStepCounter()->GetText()->GetChars(), "Step: 0/7");
    EXPECT_TRUE(ShowsStartingBoard(help->GetBoard()));
    EXPECT_FALSE(help->GetCompletedLabel()->GetVisibleFlag());
    EXPECT_TRUE(help->GetBoard()->GetSourceMarker()->GetVisibleFlag());

    // Now at 9.1 s: after a restart the first step waits a full second, unlike in the opening
    // round.
    host->Advance(1.0);
    EXPECT_EQ(help->GetShownSteps(), 1) << "the next round";
    // The second round steps from 9 to 15 s and shows its win until 17 s. This lands at 17.6 s,
    // after the reset and before the next step at 18 s.
    host->Advance(8.5);
    EXPECT_EQ(help->GetShownSteps(), 0) << "and the one after";
}

TEST_F(HelpSceneTest, LeavingTheScreenEndsTheDemonstration) {
    Launch(640, 960);
    ASSERT_NE(Open<HelpScene>(), nullptr);
    host->Back();
    // A whole round takes nine seconds, so twelve give any step or restart still pending after the
    // screen was left time to run.
    host->Advance(12.0);
    EXPECT_NE(dynamic_cast<KivTest::RootScreen*>(Shown()), nullptr);
}

struct Shot {
    int width;
    int height;
    const char* language;
};

class HelpSceneGolden : public HelpSceneTest, public ::testing::WithParamInterface<Shot> {};

// The fourth step drawn once its flow has ended.
TEST_P(HelpSceneGolden, LooksMidDemonstration) {
    const Shot shot = GetParam();
    Launch(shot.width, shot.height, shot.language);
    HelpScene* help = Open<HelpScene>();
    ASSERT_NE(help, nullptr);
    // From 1 s to 3.5 s: the steps at 2 and 3 s bring the count to four, and the fifth is not due
    // until 4 s. The spare half second lets the flow finish before the picture.
    host->Advance(2.5);
    ASSERT_EQ(help->GetShownSteps(), 4);
    ExpectGoldenScreen("HelpScene", shot.width, shot.height, shot.language);
}

INSTANTIATE_TEST_SUITE_P(PortraitLandscapeTwoLanguages, HelpSceneGolden,
                         ::testing::Values(Shot{640, 960, "en"}, Shot{960, 640, "en"}, Shot{640, 960, "de"},
                                           Shot{960, 640, "de"}),
                         [](const auto& info) {
                             // Builds names such as 960x640de. GoogleTest accepts only letters,
                             // digits and underscores here, and each name must be unique, so the
                             // language is needed to tell equal sizes apart.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + info.param.language;
                         });

}  // namespace
