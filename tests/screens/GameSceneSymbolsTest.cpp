// The colour symbols on the play screen: none by default; with the setting on, every oil cell of the board
// and every colour button carries its colour's symbol, and the screen drawn so is compared with golden
// pictures at two resolution classes.
#include <gtest/gtest.h>

#include <string>

#include "GameSceneFixture.h"
#include "GoldenPicture.h"
#include "KIV_Config.h"
#include "KIV_GameLayer.h"
#include "KIV_MainWindow.h"
#include "KIV_OptionScene.h"
#include "KIV_SpriteSheetItem.h"

namespace {

using namespace Tintwell;

const char* const GOLDEN = "tests/screens/golden";
constexpr KivTest::Tolerance TOLERANCE{2, 1};

class GameSceneSymbolsTest : public KivTest::GameSceneFixture {
protected:
    GameScene* OpenWithSymbols(bool symbols, int w, int h) {
        if (!Launch(w, h)) return nullptr;
        Config::Shared()->SetColorSymbols(symbols);
        return Open(PackNamed("HASSI"), 1);
    }

    // How many of the board's oil cells show a symbol item.
    static int CellsWithSymbols(GameLayer* board) {
        int n = 0;
        for (int y = 0; y < board->GetHeight(); ++y)
            for (int x = 0; x < board->GetWidth(); ++x)
                n += board->GetSymbolItem(x, y) ? 1 : 0;
        return n;
    }
};

TEST_F(GameSceneSymbolsTest, TheSymbolsShowOnTheBoardAndTheColourButtonsOnlyWhenAskedFor) {
    for (bool symbols : {false, true}) {
        GameScene* scene = OpenWithSymbols(symbols, 640, 960);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->GetBoard()->IsSymbolsVisible(), symbols);
        EXPECT_GT(CellsWithSymbols(scene->GetBoard()), 0) << "the board holds its symbols either way";
        for (int color = 0; color < scene->GetColorButtonCount(); ++color) {
            Kiv::Sprite* symbol = scene->GetColorSymbol(color);
            Kiv::Button* button = scene->GetColorButton(color);
            EXPECT_EQ(symbol->GetVisibleFlag(), symbols) << color;
            EXPECT_EQ(symbol->GetTileX(), color) << "each button its own colour's symbol";
            EXPECT_EQ(symbol->GetParent(), button) << "the symbol moves with its button";
            EXPECT_NEAR(symbol->GetLeft() + symbol->GetWidth() / 2, button->GetWidth() / 2, 1) << color;
            EXPECT_NEAR(symbol->GetTop() + symbol->GetHeight() / 2, button->GetHeight() / 2, 1) << color;
            EXPECT_NEAR(symbol->GetWidth(), button->GetWidth() / 2, 1) << color;
        }
        Quit();
    }
}

// Turned on in the options opened from the menu, the symbols are there when the play screen comes back.
TEST_F(GameSceneSymbolsTest, ThePlayScreenFollowsTheSettingChangedInTheOptions) {
    GameScene* scene = OpenWithSymbols(false, 640, 960);
    ASSERT_NE(scene, nullptr);
    scene->InvokeMethod(GameScene::METHOD_OPTIONS, nullptr);
    Advance(1);
    auto* options = dynamic_cast<OptionScene*>(MainWindow::Shared()->GetScene());
    ASSERT_NE(options, nullptr);
    options->GetSymbolsSwitch()->SetPosition(1);
    Tap(options->GetNavigationBar()->GetRightButton());
    WaitUntilPlayable();
    scene = Scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->GetBoard()->IsSymbolsVisible());
    for (int color = 0; color < scene->GetColorButtonCount(); ++color)
        EXPECT_TRUE(scene->GetColorSymbol(color)->GetVisibleFlag()) << color;
}

TEST_F(GameSceneSymbolsTest, ThePlayScreenWithSymbolsAtTwoClasses) {
    for (const auto& size : {std::pair{320, 480}, std::pair{640, 960}}) {
        GameScene* scene = OpenWithSymbols(true, size.first, size.second);
        ASSERT_NE(scene, nullptr);
        Press(scene->GetPuzzle()->GetSolutionStep(0));
        Advance(1);
        const std::string file =
            "GameScene-symbols-" + std::to_string(size.first) + "x" + std::to_string(size.second) + ".png";
        KivTest::ExpectGolden(KivTest::Screenshot(file), GOLDEN, file, TOLERANCE);
        Quit();
    }
}

}  // namespace
