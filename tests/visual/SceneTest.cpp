// Scene windows and scenes on fake backends and the manual tick: the lifecycle through scene changes with
// and without a transition, state changes and the looping state animations that pause while the scene
// animates, the fade that hides the re-layout when the window turns, the background picture, the
// background, foreground and top-most layers, and the scene's look at every touch first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageTestSupport.h"
#include "KIV_DelayAction.h"
#include "KIV_MoveToAction.h"
#include "KIV_RepeatAction.h"
#include "KIV_SceneWindow.h"
#include "KIV_WeakDelegator.h"

namespace KivTest {
namespace {

using Kiv::Action;
using Kiv::Ptr;

// Logs "name callback" for every lifecycle and layout callback.
class LoggingScene : public Kiv::Scene {
public:
    // The first id open to application methods. InvokeMethod below handles this one and leaves the
    // others to Scene, so a delegator made with it shows up in the log as "then".
    static constexpr int METHOD_THEN = Kiv::METHOD_APPLICATION_FIRST;

    LoggingScene(Kiv::Visual* owner, std::vector<std::string>* log, std::string name)
        : Scene(owner), log(log), name(std::move(name)) {}

    void OnSceneInit() override { Note("init"); }
    void OnSceneInitAfterLayout() override { Note("after layout"); }
    void OnSceneAppeared() override { Note("appeared"); }
    void OnSceneDisappearing() override { Note("disappearing"); }
    void OnSceneStartAnimations() override { Note("start animations"); }
    void OnSceneFinishAnimations() override { Note("finish animations"); }
    // The note carries the transparency as well as the size, so a test can tell a layout hidden
    // behind a fade ("at 0") from one done in full view ("at 255").
    void OnSceneUpdateLayout() override {
        Note("layout " + Num(GetWidth()) + "x" + Num(GetHeight()) + " at " +
             std::to_string(GetTransparency()));
    }
    // False lets the touch go on to the window's other handlers; true makes the scene take it, and
    // they no longer see it.
    bool OnScenePreviewSingleTouchBegin(Kiv::SingleTouchEvent* e) override {
        Note("preview begin " + Num(e->GetX()) + "," + Num(e->GetY()));
        return takesPreview;
    }
    bool InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) override {
        if (methodId != METHOD_THEN) return Scene::InvokeMethod(methodId, params);
        Note("then");
        return true;
    }
    void Note(const std::string& what) { log->push_back(name + " " + what); }

    // Borrowed, not owned: the log must outlive the scene. Scenes of one test share it, so it also
    // records the order of callbacks between two scenes.
    std::vector<std::string>* log;
    std::string name;
    bool takesPreview = false;
};

// Holds its delegator until finished; then takes the old scene out of the window, as transitions do.
class HeldTransition : public Kiv::SceneTransition {
public:
    // Starts nothing timed. The change stays open until Finish is called, by the test itself or by
    // the window, so a test can look at the state in between for as long as it needs.
    void Execute(Kiv::Scene* oldScene, Kiv::Scene*, Kiv::Delegator* delegator) override {
        old = oldScene;
        then = delegator;
    }
    // The order matters: the old scene leaves the window first and the delegator is called last,
    // so the new scene is told it has appeared when the old one is already gone.
    void Finish() override {
        if (!then) return;
        // The local reference keeps the delegator alive for the call below. Clearing the member
        // before that call makes a second Finish, even one from inside the call, return at once.
        Ptr<Kiv::Delegator> call = then;
        then = nullptr;
        if (old) old->GetWindow()->RemoveLayer(old);
        old = nullptr;
        call->Invoke(nullptr);
    }
    Ptr<Kiv::Scene> old;
    Ptr<Kiv::Delegator> then;
};

// Adds a scene window with its own fake backend and screen to the image fixture. The window of the
// base fixture stays a plain one, which the misuse test relies on.
class SceneTest : public ImageLayerTest {
protected:
    void SetUp() override {
        ImageLayerTest::SetUp();
        NewSceneWindow();
    }
    // A scene window of 640 × 960 on a screen of its own.
    void NewSceneWindow() {
        sceneBackend = new FakeDrawingWindow();
        scenePDScreen = new FakePDScreen();
        scenePDScreen->window = sceneBackend;
        sceneScreen = new Kiv::Screen(scenePDScreen);
        sceneWindow = new Kiv::SceneWindow(sceneScreen);
    }
    // Releases in the reverse order of creation, the window before the screen and backend it was
    // built on, and the base fixture last.
    void TearDown() override {
        sceneWindow = nullptr;
        sceneScreen = nullptr;
        scenePDScreen = nullptr;
        sceneBackend = nullptr;
        ImageLayerTest::TearDown();
    }

