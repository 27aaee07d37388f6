// The about screen with and without a store that takes ratings: the request, "Rate!" and the round back
// button, or only "Back"; rating thanks the player and never asks again. Golden pictures in two shapes and
// two languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "KIV_AboutScene.h"
#include "KIV_Config.h"
#include "KIV_KernelApp.h"
#include "OptionScreensFixture.h"

namespace {

using namespace Kiv;
using Tintwell::AboutScene;
using Tintwell::Config;

// Drives the about screen in a headless program, choosing a store and a language at launch and
// reading the labels, buttons and ball row that result. Most tests launch, open the scene and then
// act on it, with time moving only as the host is advanced. The launch must come first, since the
// scene, the configuration and the host all belong to the running program. The golden tests at the
// end reuse the same fixture with a window size and language as parameters.
class AboutSceneTest : public KivTest::OptionScreensTest {};

TEST_F(AboutSceneTest, WithoutARatingTextItEndsWithBack) {
    Launch(640, 960, "en", "none");
    AboutScene* about = Open<AboutScene>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->GetRatingLabel(), nullptr);
    EXPECT_EQ(about->GetRateButton(), nullptr);
    ASSERT_NE(about->GetBackButton(), nullptr);
    TapOn(about->GetBackButton());
    host->Advance(1.0);
    EXPECT_NE(dynamic_cast<KivTest::RootScreen*>(Shown()), nullptr);
}

TEST_F(AboutSceneTest, ArrivesFromTheRight) {
    Launch(640, 960, "en", "none");
    // The test navigates by itself here instead of using Open, so that it can stop the clock while
    // the screen is still moving.
    root->Next(Ptr<ClassFactory>(new LayerClassFactory<AboutScene>()));
    host->Advance(0.2);
    ASSERT_NE(dynamic_cast<AboutScene*>(Shown()), nullptr);
    Layer* list = Shown()->GetLayerAt(0);
    EXPECT_GT(list->GetLeft(), 0) << "still coming in from the right";
    EXPECT_EQ(list->GetTop(), 0);
    // By now 0.7 s have passed since the navigation, and the list must rest exactly at the left
    // edge.
    host->Advance(0.5);
    EXPECT_EQ(list->GetLeft(), 0);
}

TEST_F(AboutSceneTest, RatingOpensTheStorePageAndThanksThePlayer) {
    Launch(640, 960, "en", "gp");
    AboutScene* about = Open<AboutScene>();
    ASSERT_NE(about, nullptr);
    ASSERT_NE(about->GetRatingLabel(), nullptr);
    EXPECT_TRUE(std::string(about->GetRatingLabel()->GetText()->GetChars()).find("Google Play") !=
                std::string::npos);
    ASSERT_NE(about->GetRateButton(), nullptr);
    EXPECT_GE(about->GetRateButton()->GetWidth(), 320) << "at least half the screen wide";
    // The tap is measured against this count, so addresses opened earlier would not disturb the
    // check.
    const size_t opened = host->OpenedUrls().size();

    TapOn(about->GetRateButton());
    EXPECT_EQ(host->OpenedUrls().size(), opened + 1);
    // The stored position and the label are read without advancing the host again, so both must
    // have changed by the time the tap returns.
    EXPECT_EQ(Config::Shared()->GetRateGamePos(), Config::RATEGAME_POS_RATED);
    EXPECT_STREQ(about->GetRatingLabel()->GetText()->GetChars(), "Thank you for your rating!");

    TapOn(about->GetBackButton());
    host->Advance(1.0);
    EXPECT_NE(dynamic_cast<KivTest::RootScreen*>(Shown()), nullptr) << "the round back button";
}

TEST_F(AboutSceneTest, AnUpdatedRatingIsAskedForWhenTheStoreWantsOne) {
    Launch(640, 960, "en", "gp");
    // Set before the screen is opened, because the test reads the label as it was first built.
    Config::Shared()->SetRateGameUpdate(true);
    AboutScene* about = Open<AboutScene>();
    ASSERT_NE(about, nullptr);
    ASSERT_NE(about->GetRatingLabel(), nullptr);
    EXPECT_TRUE(std::string(about->GetRatingLabel()->GetText()->GetChars()).starts_with("Please support"));
}

TEST_F(AboutSceneTest, TheCreditsNameTheShippedLibrariesAndFontWithTheirLicences) {
    Launch(640, 960);
    AboutScene* about = Open<AboutScene>();
    ASSERT_NE(about, nullptr);
    const std::string credits = about->GetCreditsLabel()->GetText()->GetChars();
    for (const char* name : {"Music", "SDL2_mixer", "zlib License", "libcurl", "curl License", "libvorbis",
                             "Ubuntu Font Licence"})
        EXPECT_NE(credits.find(name), std::string::npos) << name;
}

