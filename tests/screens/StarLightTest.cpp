// The star field on its own layer in the real window: a layer without area makes no star (and does not
// fail), a crowded layer stops looking for room after its tries, a star brightens, shines for its life,
// fades and leaves, and in bursts of three the next burst waits its pause.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "KIV_Device.h"
#include "KIV_StarLight.h"
#include "MainWindowFixture.h"

namespace {

using KivTest::PlainScreen;
using Tintwell::StarLight;
using Tintwell::StarLightData;

class StarLightTest : public KivTest::MainWindowFixture {
protected:
    // A star field of the given size on an empty screen, outside the window's own one.
    StarLight* Field(double width, double height) {
        PlainScreen* screen = Show<PlainScreen>();
        field = new StarLight(screen);
        field->SetSize(width, height);
        screen->AddLayer(field, 1);
        return field;
    }

    void Run(double seconds) {
        for (double t = 0; t < seconds; t += FRAME)
            field->OnFrame(FRAME);
    }

    Kiv::Ptr<StarLight> field;
};

TEST_F(StarLightTest, ALayerWithoutAreaMakesNoStar) {
    if (!Start(640, 960)) GTEST_SKIP() << "the resource folder is not assembled here";
    const std::vector<std::pair<double, double>> sizes = {
        {0, 0}, {0.5, 0.5}, {0.9, 400}, {400, 0.99}, {0, 400}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        StarLight* stars = Field(width, height);
        EXPECT_FALSE(stars->CreateImmediately(1));
        Run(5);
        EXPECT_EQ(stars->GetStarCount(), 0);
    }
    StarLight* tiny = Field(1, 1);
    EXPECT_TRUE(tiny->CreateImmediately(1)) << "one pixel is room for one star";
    EXPECT_EQ(tiny->GetStarCount(), 1);
}

TEST_F(StarLightTest, ACrowdedLayerGivesUpAndItsStarsKeepTwinkling) {
    if (!Start(640, 960)) GTEST_SKIP() << "the resource folder is not assembled here";
    StarLight* stars = Field(20, 20);
    ASSERT_TRUE(stars->CreateImmediately(1));
    EXPECT_FALSE(stars->CreateImmediately(1)) << "every place is within a third of the screen base";
    EXPECT_EQ(stars->GetStarCount(), 1);
    StarLightData* star = stars->GetStar(0);
    const double turned = star->star->GetRotation();
    Run(1.5);
    EXPECT_NE(star->star->GetRotation(), turned);
}

TEST_F(StarLightTest, AStarBrightensShinesFadesAndLeaves) {
    if (!Start(640, 960)) GTEST_SKIP() << "the resource folder is not assembled here";
    StarLight* stars = Field(600, 900);
    stars->SetCount(0);
    ASSERT_TRUE(stars->CreateImmediately(1));
    StarLightData* star = stars->GetStar(0);
    EXPECT_EQ(star->star->GetTransparency(), 0);
    EXPECT_LE(star->age, 0) << "it waits up to one life before it shows";
    EXPECT_GT(star->star->GetWidth(), star->glow->GetWidth());

    int brightest = 0;
    int brightestGlow = 0;
    double shown = 0;
    while (!star->fading && shown < 3) {
        stars->OnFrame(FRAME);
        shown += FRAME;
        brightest = std::max(brightest, star->star->GetTransparency());
        brightestGlow = std::max(brightestGlow, star->glow->GetTransparency());
    }
    ASSERT_TRUE(star->fading);
    EXPECT_EQ(brightest, 255);
    EXPECT_EQ(brightestGlow, 128) << "the glow stops at half";
    Run(0.9);
    EXPECT_EQ(stars->GetStarCount(), 1) << "fading for up to a second";
    Run(0.2);
    EXPECT_EQ(stars->GetStarCount(), 0);
    EXPECT_EQ(star->star->GetParent(), nullptr);
}

TEST_F(StarLightTest, BurstsOfThreeComeAtLeastThePauseApart) {
    if (!Start(640, 960)) GTEST_SKIP() << "the resource folder is not assembled here";
    StarLight* stars = Field(600, 900);
    stars->SetPeriod(3, 8);
    std::vector<double> bursts;
    int made = 0;
    int previous = 0;
    double t = 0;
    for (; t < 40; t += FRAME) {
        stars->OnFrame(FRAME);
        const int now = stars->GetStarCount();
        if (now > previous) {
            EXPECT_EQ(now - previous, 3) << "a whole burst in one frame, at " << t;
            bursts.push_back(t);
            made += now - previous;
        }
        EXPECT_LE(now, 3);
        previous = now;
    }
    ASSERT_GE(bursts.size(), 3u);
    for (size_t i = 1; i < bursts.size(); i++)
        EXPECT_GE(bursts[i] - bursts[i - 1], 8.0) << "burst " << i;
    EXPECT_EQ(made, 3 * static_cast<int>(bursts.size()));
}

// A star made after the field's frame-rate class changed moves at that class, its glow too: on the play
// screen the field asks for the middle rate only.
TEST_F(StarLightTest, StarsMadeAfterAChangeOfRateClassKeepToIt) {
    if (!Start(640, 960)) GTEST_SKIP() << "the resource folder is not assembled here";
    StarLight* stars = Field(600, 900);
    for (int fpsClass : {Kiv::Device::FPS_CLASS_MIDDLE, Kiv::Device::FPS_CLASS_FULL}) {
        stars->SetFPSClass(fpsClass);
        stars->DestroyAll();
        ASSERT_TRUE(stars->CreateImmediately(2));
        for (int i = 0; i < stars->GetStarCount(); i++) {
            EXPECT_EQ(stars->GetStar(i)->star->GetFPSClass(), fpsClass);
            EXPECT_EQ(stars->GetStar(i)->glow->GetFPSClass(), fpsClass);
        }
    }
}

}  // namespace