    LoggingScene* NewScene(const std::string& name) {
        Ptr<LoggingScene> scene = new LoggingScene(sceneWindow, &log, name);
        return scene;
    }
    // Moves the tick and runs the activities and the scene window's frame.
    void Run(double seconds) {
        // Advances in frames of 1/60 s, with a shorter last one for the rest: 0.06 s gives three
        // full frames and one of 0.01 s. The bound of 1e-9 keeps a rounding remainder from adding
        // one more frame, which would matter where a test counts on the first quiet frame.
        while (seconds > 1e-9) {
            double dt = seconds < 1.0 / 60 ? seconds : 1.0 / 60;
            clock += dt;
            // The tick is rounded from the total time and not summed per frame. Adding 17 ms for
            // each frame of 16.67 ms would put it 20 ms ahead after one second.
            g_testTick = 1000 + static_cast<uint32_t>(clock * 1000 + 0.5);
            // The actions move on before the window's frame, so the scene sees in the same step
            // that an action has ended.
            Kiv::ActivityManager::ProcessTimedObjects(dt);
            sceneWindow->HandleFrame(dt);
            seconds -= dt;
        }
    }
    void Resize(double w, double h) {
        sceneBackend->width = w;
        sceneBackend->height = h;
        // The fake backend just holds the numbers; the window takes up the new size in this call.
        // Layouts that need no fade are logged by the time it returns.
        sceneWindow->UpdateWindowBounds();
    }
    // A looping animation of a layer of the scene: 1 s there and back, many times.
    static Action* Loop(Kiv::Layer* layer) {
        // 1000 repeats last far longer than any test runs, so a loop that no longer runs was
        // stopped by the scene and did not come to its own end.
        return new Kiv::RepeatAction(new Kiv::MoveToAction(layer, 10, 0, 1.0), 1000);
    }

    Ptr<FakeDrawingWindow> sceneBackend;
    Ptr<FakePDScreen> scenePDScreen;
    Ptr<Kiv::Screen> sceneScreen;
    Ptr<Kiv::SceneWindow> sceneWindow;
};

// Without a transition the whole lifecycle runs inside SetScene, so the log is complete before any
// frame has passed.
TEST_F(SceneTest, AChangeWithoutTransitionInitialisesLaysOutAndShowsTheNewSceneAndTakesTheOldOneOut) {
    Ptr<LoggingScene> a = NewScene("A");
    sceneWindow->SetScene(a, nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A init", "A layout 640x960 at 255", "A after layout",
                                                   "A appeared"}));
    EXPECT_EQ(sceneWindow->GetScene(), a.Get());
    EXPECT_EQ(a->GetZOrder(), Kiv::SceneWindow::SCENE_Z);
    EXPECT_FALSE(a->IsSceneAnimating());

    sceneWindow->SetScene(a, nullptr);
    EXPECT_TRUE(TakeLog().empty()) << "the shown scene again changes nothing";

    Ptr<LoggingScene> b = NewScene("B");
    sceneWindow->SetScene(b, nullptr);
    // The old scene is told to finish and that it is disappearing before the new one is even
    // initialised.
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"A finish animations", "A disappearing", "B init",
                                        "B layout 640x960 at 255", "B after layout", "B appeared"}));
    // Both flags remain set on A after it has left the window; they do not just mark the time of
    // the change.
    EXPECT_TRUE(a->WillSceneDisappear());
    EXPECT_TRUE(a->IsSceneDisappearing());
    EXPECT_FALSE(a->IsTopLevel()) << "without a transition the old scene leaves at once";
    EXPECT_FALSE(b->WillSceneDisappear());
}

