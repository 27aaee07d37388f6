// The main window around the screens: the play screen hides the derrick with a short fade and gets the
// slower star bursts, any other screen brings both back except on the Atlantida picture; the derrick's
// parts fit the window in both shapes and keep hanging together while it rocks; and the background with
// derrick and stars at two shapes, compared with golden pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "GoldenPicture.h"
#include "KIV_AppConst.h"
#include "KIV_Device.h"
#include "KIV_PackageManager.h"
#include "KIV_Point.h"
#include "MainWindowFixture.h"

namespace {

using KivTest::PlainScreen;
using KivTest::PlayLikeScreen;
using Tintwell::AppConst;
using Tintwell::MainWindow;

class MainWindowTest : public KivTest::MainWindowFixture {
protected:
    // The derrick's three sprites all have the visibility flag.
    static bool DerrickVisible(bool expected) {
        bool all = true;
        for (Kiv::Sprite* sprite :
             {Window()->GetDerrickBase(), Window()->GetDerrickBeam(), Window()->GetDerrickPail()})
            all = all && sprite->GetVisibleFlag() == expected;
        return all;
    }
};

TEST_F(MainWindowTest, APlayScreenHidesTheDerrickAndSlowsTheStarsAndAnyOtherScreenBringsThemBack) {
    if (!Start(640, 960)) GTEST_SKIP() << "the resource folder is not assembled here";
    ASSERT_NE(Window()->GetStarLight(), nullptr) << "the home screen built the background";
    EXPECT_TRUE(DerrickVisible(true));
    EXPECT_EQ(Window()->GetDerrickBase()->GetTransparency(), MainWindow::DERRICK_TRANSPARENCY);
    EXPECT_EQ(Window()->GetStarLight()->GetFPSClass(), Kiv::Device::FPS_CLASS_FULL);

    Kiv::Ptr<PlayLikeScreen> play = new PlayLikeScreen(Window());
    Window()->ShowScene(play);
    EXPECT_EQ(Window()->GetStarLight()->GetFPSClass(), Kiv::Device::FPS_CLASS_MIDDLE);
    host->Advance(0.2);
    EXPECT_TRUE(DerrickVisible(true)) << "still fading out";
    EXPECT_LT(Window()->GetDerrickBeam()->GetTransparency(), MainWindow::DERRICK_TRANSPARENCY);
    host->Advance(0.15);
    EXPECT_TRUE(DerrickVisible(false)) << "gone after 0.3 s";
    const double phase = Window()->GetDerrickPhase();
    const double angle = Window()->GetDerrickBeam()->GetRotation();
    host->Advance(1.0);
    EXPECT_NE(Window()->GetDerrickPhase(), phase) << "the phase runs on";
    EXPECT_EQ(Window()->GetDerrickBeam()->GetRotation(), angle) << "a hidden beam is not moved";

    Show<PlainScreen>();
    EXPECT_TRUE(DerrickVisible(true));
    EXPECT_EQ(Window()->GetDerrickPail()->GetTransparency(), MainWindow::DERRICK_TRANSPARENCY);
    EXPECT_EQ(Window()->GetStarLight()->GetFPSClass(), Kiv::Device::FPS_CLASS_FULL);

    Window()->ChangeBackground(AppConst::IMAGE_BK_ATLANTIDA);
    host->Advance(0.5);
    EXPECT_TRUE(DerrickVisible(false)) << "the Atlantida picture has no derrick";
    Show<PlainScreen>();
    EXPECT_TRUE(DerrickVisible(false)) << "not on another screen either";
    Window()->ChangeBackground(AppConst::IMAGE_BK);
    host->Advance(0.5);
    EXPECT_TRUE(DerrickVisible(true));
}

// A change of screen within the derrick's fade: leaving a play screen at once must not leave the derrick
// hidden, and entering one while the derrick comes back must not leave it fainter for good.
TEST_F(MainWindowTest, AChangeOfMindWithinTheFadeEndsAtTheDerricksOwnLook) {
    if (!Start(640, 960)) GTEST_SKIP() << "the resource folder is not assembled here";
    Kiv::Ptr<PlayLikeScreen> play = new PlayLikeScreen(Window());
    Window()->ShowScene(play);
    host->Advance(0.1);
    Show<PlainScreen>();
    EXPECT_TRUE(DerrickVisible(true)) << "back before the fade out ended";
    EXPECT_EQ(Window()->GetDerrickBase()->GetTransparency(), MainWindow::DERRICK_TRANSPARENCY);

    Show<PlayLikeScreen>();
    EXPECT_TRUE(DerrickVisible(false));
    Kiv::Ptr<PlainScreen> plain = new PlainScreen(Window());
    Window()->ShowScene(plain);
    host->Advance(0.1);
    Show<PlayLikeScreen>();
    EXPECT_TRUE(DerrickVisible(false)) << "gone again before the fade in ended";
    Show<PlainScreen>();
    EXPECT_TRUE(DerrickVisible(true));
    for (Kiv::Sprite* sprite :
         {Window()->GetDerrickBase(), Window()->GetDerrickBeam(), Window()->GetDerrickPail()})
        EXPECT_EQ(sprite->GetTransparency(), MainWindow::DERRICK_TRANSPARENCY);
}

TEST_F(MainWindowTest, TheSameBackgroundAgainChangesNothing) {
    if (!Start(640, 960)) GTEST_SKIP() << "the resource folder is not assembled here";
    Kiv::Image* picture = Window()->GetBackground();
    ASSERT_NE(picture, nullptr);
    Window()->ChangeBackground(Kiv::Ptr<Kiv::Str>(Kiv::Str::Create("bk")));
    EXPECT_EQ(Window()->GetBackground(), picture);
    Window()->ChangeBackground(AppConst::IMAGE_BK_ATLANTIDA);
    EXPECT_NE(Window()->GetBackground(), picture);
    EXPECT_TRUE(Window()->GetBackgroundName()->Equals(AppConst::IMAGE_BK_ATLANTIDA));
}

TEST_F(MainWindowTest, PauseTakesEveryStarAway) {
    if (!Start(640, 960)) GTEST_SKIP() << "the resource folder is not assembled here";
    host->Advance(3.0);
    ASSERT_GT(Window()->GetStarLight()->GetStarCount(), 0);
    host->Background();
    EXPECT_EQ(Window()->GetStarLight()->GetStarCount(), 0);
    host->Foreground();
}

// The game's singletons exist once: a second controller, main window or pack registry stops the program.
TEST_F(MainWindowTest, ASecondSingletonIsAProgrammingError) {
    if (!Start(640, 960)) GTEST_SKIP() << "the resource folder is not assembled here";
    EXPECT_EXIT(new Tintwell::AppController(), ::testing::ExitedWithCode(1),
                "Runtime error KIV_AppController.cpp");
    // The screen, which has its window already, stops it before the main window's own check.
    EXPECT_EXIT(new MainWindow(), ::testing::ExitedWithCode(1), "Runtime error");
    EXPECT_EXIT(new Tintwell::PackageManager(), ::testing::ExitedWithCode(1),
                "Runtime error KIV_PackageManager.cpp");
}

// The base stands centred on the bottom edge, the beam turns about the base's top and the pail's head
// hangs from the beam's left end, in both shapes of the window.
class DerrickLayoutTest : public KivTest::MainWindowFixture,
                          public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(DerrickLayoutTest, TheDerrickFitsTheWindowAndHangsTogetherWhileItRocks) {
    const auto [width, height] = GetParam();
    if (!Start(width, height)) GTEST_SKIP() << "the resource folder is not assembled here";
    const bool portrait = height > width;
    Kiv::Sprite* base = Window()->GetDerrickBase();
    Kiv::Sprite* beam = Window()->GetDerrickBeam();
    Kiv::Sprite* pail = Window()->GetDerrickPail();
    EXPECT_NEAR(base->GetHeight(), height * (portrait ? 0.4 : 0.5), 1);
    EXPECT_NEAR(base->GetBottom(), height, 1);
    EXPECT_NEAR(base->GetCenterX(), width / 2.0, 1);
    const double beamWidth = portrait ? std::min(2 * base->GetWidth(), 0.95 * width) : 3 * base->GetWidth();
    EXPECT_NEAR(beam->GetWidth(), beamWidth, 1);
    EXPECT_NEAR(pail->GetHeight(), 1.2 * base->GetHeight(), 1);

    for (double seconds : {0.0, 1.0, 2.5, 4.0, 6.0}) {
        host->Advance(seconds);
        SCOPED_TRACE("phase " + std::to_string(Window()->GetDerrickPhase()));
        EXPECT_LE(std::abs(beam->GetRotation()), std::numbers::pi / 4 + 1e-9);
        Kiv::Ptr<Kiv::Point> pivot = beam->GetRotatedPoint(beam->GetWidth() / 2, beam->GetHeight() / 2);
        EXPECT_NEAR(pivot->GetX(), base->GetCenterX(), 1);
        EXPECT_NEAR(pivot->GetY(), base->GetTop(), 1);
        Kiv::Ptr<Kiv::Point> end = beam->GetRotatedPoint(0, beam->GetHeight() / 2);
        EXPECT_NEAR(pail->GetLeft() + 0.4 * pail->GetWidth(), end->GetX(), 1);
        EXPECT_NEAR(pail->GetTop(), end->GetY(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(BothShapes, DerrickLayoutTest,
                         ::testing::Values(std::make_pair(640, 960), std::make_pair(960, 640)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

// The picture, the faint derrick at the middle of a swing and a few stars, behind an empty screen.
class MainWindowScreenshotTest : public KivTest::MainWindowFixture,
                                 public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(MainWindowScreenshotTest, TheBackgroundWithDerrickAndStarsMatchesItsGolden) {
    const auto [width, height] = GetParam();
    if (!Start(width, height)) GTEST_SKIP() << "the resource folder is not assembled here";
    Show<PlainScreen>();
    host->Advance(1.6);
    ASSERT_GT(Window()->GetStarLight()->GetStarCount(), 0);
    const std::string name =
        "MainWindow_background-" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    KivTest::ExpectGolden(KivTest::Screenshot(name), "tests/screens/golden", name, {3, 5});
}

INSTANTIATE_TEST_SUITE_P(BothShapes, MainWindowScreenshotTest,
                         ::testing::Values(std::make_pair(640, 960), std::make_pair(960, 640)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