// The widest ball of the row now.
double WidestBall(Tintwell::FlashingBalls* balls) {
    // Stays 0 for an empty row. A resting ball is as wide as the row is high, so a maximum above
    // that height means that some ball is swelling.
    double widest = 0;
    for (int i = 0; i < balls->GetCount(); ++i)
        widest = std::max(widest, balls->GetBall(i)->GetWidth());
    return widest;
}

// Twelve balls under the credits span 0.7 of the width and flash from the start; a turn while one swells
// lays them out anew for the new width, square again, and they go on flashing.
TEST_F(AboutSceneTest, TwelveBallsUnderTheCreditsFlashAndATurnLaysThemOutAgain) {
    Launch(640, 960, "en", "gp");
    AboutScene* about = Open<AboutScene>();
    ASSERT_NE(about, nullptr);
    Tintwell::FlashingBalls* balls = about->GetBalls();
    ASSERT_NE(balls, nullptr);
    EXPECT_EQ(balls->GetColumnCount(), 12);
    EXPECT_EQ(balls->GetRowCount(), 1);
    // On a 640 wide screen the row is 448 wide and each of the twelve square balls about 37.3,
    // which is also the row's height.
    EXPECT_DOUBLE_EQ(balls->GetWidth(), 0.7 * 640);
    EXPECT_DOUBLE_EQ(balls->GetHeight(), 0.7 * 640 / 12);
    EXPECT_GT(balls->GetTop(), about->GetCreditsLabel()->GetBottom());
    EXPECT_LT(balls->GetBottom(), about->GetRatingLabel()->GetTop());
    EXPECT_NEAR(balls->GetCenterX(), balls->GetParent()->GetWidth() / 2, 0.5);

    // A random flash waits under 1 s and swells for 0.2 s.
    const double side = balls->GetHeight();
    // Ninety frames are 1.5 s, enough for the longest wait and the swell after it. The loop stops
    // on the first frame with a ball more than 5 percent over its side, so the turn below happens
    // in the middle of a swell.
    for (int frame = 0; frame < 90 && WidestBall(balls) <= 1.05 * side; frame++)
        host->Advance(1.0 / 60);
    ASSERT_GT(WidestBall(balls), 1.05 * side) << "a ball swells";

    kernelApp->SetOrientation(3);
    // The turned screen is laid out while it is faded out.
    for (int frame = 0; frame < 120 && balls->GetWidth() != 0.7 * 960; frame++)
        host->Advance(1.0 / 60);
    ASSERT_EQ(about->GetWidth(), 960);
    // The new side is 56, so a ball at rest must stay under 58.8.
    const double turned = 0.7 * 960 / 12;
    EXPECT_DOUBLE_EQ(balls->GetWidth(), 0.7 * 960);
    EXPECT_LT(WidestBall(balls), 1.05 * turned) << "no ball keeps the swell of the old layout";
    double widest = 0;
    // Another 1.5 s gives at least one full flash. Taking the maximum over all these frames
    // catches its peak, which must pass 70 yet not exceed the swell scale; the tiny margin absorbs
    // rounding.
    for (int frame = 0; frame < 90; frame++) {
        host->Advance(1.0 / 60);
        widest = std::max(widest, WidestBall(balls));
    }
    EXPECT_GT(widest, 1.25 * turned);
    EXPECT_LE(widest, Tintwell::FlashingBalls::SWELL_SCALE * turned + 1e-6);
}

struct Shot {
    int width;
    int height;
    const char* language;
};

class AboutSceneGolden : public AboutSceneTest, public ::testing::WithParamInterface<Shot> {};

TEST_P(AboutSceneGolden, Looks) {
    const Shot shot = GetParam();
    // The store takes ratings, so the request and its button are part of every golden picture.
    Launch(shot.width, shot.height, shot.language, "gp");
    ASSERT_NE(Open<AboutScene>(), nullptr);
    ExpectGoldenScreen("AboutScene", shot.width, shot.height, shot.language);
}

INSTANTIATE_TEST_SUITE_P(PortraitLandscapeTwoLanguages, AboutSceneGolden,
                         ::testing::Values(Shot{640, 960, "en"}, Shot{960, 640, "en"}, Shot{640, 960, "es"},
                                           Shot{960, 640, "es"}),
                         [](const auto& info) {
                             // Gives names such as 640x960en. GoogleTest wants each one unique and
                             // made of letters, digits and underscores, so a new shot must differ
                             // in size or language.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + info.param.language;
                         });

}  // namespace