TEST_F(SceneTest, ATransitionKeepsBothScenesUntilItEndsAndANewChangeOrAResizeFinishesIt) {
    Ptr<LoggingScene> a = NewScene("A");
    sceneWindow->SetScene(a, nullptr);
    Ptr<HeldTransition> toB = new HeldTransition();
    Ptr<LoggingScene> b = NewScene("B");
    sceneWindow->SetScene(b, toB);
    // Drops the callbacks of the change to B, so that the log below starts with what the change to
    // C causes.
    TakeLog();
    EXPECT_TRUE(b->IsSceneAppearing());
    EXPECT_TRUE(b->IsSceneAnimating());
    // The old scene is moved from SCENE_Z to its own level while both are in the window.
    EXPECT_EQ(a->GetZOrder(), Kiv::SceneWindow::LEAVING_SCENE_Z);
    EXPECT_EQ(toB->old.Get(), a.Get());
    EXPECT_TRUE(sceneWindow->IsTransitionRunning());

    // A new change finishes the running transition first: B appears before it leaves.
    Ptr<HeldTransition> toC = new HeldTransition();
    sceneWindow->SetScene(Ptr<LoggingScene>(NewScene("C")), toC);
    std::vector<std::string> changes = TakeLog();
    // The assertion protects the indexing below. Just the first three entries are compared, as C's
    // own callbacks follow them.
    ASSERT_GE(changes.size(), 3u);
    EXPECT_EQ(changes[0], "B appeared");
    EXPECT_EQ(changes[1], "B finish animations");
    EXPECT_EQ(changes[2], "B disappearing");
    EXPECT_FALSE(a->IsTopLevel());

    // The window stays portrait, so no fade is started. C first appears through the finished
    // transition and is then laid out at 900, visible.
    Resize(640, 900);
    EXPECT_FALSE(sceneWindow->IsTransitionRunning()) << "a resize finishes the transition";
    EXPECT_FALSE(b->IsTopLevel());
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"C appeared", "C finish animations", "C layout 640x900 at 255"}));
    // With no transition running there is nothing to finish, which the result reports as false.
    EXPECT_FALSE(sceneWindow->FinishSceneTransition());
}

// The window has no scene before this one, so the transition runs without an old scene. It keeps
// the new scene in its appearing state until Finish.
TEST_F(SceneTest, AStateAnimationAddedWhileTheSceneAppearsStartsPausedAndRunsFromTheFirstFrameAfter) {
    Ptr<HeldTransition> transition = new HeldTransition();
    Ptr<LoggingScene> scene = NewScene("S");
    sceneWindow->SetScene(scene, transition);
    Ptr<Kiv::Layer> ball = new Kiv::Layer(sceneWindow);
    scene->AddLayer(ball, 0);
    Ptr<Action> loop = Loop(ball);
    scene->AddSceneStateAction(loop);
    // Adding the same action again is harmless: the count below stays at 1.
    scene->AddSceneStateAction(loop);
    EXPECT_EQ(scene->GetSceneStateActionCount(), 1);
    // The action is started at once and then paused, so running and paused are both true.
    EXPECT_TRUE(loop->IsRunning());
    EXPECT_TRUE(loop->IsPaused());
    Run(0.5);
    EXPECT_EQ(ball->GetLeft(), 0) << "paused while the scene appears";

    // Ending the transition does not resume the loop by itself; the next frame does, and logs
    // "start animations" then. The log is cleared in between to show that frame alone.
    transition->Finish();
    TakeLog();
    Run(1.0 / 60);
    EXPECT_FALSE(loop->IsPaused());
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"S start animations"});
    Run(0.5);
    EXPECT_GT(ball->GetLeft(), 0);
    Run(0.5);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{}) << "the animations start once";

    // Removing an action from the scene also stops it.
    scene->RemoveSceneStateAction(loop);
    EXPECT_FALSE(loop->IsRunning());
    EXPECT_EQ(scene->GetSceneStateActionCount(), 0);
}

