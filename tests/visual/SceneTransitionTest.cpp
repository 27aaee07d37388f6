// Scene appearances and the appearance transition on fake backends and the manual tick: where each layer
// leaves or arrives by default, groups that move as one block, cascades, layers shown at their time, fades
// and origins, and the transition's own steps (both scenes disabled meanwhile, the old one taken out, the
// delegator last, everything at once when finished).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ImageTestSupport.h"
#include "KIV_AppearanceSceneTransition.h"
#include "KIV_SceneAppearance.h"
#include "KIV_SceneWindow.h"

namespace KivTest {
namespace {

using Kiv::AppearanceSceneTransition;
using Kiv::ItemForSceneAppearance;
using Kiv::Layer;
using Kiv::Ptr;
using Kiv::SceneAppearance;

// Gives left, top and size in one text such as "20,30 40x40", so a test compares a whole rectangle
// at once and a failure shows all four numbers.
std::string BoundsText(Layer* layer) {
    return Num(layer->GetLeft()) + "," + Num(layer->GetTop()) + " " + Num(layer->GetWidth()) + "x" +
           Num(layer->GetHeight());
}

// A scene whose appearance plan is the test's, and which notes when the transition calls back.
class PlannedScene : public Kiv::Scene {
public:
    explicit PlannedScene(Kiv::Visual* owner) : Scene(owner) {}
    // Without a plan the scene gives no instructions, and its layers take the default way over
    // their nearest edge.
    void OnScenePrepareContent(SceneAppearance* appearance, bool appearing) override {
        if (plan) plan(appearance, appearing);
    }
    // Counts the appearances after which the scene before this one has left the window.
    void OnSceneAppeared() override {
        // An appearance that comes while the old scene is still in the window is not counted, so a
        // count of 1 proves the order as well as the call. With no scene set before this one, each
        // appearance counts.
        if (!before || !before->IsTopLevel()) appearedWithOldSceneOut++;
    }
    Layer* Child(double l, double t, double w, double h) {
        Ptr<Layer> child = new Layer(this);
        // The current count as index puts each child after the earlier ones.
        AddLayer(child, GetLayerCount());
        child->SetBounds(l, t, w, h);
        return child;
    }

    // The plans capture the test's local variables by reference, so they must run while the test
    // does; the change to the new scene calls them.
    std::function<void(SceneAppearance*, bool)> plan;
    // A plain pointer that keeps nothing alive: the fixture's own reference to the old scene does
    // that, even after the scene has left the window.
    Layer* before = nullptr;
    int appearedWithOldSceneOut = 0;
};

class SceneTransitionTest : public ImageLayerTest {
protected:
    void SetUp() override {
        ImageLayerTest::SetUp();
        sceneBackend = new FakeDrawingWindow();
        scenePDScreen = new FakePDScreen();
        scenePDScreen->window = sceneBackend;
        sceneScreen = new Kiv::Screen(scenePDScreen);
        sceneWindow = new Kiv::SceneWindow(sceneScreen);
        oldScene = new PlannedScene(sceneWindow);
        // Each test starts with the old scene already shown and settled. The new one is created
        // but not set, so a test can still give it layers and a plan before the change.
        sceneWindow->SetScene(oldScene, nullptr);
        newScene = new PlannedScene(sceneWindow);
        newScene->before = oldScene;
    }
    void TearDown() override {
        // The scenes are released before the window that owns them, then the screens and the
        // backend.
        oldScene = nullptr;
        newScene = nullptr;
        sceneWindow = nullptr;
        sceneScreen = nullptr;
        scenePDScreen = nullptr;
        sceneBackend = nullptr;
        ImageLayerTest::TearDown();
    }
    void Run(double seconds) {
        while (seconds > 1e-9) {
            double dt = seconds < 1.0 / 60 ? seconds : 1.0 / 60;
            // The total time, not the frame, gives the tick, so rounding to milliseconds does not
            // add up over a long run. Actions advance before the window's frame.
            clock += dt;
            g_testTick = 1000 + static_cast<uint32_t>(clock * 1000 + 0.5);
            Kiv::ActivityManager::ProcessTimedObjects(dt);
            sceneWindow->HandleFrame(dt);
            seconds -= dt;
        }
    }
    // Changes to the new scene with a transition of one second for each scene, unless told otherwise.
    AppearanceSceneTransition* Change(double seconds = 1.0) {
        Ptr<AppearanceSceneTransition> transition = new AppearanceSceneTransition();
        // The durations are set before SetScene, because that call starts the transition at once
        // and places the arriving layers.
        transition->SetOldSceneMoveDuration(seconds);
        transition->SetNewSceneMoveDuration(seconds);
        sceneWindow->SetScene(newScene, transition);
        return transition;
    }

