// The framework's loading screen on fake backends and the manual tick: slices of the preload list per
// frame (a step that starts before 0.4 s runs to its end), none while the scene animates, the bar showing
// the share done, GoHomeScene 0.1 s after the last step, its layout and the debug-flag label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KIV_Device.h"
#include "KIV_PreloadCallback.h"
#include "KIV_SceneWindow.h"
#include "KIV_StandardPreloadScene.h"
#include "TextTestSupport.h"

namespace KivTest {
namespace {

using Kiv::Ptr;

class CountingPreloadScene : public Kiv::StandardPreloadScene {
public:
    using StandardPreloadScene::StandardPreloadScene;
    void GoHomeScene() override { ++wentHome; }
    int wentHome = 0;
};

// Takes a quarter of a second of the tick, as a picture that loads slowly would.
class SlowStep : public Kiv::PreloadCallback {
public:
    SlowStep(double* clock, std::vector<int>* log, int number) : clock(clock), log(log), number(number) {}
    void Preload() override {
        *clock += 0.25;
        g_testTick = 1000 + static_cast<uint32_t>(*clock * 1000 + 0.5);
        log->push_back(number);
    }
    double* clock;
    std::vector<int>* log;
    int number;
};

// Holds the scene in its appearance until finished.
class HeldTransition : public Kiv::SceneTransition {
public:
    void Execute(Kiv::Scene*, Kiv::Scene*, Kiv::Delegator* delegator) override { then = delegator; }
    void Finish() override {
        Ptr<Kiv::Delegator> call = then;
        then = nullptr;
        if (call) call->Invoke(nullptr);
    }
    Ptr<Kiv::Delegator> then;
};

class PreloadSceneTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        Register("preload", {{400, 236}});
        Register("preload_progress_panel", {{576, 27}});
        Register("preload_progress_indicator", {{576, 27}});
        sceneBackend = new FakeDrawingWindow();
        scenePDScreen = new FakePDScreen();
        scenePDScreen->window = sceneBackend;
        sceneScreen = new Kiv::Screen(scenePDScreen);
        sceneWindow = new Kiv::SceneWindow(sceneScreen);
    }
    void TearDown() override {
        scene = nullptr;
        sceneWindow = nullptr;
        sceneScreen = nullptr;
        scenePDScreen = nullptr;
        sceneBackend = nullptr;
        TextTest::TearDown();
    }
    // Registers all preload steps in one go, as the controller does while preloads are set up.
    void AddSteps(int count) {
        for (int i = 1; i <= count; ++i)
            Kiv::Device::AddPreload(Ptr<SlowStep>(new SlowStep(&clock, &steps, i)));
    }
    void Show(Kiv::SceneTransition* transition, std::vector<const char*> flags = {}) {
        Ptr<Kiv::Array<Kiv::Str*>> names = new Kiv::Array<Kiv::Str*>();
        for (const char* flag : flags)
            names->Add(Ptr<Kiv::Str>(Kiv::Str::Create(flag)));
        scene = new CountingPreloadScene(sceneWindow);
        scene->InitPreloadScene(names, S("Loading..."));
        sceneWindow->SetScene(scene, transition);
    }
    void Frame() {
        clock += 1.0 / 60;
        g_testTick = 1000 + static_cast<uint32_t>(clock * 1000 + 0.5);
        Kiv::ActivityManager::ProcessTimedObjects(1.0 / 60);
        sceneWindow->HandleFrame(1.0 / 60);
    }
    // The visible width of the clipped indicator.
    double Shown() const { return scene->GetProgress()->GetIndicator()->GetParent()->GetWidth(); }

    Ptr<FakeDrawingWindow> sceneBackend;
    Ptr<FakePDScreen> scenePDScreen;
    Ptr<Kiv::Screen> sceneScreen;
    Ptr<Kiv::SceneWindow> sceneWindow;
    Ptr<CountingPreloadScene> scene;
    std::vector<int> steps;
};