TEST_F(SceneTest, AStateChangeStopsTheAnimationsAndCallsItsDelegatorOnceInTheFirstQuietFrame) {
    Ptr<LoggingScene> scene = NewScene("S");
    sceneWindow->SetScene(scene, nullptr);
    Ptr<Kiv::Layer> ball = new Kiv::Layer(sceneWindow);
    scene->AddLayer(ball, 0);
    Ptr<Action> old = Loop(ball);
    scene->AddSceneStateAction(old);
    // Enough frames for the first quiet one to pass, so the old loop is really moving and its
    // "start animations" is cleared from the log.
    Run(0.1);
    TakeLog();

    Ptr<Action> move = new Kiv::MoveToAction(ball, 50, 0, 0.5);
    // The delegator leads back to the scene's InvokeMethod with METHOD_THEN. The state number is
    // set at once, while the delegator waits for the action to end.
    scene->SetSceneState(3, move, Ptr<Kiv::Delegator>(scene->CreateWeakDelegator(LoggingScene::METHOD_THEN)));
    EXPECT_EQ(scene->GetSceneState(), 3);
    EXPECT_FALSE(old->IsRunning());
    // A state change drops the old state's loops from the list, where FinishAnimations merely
    // pauses them.
    EXPECT_EQ(scene->GetSceneStateActionCount(), 0);
    EXPECT_TRUE(scene->IsResizingMode()) << "the layers skip costly work while the state animates";

    // Added while the state action runs: paused until it ends.
    Ptr<Action> added = Loop(ball);
    scene->AddSceneStateAction(added);
    EXPECT_TRUE(added->IsPaused());
    // 0.4 s of the 0.5 s move: the scene still animates and the delegator has not been called. The
    // next 0.2 s pass the end of the move.
    Run(0.4);
    EXPECT_TRUE(scene->IsSceneAnimating());
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"S finish animations"});
    Run(0.2);
    EXPECT_FALSE(scene->IsResizingMode());
    // The delegator comes before the loops resume, so what it changes in the scene is in place
    // when they start.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"S then", "S start animations"}));
    EXPECT_FALSE(added->IsPaused());
    // A further second shows that neither the delegator nor the start is repeated.
    Run(1.0);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{});
}

TEST_F(SceneTest, FinishingAnimationsEndsTheStateActionAndPausesTheStateAnimations) {
    Ptr<LoggingScene> scene = NewScene("S");
    sceneWindow->SetScene(scene, nullptr);
    Ptr<Kiv::Layer> ball = new Kiv::Layer(sceneWindow);
    scene->AddLayer(ball, 0);
    scene->SetSceneState(1, Ptr<Action>(new Kiv::MoveToAction(ball, 50, 0, 1.0)), nullptr);
    // This loop moves the same layer as the state action. It is added while that action runs and
    // so stays paused, which is why the layer can stand at exactly 50 below.
    Ptr<Action> loop = Loop(ball);
    scene->AddSceneStateAction(loop);

    // True because there was something to finish. The action jumps to its target instead of
    // stopping halfway.
    EXPECT_TRUE(scene->FinishAnimations());
    EXPECT_EQ(ball->GetLeft(), 50) << "the state action is finished";
    EXPECT_FALSE(scene->IsSceneAnimating());
    EXPECT_TRUE(loop->IsPaused());
    // Pausing left the loop in the scene's list; this call stops it and empties the list.
    scene->FinishSceneStateActions();
    EXPECT_FALSE(loop->IsRunning());
    EXPECT_EQ(scene->GetSceneStateActionCount(), 0);
}

