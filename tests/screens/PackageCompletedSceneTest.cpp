// The pack celebration reached from the play screen: the last unsolved level of a pack won there, the player
// leaves through the win message's "Main Menu", or replays it and leaves through "Select Level", and the
// pack's celebration opens instead of the home screen; its touch leads on to the pack list.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "HeadlessKernel.h"
#include "KIV_CongratulationMessageBox.h"
#include "KIV_MainWindow.h"
#include "KIV_NavigationScene.h"
#include "KIV_PackageCompletedScene.h"
#include "KIV_PackagesScene.h"
#include "KIV_PuzzleSolveInfo.h"

namespace {

using namespace Tintwell;

class PackageCompletedSceneTest : public KivTest::GameSceneFixture {};

TEST_F(PackageCompletedSceneTest, LeavingTheLevelThatCompletedAPackOpensItsCelebration) {
    for (bool mainMenu : {true, false}) {
        SCOPED_TRACE(mainMenu ? "Main Menu" : "Select Level");
        ASSERT_TRUE(Launch(640, 960));
        Package* pack = PackNamed("LULA");
        const int last = pack->GetCount() - 1;
        for (int i = 0; i < last; i++)
            pack->SetPuzzleSolveInfo(i, 3, Kiv::Ptr<PuzzleSolveInfo>(new PuzzleSolveInfo(0, 10)));
        Kiv::Ptr<GameScene> scene = Open(pack, last);
        for (int n = 0; n < scene->GetPuzzle()->GetSolutionCount(); ++n)
            Press(scene->GetPuzzle()->GetSolutionStep(n));
        Advance(4);
        ASSERT_NE(scene->GetCongratulation(), nullptr);
        if (mainMenu) {
            Tap(scene->GetCongratulation()
                    ->GetItem(scene->GetCongratulation()->GetButtonCount() - 1)
                    ->button);
        } else {
            // Replayed, the level is left through the game's menu.
            Tap(scene->GetCongratulation()->GetItem(0)->button);
            Advance(0.5);
            WaitUntilPlayable();
            ASSERT_NE(Scene(), nullptr);
            Scene()->InvokeMethod(GameScene::METHOD_SELECT_LEVEL, nullptr);
        }
        Advance(1);
        auto* celebration = dynamic_cast<PackageCompletedScene*>(MainWindow::Shared()->GetScene());
        ASSERT_NE(celebration, nullptr);
        EXPECT_EQ(PackageCompletedScene::GetPackage(), pack);
        EXPECT_TRUE(celebration->IsAllStars());
        TapAt(320, 480);
        Advance(1);
        EXPECT_NE(dynamic_cast<PackagesScene*>(MainWindow::Shared()->GetScene()), nullptr) << "the pack list";
        EXPECT_EQ(Kiv::NavigationScene::GetHistoryLength(), 2);
        // The next round on a fresh data folder.
        scene = nullptr;
        Quit();
        data = KivTest::FreshDataFolder("kiv-game-scene");
    }
}

}  // namespace