TEST_F(PreloadSceneTest, EachFrameRunsASliceOfTheListAndTheSceneMovesOn0Point1SecondsAfterTheLast) {
    AddSteps(5);
    Show(nullptr);
    EXPECT_EQ(scene->GetProgressReached(), 0);

    Frame();
    EXPECT_EQ(steps, (std::vector<int>{1, 2})) << "the second step starts at 0.25 s, before the slice ends";
    EXPECT_DOUBLE_EQ(scene->GetProgressReached(), 0.4);
    EXPECT_DOUBLE_EQ(Shown(), 0.4 * 400);
    Frame();
    EXPECT_DOUBLE_EQ(scene->GetProgressReached(), 0.8);
    Frame();
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_DOUBLE_EQ(scene->GetProgressReached(), 1);
    EXPECT_DOUBLE_EQ(Shown(), 400);
    EXPECT_TRUE(Kiv::Device::IsPreloadingCompleted());

    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(scene->wentHome, 0) << "5/60 s after the last step";
    Frame();
    Frame();
    EXPECT_EQ(scene->wentHome, 1) << "by 7/60 s";
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(scene->wentHome, 1) << "once";
}

TEST_F(PreloadSceneTest, NoSliceRunsWhileTheSceneAppears) {
    AddSteps(2);
    Ptr<HeldTransition> transition = new HeldTransition();
    Show(transition);
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_TRUE(steps.empty());
    transition->Finish();
    Frame();
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

TEST_F(PreloadSceneTest, AnEmptyListIsDoneAtTheFirstFrame) {
    Show(nullptr);
    Frame();
    EXPECT_EQ(scene->GetProgressReached(), 1);
    for (int i = 0; i < 7; ++i)
        Frame();
    EXPECT_EQ(scene->wentHome, 1);
}

// Screen base 800: the picture 400 wide in the middle, the bar 400 × 26.7 with its bottom two indents above
// the window's, the title a minimum indent above the bar.
TEST_F(PreloadSceneTest, ThePictureBarAndTitleAreLaidOutFromTheScreenBase) {
    Show(nullptr, {"NOTLOAD_STORAGE", "DEBUG_DRAW"});
    const double indent = 800.0 / 30;
    Kiv::Layer* logo = scene->GetLogo();
    EXPECT_DOUBLE_EQ(logo->GetWidth(), 400);
    EXPECT_NEAR(logo->GetHeight(), 236, 0.5);
    EXPECT_DOUBLE_EQ(logo->GetCenterX(), 320);
    EXPECT_DOUBLE_EQ(logo->GetCenterY(), 480);
    Kiv::Layer* bar = scene->GetProgress();
    EXPECT_DOUBLE_EQ(bar->GetWidth(), 400);
    EXPECT_DOUBLE_EQ(bar->GetHeight(), indent);
    EXPECT_DOUBLE_EQ(bar->GetBottom(), 960 - 2 * indent);
    EXPECT_DOUBLE_EQ(bar->GetCenterX(), 320);
    Kiv::StyledText* title = scene->GetTitleText();
    EXPECT_EQ(title->GetText()->GetString(), "Loading...");
    EXPECT_DOUBLE_EQ(title->GetBottom(), bar->GetTop() - 800.0 / 60);
    EXPECT_DOUBLE_EQ(title->GetCenterX(), 320);
    ASSERT_NE(scene->GetFlagLabel(), nullptr);
    EXPECT_EQ(scene->GetFlagLabel()->GetText()->GetString(), "NOTLOAD_STORAGE\nDEBUG_DRAW");
    EXPECT_EQ(scene->GetFlagLabel()->GetZOrder(), 4);

    // Turned: the same layout in landscape, once the fade has hidden it.
    sceneBackend->width = 960;
    sceneBackend->height = 640;
    sceneWindow->UpdateWindowBounds();
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_DOUBLE_EQ(logo->GetCenterX(), 480);
    EXPECT_DOUBLE_EQ(bar->GetBottom(), 640 - 2 * indent);
    EXPECT_EQ(scene->GetTransparency(), 255);
}

TEST_F(PreloadSceneTest, WithoutDebugFlagsThereIsNoFlagLabel) {
    Show(nullptr);
    EXPECT_EQ(scene->GetFlagLabel(), nullptr);
    EXPECT_EQ(scene->GetLayerCount(), 4);
}

}  // namespace
}  // namespace KivTest