TEST_F(SceneTest, AStateChangeWithoutActionFadesTheSceneOutAndInAroundItsLayout) {
    Ptr<LoggingScene> scene = NewScene("S");
    sceneWindow->SetScene(scene, nullptr);
    TakeLog();
    scene->SetSceneState(2, nullptr, nullptr);
    EXPECT_TRUE(scene->IsSceneAnimating());
    // Half a second covers the fade out and in, and the extra frame is the quiet one that starts
    // the animations. The size has not changed, yet the scene is laid out once while invisible, so
    // the new state can arrange its layers there.
    Run(0.5 + 1.0 / 60);
    EXPECT_FALSE(scene->IsSceneAnimating());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"S finish animations", "S layout 640x960 at 0",
                                                   "S start animations"}));
}

// A turned window fades its scene out in 0.1 s, lays it out while invisible and fades it in over 0.4 s;
// on the desktop any change between portrait and landscape counts as a turn. Other changes lay out at once.
TEST_F(SceneTest, ATurnOfTheWindowHidesTheReLayoutBehindAFade) {
    struct Case {
        double width, height;
        bool fades;
        const char* why;
    };
    // Each case starts from 640 × 960. The second does not exchange the two numbers but still goes
    // from portrait to landscape; the last two change a side and keep the height larger.
    const Case cases[] = {
        {960, 640, true, "width and height exchanged, as a turned device does"},
        {1200, 700, true, "a desktop window dragged from portrait to landscape"},
        {640, 900, false, "still portrait: a smaller usable area"},
        {500, 1000, false, "still portrait on the desktop"},
    };
    for (const Case& c : cases) {
        // A new window for each case brings back the portrait start. Otherwise the second case
        // would go from 960 × 640 to 1200 × 700, landscape to landscape, and would not be a turn.
        NewSceneWindow();
        Ptr<LoggingScene> scene = NewScene("S");
        sceneWindow->SetScene(scene, nullptr);
        TakeLog();
        Resize(c.width, c.height);
        const std::string layout = "S layout " + Num(c.width) + "x" + Num(c.height);
        if (!c.fades) {
            EXPECT_EQ(TakeLog(), (std::vector<std::string>{"S finish animations", layout + " at 255"}))
                << c.why;
            EXPECT_FALSE(scene->IsSceneAnimating()) << c.why;
            continue;
        }
        EXPECT_TRUE(scene->IsSceneAnimating()) << c.why;
        // Half of the 0.1 s fade out: 255 / 2 is about 128.
        Run(0.05);
        EXPECT_NEAR(scene->GetTransparency(), 128, 10) << c.why;
        // 0.11 s in total, just past the fade out, so the layout has been done at transparency 0.
        Run(0.06);
        EXPECT_EQ(TakeLog(), (std::vector<std::string>{"S finish animations", layout + " at 0"})) << c.why;
        // 0.31 s in total, 0.21 s into the fade in of 0.4 s: 255 × 0.21 / 0.4 is about 134, within
        // the tolerance of 20.
        Run(0.2);
        EXPECT_NEAR(scene->GetTransparency(), 128, 20) << c.why;
        EXPECT_TRUE(scene->IsSceneAnimating()) << c.why;
        // 0.56 s in total, past the end at 0.5 s and the quiet frame after it.
        Run(0.25);
        EXPECT_EQ(scene->GetTransparency(), 255) << c.why;
        EXPECT_FALSE(scene->IsSceneAnimating()) << c.why;
        EXPECT_EQ(TakeLog(), std::vector<std::string>{"S start animations"}) << c.why;
    }
}

TEST_F(SceneTest, AResizeDuringTheFadeFinishesItBeforeTheNextLayout) {
    Ptr<LoggingScene> scene = NewScene("S");
    sceneWindow->SetScene(scene, nullptr);
    Resize(960, 640);
    // Half of the fade out, so the layout of the first turn is still waiting.
    Run(0.05);
    TakeLog();
    Resize(960, 600);
    EXPECT_EQ(scene->GetTransparency(), 255);
    // The waiting layout is not lost: it runs at transparency 0, already with the new size because
    // the window has changed by then. The second layout belongs to the new resize, which keeps
    // landscape and needs no fade.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"S layout 960x600 at 0", "S finish animations",
                                                   "S layout 960x600 at 255"}));
    EXPECT_FALSE(scene->IsSceneAnimating());
}