    Ptr<FakeDrawingWindow> sceneBackend;
    Ptr<FakePDScreen> scenePDScreen;
    Ptr<Kiv::Screen> sceneScreen;
    Ptr<Kiv::SceneWindow> sceneWindow;
    Ptr<PlannedScene> oldScene;
    Ptr<PlannedScene> newScene;
};

TEST_F(SceneTransitionTest, ALayerWithoutInstructionsTakesItsNearestEdgeTiesGoingToTopThenLeftThenRight) {
    struct Case {
        double l, t, w, h;
        int kind;
        const char* why;
    };
    // The distances are measured to the edges of a 640 × 960 scene. For the third case: left 530,
    // top 400, right 640 − (530 + 100) = 10, bottom 960 − (400 + 100) = 460, so right is nearest.
    const Case cases[] = {
        {100, 20, 100, 100, ItemForSceneAppearance::KIND_TOP, "20 from the top"},
        {10, 400, 100, 100, ItemForSceneAppearance::KIND_LEFT, "10 from the left"},
        {530, 400, 100, 100, ItemForSceneAppearance::KIND_RIGHT, "10 from the right"},
        {270, 850, 100, 100, ItemForSceneAppearance::KIND_BOTTOM, "10 from the bottom"},
        {0, 0, 640, 960, ItemForSceneAppearance::KIND_TOP, "filling: all four tie, top wins"},
        {0, 400, 640, 100, ItemForSceneAppearance::KIND_LEFT, "left and right tie, left wins"},
        {540, 860, 100, 100, ItemForSceneAppearance::KIND_RIGHT, "right and bottom tie, right wins"},
    };
    for (const Case& c : cases) {
        Ptr<Layer> layer = oldScene->Child(c.l, c.t, c.w, c.h);
        EXPECT_EQ(SceneAppearance::FindBestAppearance(layer), c.kind) << c.why;
    }
}

// The leaving layer is 10 from the left and goes until its width of 100 is outside, at −100. The
// arriving one ends at 900 + 50 = 950, 10 from the bottom, so it starts at 960.
TEST_F(SceneTransitionTest, ByDefaultTheOldLayersLeaveOverTheirNearestEdgeAndTheNewOnesArriveOverTheirs) {
    Layer* leaving = oldScene->Child(10, 400, 100, 50);
    Layer* arriving = newScene->Child(200, 900, 100, 50);
    Change();
    EXPECT_DOUBLE_EQ(arriving->GetTop(), 960) << "placed below the bottom edge at once";
    Run(0.5);
    // Halfway in time is halfway in distance: (10 − 100) / 2 = −45.
    EXPECT_NEAR(leaving->GetLeft(), (10 - 100) / 2.0, 0.5);
    EXPECT_NEAR(arriving->GetTop(), (960 + 900) / 2.0, 0.5);
    Run(0.5);
    EXPECT_DOUBLE_EQ(leaving->GetLeft(), -100);
    EXPECT_DOUBLE_EQ(arriving->GetTop(), 900);
    EXPECT_FALSE(oldScene->IsTopLevel());
}

TEST_F(SceneTransitionTest, TwoLayersOfOneGroupLeaveTogetherKeepingTheirDistance) {
    Layer* near = oldScene->Child(100, 100, 50, 50);
    Layer* far = oldScene->Child(300, 200, 50, 50);
    // Not in the group, but its own travel is 300 + 50 = 350, the same as the block's, so it keeps
    // level with the far layer.
    Layer* alone = oldScene->Child(300, 600, 50, 50);
    oldScene->plan = [&](SceneAppearance* appearance, bool) {
        appearance->LeftGroup(near);
        appearance->LeftGroup(far);
        appearance->Left(alone);
    };
    Change();
    Run(0.5);
    EXPECT_NEAR(far->GetLeft() - near->GetLeft(), 200, 1e-6);
    EXPECT_NEAR(far->GetLeft(), 300 - 350 / 2.0, 0.5) << "the block travels until its right edge is out";
    EXPECT_NEAR(alone->GetLeft(), 300 - 350 / 2.0, 0.5);
    Run(0.5);
    EXPECT_DOUBLE_EQ(far->GetRight(), 0);
    // Alone, this layer would be out after 150. In the group it travels the block's 350: 100 − 350
    // = −250.
    EXPECT_DOUBLE_EQ(near->GetLeft(), -250);
}

TEST_F(SceneTransitionTest, InACascadeOfThreeEachLayerStartsOneStepLaterAndAllMoveForTheSameTime) {
    // Step 40 of the first layer's travel of 400: a tenth of the duration.
    Layer* first = oldScene->Child(300, 100, 100, 50);
    Layer* second = oldScene->Child(150, 100, 100, 50);
    Layer* third = oldScene->Child(0, 100, 100, 50);
    Ptr<SceneAppearance> plan;
    oldScene->plan = [&](SceneAppearance* appearance, bool) {
        // Keeps the appearance after the callback, so the delays it worked out can be read below.
        plan = appearance;
        appearance->BeginSequence(SceneAppearance::DIRECTION_LEFT, 40);
        appearance->AddSequenceItem(first);
        // A null item is skipped and takes up no step: the second layer's delay is 0.1 and not
        // 0.2.
        appearance->AddSequenceItem(nullptr);
        appearance->AddSequenceItem(second);
        appearance->AddSequenceItem(third);
        appearance->EndSequence();
    };
    Change();
    // Delays are fractions of the duration. Start and end add up to 0.2 for each layer, which
    // leaves each of them 0.8 to move in.
    struct Delays {
        Layer* layer;
        double start, end;
    };
    for (const Delays& d : {Delays{first, 0, 0.2}, Delays{second, 0.1, 0.1}, Delays{third, 0.2, 0}}) {
        EXPECT_NEAR(plan->GetItem(d.layer)->delayStart, d.start, 1e-12);
        EXPECT_NEAR(plan->GetItem(d.layer)->delayEnd, d.end, 1e-12);
    }
    // Each travels 400 in 0.8 s, so the three keep their spacing as a train.
    Run(0.2);
    // After 0.2 s the first has moved 0.2 / 0.8 × 400 = 100. The second started at 0.1 s and has
    // moved 50, and the third is about to start.
    EXPECT_NEAR(first->GetLeft(), 300 - 100, 1);
    EXPECT_NEAR(second->GetLeft(), 150 - 50, 1);
    EXPECT_DOUBLE_EQ(third->GetLeft(), 0);
    Run(0.8);
    // Each layer travels the first one's 400, even the third, which would be out after 100; a
    // shorter way in the same time would break the spacing.
    EXPECT_DOUBLE_EQ(first->GetLeft(), -100);
    EXPECT_DOUBLE_EQ(second->GetLeft(), -250);
    EXPECT_DOUBLE_EQ(third->GetLeft(), -400);
}

TEST_F(SceneTransitionTest, ALayerShownAtItsTimeIsInvisibleUntilItsDelayHasPassed) {
    Layer* badge = newScene->Child(300, 400, 40, 40);
    newScene->plan = [&](SceneAppearance* appearance, bool) {
        appearance->Visible(badge);
        // Half of the one second passes before the layer is shown. The checks at 0.45 s and 0.55 s
        // lie on either side of that moment.
        appearance->SetDelayFactor(badge, 0.5, 0);
    };
    Change();
    EXPECT_FALSE(badge->GetVisibleFlag());
    Run(0.45);
    EXPECT_FALSE(badge->GetVisibleFlag());
    Run(0.1);
    EXPECT_TRUE(badge->GetVisibleFlag());
    EXPECT_DOUBLE_EQ(badge->GetLeft(), 300) << "shown in place";
}

TEST_F(SceneTransitionTest, FadesOriginsAndIgnoredLayers) {
    Layer* source = oldScene->Child(20, 30, 40, 40);
    Layer* faded = newScene->Child(300, 400, 40, 40);
    // A value other than 255 shows that the fade returns to the layer's own transparency and not
    // to full.
    faded->SetTransparency(200);
    Layer* grown = newScene->Child(100, 500, 200, 100);
    Layer* fromRect = newScene->Child(100, 700, 200, 100);
    Layer* still = newScene->Child(5, 300, 10, 10);
    newScene->plan = [&](SceneAppearance* appearance, bool) {
        appearance->Fade(faded);
        // The origin is a layer of the old scene, and its bounds, 20,30 40x40, become the start of
        // the new layer's way to its own place.
        appearance->FromLayer(grown, source);
        appearance->FromRect(fromRect, 0, 0, 20, 10);
        appearance->Ignore(still);
        appearance->Ignore(nullptr);
    };
    Change();
    EXPECT_EQ(faded->GetTransparency(), 0);
    EXPECT_FALSE(source->GetVisibleFlag()) << "the origin is hidden while the layer grows from it";
    EXPECT_EQ(BoundsText(grown), "20,30 40x40");
    EXPECT_EQ(BoundsText(fromRect), "0,0 20x10");
    Run(0.5);
    // Half of the layer's own 200. The width below is likewise halfway between 40 and 200, which
    // is 120.
    EXPECT_NEAR(faded->GetTransparency(), 100, 1);
    EXPECT_NEAR(grown->GetWidth(), 120, 0.5);
    Run(0.5);
    EXPECT_EQ(faded->GetTransparency(), 200);
    EXPECT_EQ(BoundsText(grown), "100,500 200x100");
    EXPECT_EQ(BoundsText(fromRect), "100,700 200x100");
    EXPECT_EQ(BoundsText(still), "5,300 10x10");
}

TEST_F(SceneTransitionTest, BothScenesAreDisabledWhileItRunsThenTheOldLeavesAndTheWindowIsToldLast) {
    Ptr<AppearanceSceneTransition> transition = new AppearanceSceneTransition();
    // Without moves the fades alone set the length: the old scene is out at 0.5 s, the new one
    // waits until 0.25 s and is done at 0.75 s.
    transition->SetOldSceneMoveDuration(0);
    transition->SetNewSceneMoveDuration(0);
    transition->SetOldSceneFadeDuration(0.5);
    transition->SetNewSceneFadeDuration(0.5);
    transition->SetNewSceneFadeDelay(0.25);
    sceneWindow->SetScene(newScene, transition);
    EXPECT_TRUE(transition->IsRunning());
    EXPECT_FALSE(oldScene->GetEnabledFlag());
    EXPECT_FALSE(newScene->GetEnabledFlag()) << "no appearance runs that could enable it";
    EXPECT_TRUE(oldScene->IsResizingMode());
    EXPECT_TRUE(newScene->IsResizingMode());
    EXPECT_EQ(newScene->GetTransparency(), 0) << "transparent during its fade's delay too";
    Run(0.25);
    EXPECT_NEAR(oldScene->GetTransparency(), 127, 2);
    EXPECT_EQ(newScene->GetTransparency(), 0);
    // At 0.5 s the old scene's fade is over and the new one's is half done. The transition goes on
    // until the later of the two has ended.
    Run(0.25);
    EXPECT_NEAR(newScene->GetTransparency(), 127, 2);
    EXPECT_TRUE(newScene->IsSceneAppearing());
    Run(0.25);
    EXPECT_EQ(newScene->appearedWithOldSceneOut, 1);
    EXPECT_FALSE(transition->IsRunning());
    EXPECT_FALSE(sceneWindow->IsTransitionRunning());
    // The old scene gets its enabled flag and normal mode back too, although it has left the
    // window, so it is fit to be shown again.
    EXPECT_TRUE(oldScene->GetEnabledFlag());
    EXPECT_TRUE(newScene->GetEnabledFlag());
    EXPECT_FALSE(oldScene->IsResizingMode());
    EXPECT_FALSE(newScene->IsResizingMode());
    EXPECT_EQ(newScene->GetTransparency(), 255);
}

TEST_F(SceneTransitionTest, FinishRunsEveryRemainingStepAtOnceAndAnEnabledAppearanceKeepsTheSceneEnabled) {
    Layer* arriving = newScene->Child(200, 900, 100, 50);
    // The plan names no layer, so the arriving one still comes in from the bottom by default; what
    // it changes is that the new scene is enabled during the transition.
    newScene->plan = [](SceneAppearance* appearance, bool) { appearance->EnableScene(true); };
    // The test holds its own reference, because it uses the transition again after the window has
    // finished with it.
    Ptr<AppearanceSceneTransition> transition = Change();
    EXPECT_TRUE(newScene->GetEnabledFlag());
    Run(0.1);
    // A tenth of the way in, this does in one call what the remaining 0.9 s would have done: the
    // layer stands at its place, the old scene is out and the window knows that the change is
    // over.
    transition->Finish();
    EXPECT_FALSE(transition->IsRunning());
    EXPECT_FALSE(sceneWindow->IsTransitionRunning());
    EXPECT_DOUBLE_EQ(arriving->GetTop(), 900);
    EXPECT_FALSE(oldScene->IsTopLevel());
    EXPECT_FALSE(newScene->IsSceneAppearing());
    transition->Finish();  // nothing left to do
}

}  // namespace
}  // namespace KivTest
