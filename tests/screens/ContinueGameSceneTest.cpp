// The continue screen of the real game: it shows the saved game on its preview board, Continue leaves for
// the play screen with the music stopped, New Game goes to the pack list with the home screen behind it and
// keeps the saved game, and the board keeps within the screen in both shapes.
#include <algorithm>
#include <string>

#include "GoldenPicture.h"
#include "HomeScreenSupport.h"
#include "KIV_ContinueGameScene.h"
#include "KIV_GameScene.h"
#include "KIV_NavigationScene.h"
#include "KIV_PackagesScene.h"

namespace {

const char* const GOLDEN = "tests/screens/golden";
constexpr KivTest::Tolerance TOLERANCE{2, 1};

class ContinueGameSceneTest : public HomeScreenTest {
protected:
    // The home screen with a saved game, and Play tapped.
    void OpenContinue(int width, int height, bool symbols = false) {
        Launch(width, height);
        ReachHome();
        Settings()->SetColorSymbols(symbols);
        saved = SavedGame();
        Settings()->SetCurGame(saved);
        TapOn(Home()->GetPlayButton());
        Settle();
        ASSERT_NE(Continue(), nullptr);
    }
    static Tintwell::ContinueGameScene* Continue() {
        return dynamic_cast<Tintwell::ContinueGameScene*>(Shown());
    }

    Kiv::Ptr<Tintwell::PuzzleWithState> saved;
};

TEST_F(ContinueGameSceneTest, ThePreviewShowsTheSavedPositionAndMatchesItsGolden) {
    OpenContinue(640, 960);
    Tintwell::GameLayer* board = Continue()->GetBoard();
    EXPECT_EQ(board->GetPuzzle(), saved->GetPuzzle());
    EXPECT_EQ(board->GetSteps(), 1) << "the saved step, not the level afresh";
    EXPECT_FALSE(board->IsInitialState());
    EXPECT_FALSE(board->GetEnabledFlag()) << "the preview takes no touches";
    KivTest::ExpectGolden(KivTest::Screenshot("ContinueGameScene-640x960.png"), GOLDEN,
                          "ContinueGameScene-640x960.png", TOLERANCE);
}

TEST_F(ContinueGameSceneTest, ThePreviewFollowsTheColourSymbolsSetting) {
    for (bool symbols : {false, true}) {
        OpenContinue(640, 960, symbols);
        EXPECT_EQ(Continue()->GetBoard()->IsSymbolsVisible(), symbols);
        host->Quit();
        TearDown();
    }
}

TEST_F(ContinueGameSceneTest, NewGameGoesToThePackListWithHomeBehindAndKeepsTheSavedGame) {
    OpenContinue(640, 960);
    TapOn(Continue()->GetNewGameButton());
    Settle();
    EXPECT_NE(dynamic_cast<Tintwell::PackagesScene*>(Shown()), nullptr);
    EXPECT_EQ(Kiv::NavigationScene::GetHistoryLength(), 2);
    EXPECT_EQ(Settings()->GetCurGame(), saved.Get());
    host->Back();
    Settle();
    ASSERT_NE(Home(), nullptr) << "back from the pack list goes home";
    EXPECT_TRUE(Home()->IsRootScene());
}

TEST_F(ContinueGameSceneTest, ContinueStopsTheMenuMusicAndOpensTheSavedGameAndBackReturnsHome) {
    OpenContinue(640, 960);
    ASSERT_NE(App()->GetBackgroundMusic(), nullptr);
    TapOn(Continue()->GetBackButton());
    Settle();
    ASSERT_NE(Home(), nullptr) << "back";
    TapOn(Home()->GetPlayButton());
    Settle();
    ASSERT_NE(Continue(), nullptr);
    TapOn(Continue()->GetContinueButton());
    Settle();
    auto* game = dynamic_cast<Tintwell::GameScene*>(Shown());
    ASSERT_NE(game, nullptr) << "the play screen";
    EXPECT_EQ(game->GetPuzzle(), saved->GetPuzzle()) << "the saved game, not the level afresh";
    ASSERT_NE(App()->GetBackgroundMusic(), nullptr);
    EXPECT_TRUE(App()->GetBackgroundMusic()->Equals(saved->GetPuzzle()->GetPackage()->GetBkMusic()))
        << "the pack's music in place of the menu's";
}

// The three buttons on one row at the bottom when they fit (a narrow, tall screen takes two rows); the
// question above (portrait) or beside (landscape) the board, which stays inside the room left and, in
// portrait, within 0.8 of the width on a tall screen.
TEST_F(ContinueGameSceneTest, TheBoardAndTheButtonsKeepWithinTheScreenInBothShapes) {
    const struct {
        int width, height;
        bool oneRow;
    } sizes[] = {{640, 960, true}, {600, 1400, false}, {960, 640, true}, {1400, 600, true}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        OpenContinue(size.width, size.height);
        Tintwell::ContinueGameScene* scene = Continue();
        Tintwell::GameLayer* board = scene->GetBoard();
        Kiv::MultiLabel* question = scene->GetQuestion();
        const double w = scene->GetWidth();
        Kiv::Button* buttons[] = {scene->GetContinueButton(), scene->GetNewGameButton(),
                                  scene->GetBackButton()};
        const double buttonsTop =
            std::min({buttons[0]->GetTop(), buttons[1]->GetTop(), buttons[2]->GetTop()});
        EXPECT_EQ(buttons[0]->GetTop() == buttonsTop && buttons[2]->GetTop() == buttonsTop, size.oneRow);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(buttons[i]->GetLeft(), 0);
            EXPECT_LE(buttons[i]->GetRight(), w);
            EXPECT_LE(buttons[i]->GetBottom(), scene->GetHeight());
        }
        if (size.oneRow) {
            EXPECT_LT(buttons[0]->GetRight(), buttons[1]->GetLeft());
            EXPECT_LT(buttons[1]->GetRight(), buttons[2]->GetLeft());
        }
        EXPECT_GT(board->Kiv::Layer::GetWidth(), 0);
        EXPECT_LE(board->GetBottom(), buttonsTop);
        EXPECT_GE(board->GetTop(), 0);
        EXPECT_LE(board->GetRight(), w);
        if (scene->IsPortrait()) {
            EXPECT_LE(board->Kiv::Layer::GetWidth(), 0.8 * w + 1e-9);
            EXPECT_LE(question->GetBottom(), board->GetTop());
        } else {
            EXPECT_LE(question->GetRight(), board->GetLeft());
            EXPECT_LE(question->GetBottom(), buttonsTop);
        }
        host->Quit();
        host.reset();
    }
}

}  // namespace