TEST_F(SceneTest, TheSceneSeesEveryTouchFirstAndMayTakeIt) {
    Ptr<LoggingScene> scene = NewScene("S");
    sceneWindow->SetScene(scene, nullptr);
    Ptr<Probe> first = new Probe(sceneWindow, &log, "first");
    scene->AddLayer(first, 0);
    // The touch at 30,40 falls inside this layer, which is also registered to preview touches
    // first, and still the scene comes before it.
    first->SetBounds(0, 0, 100, 100);
    sceneWindow->RegisterFirstTouchEventHandler(first);
    TakeLog();

    sceneWindow->HandleSingleTouchBegin(30, 40, 0, 1);
    std::vector<std::string> passed = TakeLog();
    ASSERT_GE(passed.size(), 2u);
    EXPECT_EQ(passed[0], "S preview begin 30,40");
    EXPECT_EQ(passed[1], "first preview begin 30,40");
    // Ends the first touch, so that the next begin is a new one.
    sceneWindow->HandleSingleTouchEnd();

    scene->takesPreview = true;
    TakeLog();
    EXPECT_TRUE(sceneWindow->HandleSingleTouchBegin(30, 40, 0, 1));
    // The registered handler is not asked once the scene has taken the touch.
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"S preview begin 30,40"});
    EXPECT_EQ(sceneWindow->HitTestLayer(1, 1), first.Get()) << "the relay itself is never hit";
}

TEST_F(SceneTest, TheExtraLayersFillTheWindowInTheirOrderAndTopMostOnesWithoutKeepAreDroppedOnAChange) {
    sceneWindow->SetScene(Ptr<LoggingScene>(NewScene("A")), nullptr);
    Ptr<Kiv::Layer> back = new Kiv::Layer(sceneWindow);
    Ptr<Kiv::Layer> front = new Kiv::Layer(sceneWindow);
    Ptr<Kiv::Layer> kept = new Kiv::Layer(sceneWindow);
    Ptr<Kiv::Layer> dropped = new Kiv::Layer(sceneWindow);
    sceneWindow->SetBackgroundLayer(back);
    sceneWindow->SetForegroundLayer(front);
    sceneWindow->AddTopMostLayer(kept, true);
    sceneWindow->AddTopMostLayer(dropped, false);
    EXPECT_EQ(back->GetZOrder(), Kiv::SceneWindow::BACKGROUND_LAYER_Z);
    EXPECT_EQ(front->GetZOrder(), Kiv::SceneWindow::FOREGROUND_LAYER_Z);
    EXPECT_EQ(kept->GetZOrder(), Kiv::SceneWindow::TOP_MOST_Z);
    // The test gives these layers no bounds, so a width of 640 can come from the window alone.
    for (Kiv::Layer* layer : {back.Get(), front.Get(), kept.Get(), dropped.Get()})
        EXPECT_EQ(layer->GetWidth(), 640);

    sceneWindow->SetScene(Ptr<LoggingScene>(NewScene("B")), nullptr);
    EXPECT_TRUE(sceneWindow->IsTopMostLayer(kept));
    EXPECT_FALSE(sceneWindow->IsTopMostLayer(dropped));
    EXPECT_TRUE(dropped->IsTopLevel()) << "an untracked layer stays until its scene removes it";
    // Unlike the drop on a scene change, this call takes the layer out of the window as well.
    sceneWindow->RemoveTopMostLayer(kept);
    EXPECT_FALSE(kept->IsTopLevel());

    Ptr<Kiv::Layer> other = new Kiv::Layer(sceneWindow);
    // A new background layer replaces the old one, which leaves the window at once; null for the
    // foreground just clears it.
    sceneWindow->SetBackgroundLayer(other);
    EXPECT_FALSE(back->IsTopLevel());
    sceneWindow->SetForegroundLayer(nullptr);
    EXPECT_FALSE(front->IsTopLevel());
    EXPECT_EQ(sceneWindow->GetForegroundLayer(), nullptr);
}

TEST_F(SceneTest, TheBackgroundPictureShowsThePartThatFitsTheWindowOrTheWholePictureStretched) {
    Register("bk", {{480, 480}, {960, 960}});
    // Asking for 960 × 960 picks the larger registered size, which the numbers below depend on.
    Ptr<Kiv::Image> picture = Kiv::ImageBase::LoadBestMatch(S("bk"), 960, 960);
    sceneWindow->SetBackground(picture);
    Kiv::Sprite* sprite = sceneWindow->GetBackgroundSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetZOrder(), Kiv::SceneWindow::BACKGROUND_PICTURE_Z);
    Kiv::Image* shown = sprite->GetDisplayedImage();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetWidth(), 640) << "the centre of the picture in the window's proportions";
    EXPECT_EQ(shown->GetHeight(), 960);
    // The largest part of 960 × 960 in the proportions 640:960 is 640 × 960, and centring it
    // leaves (960 − 640) / 2 = 160 on the left.
    EXPECT_EQ(shown->GetRect().x, 160);

    // The cut follows the window: now the full width fits and the height is reduced to 640. The
    // sprite stays the same and shows another image.
    Resize(960, 640);
    EXPECT_EQ(sprite->GetDisplayedImage()->GetWidth(), 960);
    EXPECT_EQ(sprite->GetDisplayedImage()->GetHeight(), 640);

    sceneWindow->SetBackgroundAlign(Kiv::Layer::ALIGN_STRETCH, 2);
    // Stretching needs no cut, so the sprite shows the very picture that was set.
    EXPECT_EQ(sprite->GetDisplayedImage(), picture.Get());

    sceneWindow->SetBackground(nullptr);
    EXPECT_EQ(sceneWindow->GetBackgroundSprite(), nullptr);
    EXPECT_FALSE(sprite->IsTopLevel());
}

TEST_F(SceneTest, MisuseIsAProgrammingError) {
    Ptr<LoggingScene> scene = NewScene("S");
    // EXPECT_DEATH runs its statement in a child process, so the failed calls leave the window and
    // scene of this test as they were.
    EXPECT_DEATH(sceneWindow->SetScene(nullptr, nullptr), "Runtime error KIV_SceneWindow.cpp");
    EXPECT_DEATH(sceneWindow->AddTopMostLayer(nullptr, true), "Runtime error KIV_SceneWindow.cpp");
    EXPECT_DEATH(scene->SceneAppeared(), "Runtime error KIV_Scene.cpp");
    EXPECT_DEATH(scene->AppearLeft(scene, 0.5), "Runtime error KIV_Scene.cpp");
    // The held transition keeps the scene appearing. Outside that state a null action would be
    // valid and mean a fade.
    sceneWindow->SetScene(scene, Ptr<HeldTransition>(new HeldTransition()));
    EXPECT_DEATH(scene->SetSceneState(1, nullptr, nullptr), "Runtime error KIV_Scene.cpp")
        << "no state change while the scene appears";
    Ptr<Action> running = new Kiv::DelayAction(1.0);
    running->Start(scene);
    // Ends the appearance, so that the next call fails on the action that is already running and
    // not for the reason tested above.
    sceneWindow->FinishSceneTransition();
    EXPECT_DEATH(scene->SetSceneState(1, running, nullptr), "Runtime error KIV_Scene.cpp");
    // The base fixture's window is no scene window, so a scene in it has nowhere to put a top-most
    // layer.
    Ptr<Kiv::Window> plain = window;
    Ptr<LoggingScene> elsewhere = new LoggingScene(plain, &log, "E");
    EXPECT_DEATH(elsewhere->AddTopMostLayer(Ptr<Kiv::Layer>(new Kiv::Layer(plain)), false),
                 "Runtime error KIV_Scene.cpp");
}

}  // namespace
}  // namespace KivTest
