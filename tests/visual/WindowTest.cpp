// The window: the preview and normal touch passes, bubbling, the capture and its loss, the popup, touches
// that arrive out of order or outside the window, keys, the keep-screen policy, the frame counter and the
// automatic touch test.
#include "VisualTestSupport.h"

namespace KivTest {
namespace {

using Kiv::Layer;
using Kiv::Ptr;
using Kiv::Window;
using Lines = std::vector<std::string>;

// A top-level "root" filling the window, a "panel" at (100, 200) in it and a "button" at (10, 20) in the
// panel; the window logs its own handlers, and "first" and "final" are registered handlers off screen.
class Dispatch : public VisualTest {
protected:
    // Logs and refuses the events it overrides, so a dispatch goes on past the window to the final
    // handler. Moves are not overridden here, which is why no window line turns up in the expected
    // logs of a move.
    class LoggingWindow : public Window {
    public:
        LoggingWindow(Kiv::Screen* s, Lines* log) : Window(s), log(log) {}
        bool OnPreviewSingleTouchBegin(Kiv::SingleTouchEvent*) override {
            return Note("window preview begin");
        }
        bool OnSingleTouchBegin(Kiv::SingleTouchEvent*) override { return Note("window begin"); }
        bool OnSingleTouchEnd(Kiv::SingleTouchEvent*) override { return Note("window end"); }
        bool OnSingleTouchCancel(Kiv::SingleTouchEvent*) override { return Note("window cancel"); }
        // Returning false means "not taken"; if it were true, the lines of the final handler would
        // vanish from the expected logs.
        bool Note(const char* line) {
            log->push_back(line);
            return false;
        }
        // Points at the fixture's own log, so the window's lines and the probes' lines stand in
        // one sequence and their order can be compared.
        Lines* log;
    };

    // The base set-up runs first, then its screen and window are replaced by ones that log. The
    // order matters: backend is read from pdScreen only once the window has been constructed on
    // that screen.
    void SetUp() override {
        VisualTest::SetUp();
        pdScreen = new FakePDScreen();
        screen = new Kiv::Screen(pdScreen);
        window = new LoggingWindow(screen, &log);
        backend = pdScreen->window;
        root = AddProbe("root", nullptr, 0, 0, 640, 960);
        panel = AddProbe("panel", root, 100, 200, 300, 300);
        button = AddProbe("button", panel, 10, 20, 50, 50);
        // The last argument is the z: 1 puts first above root, at index 1 of the top-level layers.
        // Its size of 1 by 1 keeps it from being hit at the points the tests touch, such as (5,
        // 5). final is its child and so does not count as a top-level layer.
        first = AddProbe("first", nullptr, 0, 0, 1, 1, 1);
        final = AddProbe("final", first, 0, 0, 1, 1);
        window->RegisterFirstTouchEventHandler(first);
        window->RegisterFinalTouchEventHandler(final);
        // Drops whatever the set-up itself logged, so a test starts with an empty log.
        TakeLog();
    }

public:
    // Public because the lambdas in the case tables reach these through a Dispatch*, which
    // protected access would not allow from a test class derived from this fixture.
    Probe* root = nullptr;
    Probe* panel = nullptr;
    Probe* button = nullptr;
    Probe* first = nullptr;
    Probe* final = nullptr;
};

TEST_F(Dispatch, AnUntakenBeginRunsThePreviewPassThenTheNormalPass) {
    // The touch lies in all three nested layers: 120 - 100 = 20 and 230 - 200 = 30 in the panel,
    // then 20 - 10 = 10 and 30 - 20 = 10 in the button. No probe is set to take it, so the result
    // is false.
    EXPECT_FALSE(window->HandleSingleTouchBegin(120, 230, 0, 1));
    EXPECT_EQ(TakeLog(), (Lines{
                             "first preview begin 120,230",
                             "button preview begin 10,10",
                             "panel preview begin 20,30",
                             "root preview begin 120,230",
                             "window preview begin",
                             "final preview begin 120,230",
                             "first begin 120,230",
                             "button begin 10,10",
                             "panel begin 20,30",
                             "root begin 120,230",
                             "window begin",
                             "final begin 120,230",
                         }))
        << "each layer gets the event in its own coordinates; the hit layer bubbles to its ancestors";
}

// One row of the table: arrange changes a fresh fixture, then a begin at (120, 230) must log
// exactly the lines in expect. The last of these lines belongs to the layer that takes the event.
struct TakeCase {
    const char* why;
    // Gets the fixture as an argument and reads its layers when called. The table is built before
    // SetUp runs again, so a layer pointer captured at that time would be stale.
    std::function<void(Dispatch*)> arrange;
    Lines expect;
};

TEST_F(Dispatch, TheFirstLayerThatTakesTheEventEndsTheSearch) {
    const TakeCase cases[] = {
        {"the preview of a parent takes it before the normal pass",
         [](Dispatch* t) { t->panel->answers.previewBegin = true; },
         {"first preview begin 120,230", "button preview begin 10,10", "panel preview begin 20,30"}},
        {"bubbling stops at the parent that takes it",
         [](Dispatch* t) { t->panel->answers.begin = true; },
         {"first preview begin 120,230", "button preview begin 10,10", "panel preview begin 20,30",
          "root preview begin 120,230", "window preview begin", "final preview begin 120,230",
          "first begin 120,230", "button begin 10,10", "panel begin 20,30"}},
        {"a disabled layer is skipped but passes the event on",
         [](Dispatch* t) {
             // The button would be the hit layer. Disabled, it logs nothing, yet the panel is
             // still asked as its parent, with the point in the panel's own coordinates.
             t->button->SetEnabledFlag(false);
             t->panel->answers.previewBegin = true;
         },
         {"first preview begin 120,230", "panel preview begin 20,30"}},
        {"a touch-transparent layer is not hit: its parent is",
         [](Dispatch* t) {
             t->button->SetTouchTransparentFlag(true);
             t->panel->answers.previewBegin = true;
         },
         {"first preview begin 120,230", "panel preview begin 20,30"}},
        {"a first handler takes it before anything else",
         [](Dispatch* t) { t->first->answers.previewBegin = true; },
         {"first preview begin 120,230"}},
    };
    for (const TakeCase& c : cases) {
        // Flags and answers set by one case must not reach the next, so the fixture is rebuilt per
        // case. The calls pair up with the framework's own: its SetUp precedes the first TearDown
        // here, and its TearDown follows the last SetUp.
        TearDown();
        SetUp();
        c.arrange(this);
        // Changing a flag may log lines too; they are dropped so that expect holds the dispatch
        // alone.
        TakeLog();
        EXPECT_TRUE(window->HandleSingleTouchBegin(120, 230, 0, 1)) << c.why;
        EXPECT_EQ(TakeLog(), c.expect) << c.why;
    }
}

TEST_F(Dispatch, ASecondBeginCancelsTheFirstTouch) {
    // The button takes the begin, so there is a touch in progress for the second begin to cancel.
    button->answers.begin = true;
    window->HandleSingleTouchBegin(120, 230, 0, 1);
    TakeLog();
    // (500, 900) lies in root but outside the panel, which ends at (400, 500), so the new touch
    // hits another layer than the first one.
    window->HandleSingleTouchBegin(500, 900, 0, 1);
    Lines lines = TakeLog();
    // An ASSERT, because lines[0] below must not be read from an empty log.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "first preview cancel 120,230") << "the first touch is cancelled where it was";
    EXPECT_NE(std::find(lines.begin(), lines.end(), "root begin 500,900"), lines.end());
    // Also proves that the button was cancelled at all: without that line find returns end(),
    // which is not less than the position of the new begin.
    EXPECT_LT(std::find(lines.begin(), lines.end(), "button cancel 10,10"),
              std::find(lines.begin(), lines.end(), "root begin 500,900"));
}

TEST_F(Dispatch, EndOrCancelWithoutABeginAndPositionsOutsideTheWindowAreDropped) {
    // With no touch in progress, these three report false instead of failing, so a platform that
    // sends them out of order does no harm here.
    EXPECT_FALSE(window->HandleSingleTouchEnd());
    EXPECT_FALSE(window->HandleSingleTouchCancel());
    EXPECT_FALSE(window->HandleSingleTouchMove(10, 10));
    struct Outside {
        double x, y;
    };
    // The window is 640 by 960 and its right and bottom edges are exclusive: x = 640 and y = 960
    // are already outside, while 0 would be inside. The value -0.5 checks that a fraction below
    // zero is not rounded to 0 and let in.
    for (Outside p : {Outside{640, 10}, Outside{10, 960}, Outside{-0.5, 10}, Outside{10, -1}}) {
        EXPECT_FALSE(window->HandleSingleTouchBegin(p.x, p.y, 0, 1)) << p.x << "," << p.y;
        EXPECT_FALSE(window->IsTouching());
    }
    EXPECT_TRUE(TakeLog().empty()) << "nothing is dispatched";
    // A touch is now started inside, to show that a move outside is treated differently from a
    // begin outside: it is dropped without ending the touch.
    button->answers.begin = true;
    window->HandleSingleTouchBegin(120, 230, 0, 1);
    TakeLog();
    EXPECT_FALSE(window->HandleSingleTouchMove(700, 10)) << "a move outside is dropped; the touch goes on";
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(window->IsTouching());
}

TEST_F(Dispatch, TheCaptureLayerGetsEveryEventOfTheTouchEvenOutsideIt) {
    button->answers.begin = true;
    // The capture is taken from within the handler, while the begin is still being dispatched. The
    // check of the phase keeps later events of the touch from setting it again.
    button->onTouch = [this](Kiv::SingleTouchEvent* e) {
        if (e->GetPhase() == Kiv::SingleTouchEvent::TOUCH_BEGIN) button->SetCapture();
    };
    window->HandleSingleTouchBegin(120, 230, 0, 1);
    EXPECT_EQ(window->GetCaptureLayer(), button);
    // HasCapture is also true for the ancestors of the layer that holds the capture, whereas
    // GetCaptureLayer names the button alone.
    EXPECT_TRUE(button->HasCapture() && panel->HasCapture() && root->HasCapture());
    TakeLog();
    // The button gets 600 - 100 - 10 = 490 and 900 - 200 - 20 = 680, far beyond its size of 50 by
    // 50. The panel does not cover the point and has no line in the preview pass; root covers it
    // and has one.
    window->HandleSingleTouchMove(600, 900);
    EXPECT_EQ(TakeLog(),
              (Lines{"first preview move 600,900", "button preview move 490,680", "root preview move 600,900",
                     "final preview move 600,900", "first move 600,900", "button move 490,680"}))
        << "the normal pass ends at the capture layer although it did not take the move";
}

TEST_F(Dispatch, TheCaptureIsLostWhenItsLayerOrAnAncestorStopsTakingTouches) {
    // Each entry takes the capture away by another route: through the button itself, through an
    // ancestor, through the platform's site or through the window as a whole. The outcome has to
    // be the same for all of them.
    const std::pair<const char*, std::function<void(Dispatch*)>> losses[] = {
        {"hidden", [](Dispatch* t) { t->button->SetVisibleFlag(false); }},
        {"ancestor hidden", [](Dispatch* t) { t->panel->SetVisibleFlag(false); }},
        {"disabled", [](Dispatch* t) { t->button->SetEnabledFlag(false); }},
        {"touch-transparent", [](Dispatch* t) { t->button->SetTouchTransparentFlag(true); }},
        {"removed with its parent", [](Dispatch* t) { t->root->RemoveLayer(t->panel); }},
        {"released by the site", [](Dispatch* t) { t->pdScreen->site->OnCaptureLost(); }},
        {"window paused", [](Dispatch* t) { t->window->SetWindowActive(false); }},
    };
    for (const auto& [how, lose] : losses) {
        TearDown();
        SetUp();
        // The capture is set here without a touch in progress. An ASSERT is used because the
        // checks after the loss would mean nothing if it had never been held.
        ASSERT_TRUE(button->SetCapture()) << how;
        TakeLog();
        lose(this);
        EXPECT_EQ(window->GetCaptureLayer(), nullptr) << how;
        // The ancestors must lose their share too, as HasCapture answers for them while a
        // descendant holds the capture.
        EXPECT_FALSE(button->HasCapture() || panel->HasCapture() || root->HasCapture()) << how;
        // Exactly one notice: zero would leave the button believing it still had the capture, and
        // two would run its clean-up twice. The log is read in place, as it was emptied just
        // before the loss.
        EXPECT_EQ(std::count(log.begin(), log.end(), "button capture canceled"), 1) << how;
    }
}

TEST_F(Dispatch, ACaptureIsRefusedForALayerThatCannotTakeTouches) {
    button->SetEnabledFlag(false);
    EXPECT_FALSE(button->SetCapture());
    button->SetEnabledFlag(true);
    // The layer is enabled again by now, so a refusal can come only from the backend.
    backend->allowCapture = false;
    EXPECT_FALSE(button->SetCapture()) << "the platform refused";
    backend->allowCapture = true;
    EXPECT_TRUE(button->SetCapture());
    // The panel would answer true to HasCapture as an ancestor, yet it cannot release what the
    // button holds. The capture has to survive this call for the next line to succeed.
    EXPECT_FALSE(panel->ReleaseThisCapture()) << "the panel does not hold it";
    EXPECT_TRUE(button->ReleaseThisCapture());
}

TEST_F(Dispatch, WithAPopupNothingBeneathItGetsTouchesInTheNormalPass) {
    // The Ptr keeps the popup alive beyond CancelPopup, whatever the window does with its own
    // reference.
    Ptr<TestPopup> popup = new TestPopup(window, &log);
    ASSERT_TRUE(popup->ShowPopup());
    EXPECT_EQ(popup->GetWidth(), 640) << "a popup covers the window";
    EXPECT_EQ(window->GetLayerCount(), 2) << "root and first, not the popup";
    // The popup covers this point as well but is left out of the hit test, so the answer is the
    // layer beneath it.
    EXPECT_EQ(window->HitTestLayer(5, 5), root);
    TakeLog();
    // False although the normal pass stops at the popup: it ends the search by being modal, not by
    // taking the event. The button, the panel, root, the window and the final handler get no
    // normal begin.
    EXPECT_FALSE(window->HandleSingleTouchBegin(120, 230, 0, 1));
    EXPECT_EQ(TakeLog(),
              (Lines{"first preview begin 120,230", "button preview begin 10,10", "panel preview begin 20,30",
                     "root preview begin 120,230", "window preview begin", "final preview begin 120,230",
                     "first begin 120,230", "popup begin 120,230"}))
        << "the preview pass goes on beneath; the normal pass ends at the popup";
    // Ends the touch first, so that cancelling the popup is checked with no touch in progress.
    window->HandleSingleTouchEnd();
    window->CancelPopup();
    EXPECT_FALSE(window->IsPopupActive());
    EXPECT_EQ(window->GetLayerCount(), 2);
}

// Top-most layers lie above the popup's z: the popup is left out wherever it lies in the list, and still
// nothing beneath it, however high, gets touches in the normal pass.
TEST_F(Dispatch, LayersAboveThePopupAreCountedAndHitButTheModalPopupStillTakesTheirTouches) {
    // One above the popup's own z, the lowest value that puts a layer over it.
    constexpr int TOP_MOST_Z = Window::POPUP_Z + 1;
    Probe* topMost = AddProbe("top-most", nullptr, 0, 0, 640, 960, TOP_MOST_Z);
    // Shrinks the layer to the corner, so that (5, 5) lies in it and (600, 900) falls through to
    // root.
    topMost->SetBounds(0, 0, 50, 50);
    Ptr<TestPopup> popup = new TestPopup(window, &log);
    ASSERT_TRUE(popup->ShowPopup());
    ASSERT_EQ(window->GetLayerCount(), 3);
    EXPECT_EQ(window->GetLayerAt(0), root);
    EXPECT_EQ(window->GetLayerAt(1), first);
    // Indexes run from the lowest z up. The popup lies between first and top-most in z but takes
    // no index, so top-most is at 2 and not at 3.
    EXPECT_EQ(window->GetLayerAt(2), topMost);
    // Three layers are counted, so 3 is past the end. EXPECT_EXIT runs the call in a child
    // process, which lets the test go on after the error has ended that process with code 1.
    EXPECT_EXIT(window->GetLayerAt(3), ::testing::ExitedWithCode(1), "Runtime error KIV_Window.cpp");
    EXPECT_EQ(window->HitTestLayer(5, 5), topMost);
    EXPECT_EQ(window->HitTestLayer(600, 900), root);

    // Sends a whole touch at (5, 5) and returns the begin lines of the normal pass. The touch is
    // ended inside, so a second call does not start by cancelling the first one's touch.
    auto normalPass = [this] {
        TakeLog();
        window->HandleSingleTouchBegin(5, 5, 0, 1);
        window->HandleSingleTouchEnd();
        Lines normal;
        for (const std::string& line : TakeLog()) {
            if (line.find("begin") != std::string::npos && line.find("preview") == std::string::npos)
                normal.push_back(line);
        }
        return normal;
    };
    EXPECT_EQ(normalPass(), (Lines{"first begin 5,5", "popup begin 5,5"}));
    window->CancelPopup();
    EXPECT_EQ(window->GetLayerAt(2), topMost);
    // top-most has no parent layer, so the event goes from it straight to the window. root covers
    // the point too but is a sibling below it and is not asked.
    EXPECT_EQ(normalPass(),
              (Lines{"first begin 5,5", "top-most begin 5,5", "window begin", "final begin 5,5"}))
        << "without the popup it takes its touches";
}

TEST_F(Dispatch, ASecondPopupReplacesTheFirstAndARefusedOneLeavesNone) {
    Ptr<TestPopup> a = new TestPopup(window, &log);
    Ptr<TestPopup> b = new TestPopup(window, &log);
    a->ShowPopup();
    TakeLog();
    ASSERT_TRUE(b->ShowPopup());
    EXPECT_EQ(TakeLog(), Lines{"popup hides"}) << "the first is told to hide";
    EXPECT_EQ(window->GetPopup(), b.Get());
    // A replaced popup is moved to a lower z rather than removed, which leaves it on screen
    // beneath the new one until it destroys itself.
    EXPECT_EQ(a->GetZOrder(), Window::PREVIOUS_POPUP_Z);
    // The late goodbye of the replaced popup must not clear the window's current one, which is
    // already b.
    a->DestroyPopup();
    EXPECT_EQ(window->GetPopup(), b.Get());
    Ptr<TestPopup> refused = new TestPopup(window, &log);
    // Makes this popup decline to be shown. b was active until then and is not brought back, so
    // the window ends up with no popup at all.
    refused->show = false;
    EXPECT_FALSE(refused->ShowPopup());
    EXPECT_FALSE(window->IsPopupActive());
    EXPECT_FALSE(refused->IsTopLevel());
}

// A popup that goes at once when another replaces it, rather than after an animation.
class InstantPopup : public TestPopup {
public:
    using TestPopup::TestPopup;
    // Runs inside the ShowPopup of the popup that replaces this one, so the old popup leaves the
    // window while the replacement is still under way.
    void OnHideAnimated(Kiv::Popup*) override { DestroyPopup(); }
};

TEST_F(Dispatch, APopupThatGoesAtOnceWhenReplacedStaysOutOfTheWindow) {
    Ptr<InstantPopup> a = new InstantPopup(window, &log);
    Ptr<TestPopup> b = new TestPopup(window, &log);
    ASSERT_TRUE(a->ShowPopup());
    // During this call a is told to hide and destroys itself. Giving it the z of a previous popup
    // after that would put it back in the list, which the checks below would notice.
    ASSERT_TRUE(b->ShowPopup());
    EXPECT_FALSE(a->IsTopLevel());
    EXPECT_EQ(window->GetPopup(), b.Get());
    EXPECT_EQ(window->GetLayerCount(), 2) << "root and first: the first popup is not listed again";
    b->DestroyPopup();
    EXPECT_EQ(window->GetLayerCount(), 2);
    EXPECT_EQ(window->HitTestLayer(5, 5), root);
}

TEST_F(Dispatch, ARestartRunsBothPassesAgainWithTheSameEvent) {
    int restarts = 0;
    button->onTouch = [&](Kiv::SingleTouchEvent* e) {
        // The counter lets just the first begin ask for a restart; without it the button would ask
        // again in each new round.
        if (e->GetPhase() == Kiv::SingleTouchEvent::TOUCH_BEGIN && restarts++ == 0)
            window->RestartCurrentTouchEvent();
    };
    window->HandleSingleTouchBegin(120, 230, 0, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "button preview begin 10,10"), 2);
    // The window is asked near the end of the normal pass, so a count of 2 shows that the first
    // round was not cut short at the button.
    EXPECT_EQ(std::count(log.begin(), log.end(), "window begin"), 2);
}

TEST_F(Dispatch, DelayedEventsAreDispatchedAgainOnFlush) {
    button->answers.begin = true;
    window->HandleSingleTouchBegin(120, 230, 0, 1);
    window->DelayCurrentTouchEvent();
    // Drops the lines of the first dispatch, so the one "button begin" counted below comes from
    // the flush.
    TakeLog();
    window->FlushTouchEvents();
    EXPECT_EQ(std::count(log.begin(), log.end(), "button begin 10,10"), 1);
    EXPECT_TRUE(window->IsTouching()) << "the touch in progress is current again";
    window->HandleSingleTouchEnd();
    // The touch has ended, so there is no current event left to delay, and that is a runtime error
    // rather than a call without effect.
    EXPECT_EXIT(window->DelayCurrentTouchEvent(), ::testing::ExitedWithCode(1), "Runtime error");
}

TEST_F(Dispatch, KeysGoToTheTopLevelLayersFromTheLowestAndTheirChildrenInOrder) {
    // A parent hears the key before its children. The panel takes it, so neither the button inside
    // it nor first, which lies above root, is asked.
    panel->answers.key = true;
    EXPECT_TRUE(window->HandleKeyDown(Layer::KEY_BACK));
    EXPECT_EQ(TakeLog(), (Lines{"root key -1", "panel key -1"}));
    // The button is silent as well, being inside the hidden panel, although its own visible flag
    // was not touched. The panel's answer no longer counts, so the key runs through to final and
    // the result is false.
    panel->SetVisibleFlag(false);
    EXPECT_FALSE(window->HandleKeyDown(Layer::KEY_BACK));
    EXPECT_EQ(TakeLog(), (Lines{"root key -1", "first key -1", "final key -1"}))
        << "hidden layers hear nothing";
    // Disabling the window stops keys before they reach a layer, even visible and enabled ones.
    window->SetEnabledFlag(false);
    EXPECT_FALSE(window->HandleKeyDown(Layer::KEY_BACK));
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(Dispatch, TheSiteForwardsToTheWindow) {
    // The interface through which the platform side reports to the window. The events here take
    // that way instead of the window's Handle methods.
    Kiv::PDWindowSite* site = pdScreen->site;
    button->answers.begin = true;
    EXPECT_TRUE(site->OnSingleTouchBegin(120, 230, 0, 1));
    EXPECT_TRUE(window->IsTouching());
    site->OnSingleTouchCancel();
    EXPECT_FALSE(window->IsTouching());
    // Changes the fake's width alone; the window takes the new value when OnSize tells it to.
    backend->width = 320;
    site->OnSize();
    EXPECT_EQ(window->GetWidth(), 320);
    EXPECT_EQ(root->GetWidth(), 320) << "top-level layers take the new size";
}

TEST_F(VisualTest, TopLevelLayersOfEqualZLieNewestLowest) {
    Probe* a = AddProbe("a", nullptr, 0, 0, 100, 100);
    Probe* b = AddProbe("b", nullptr, 0, 0, 100, 100);
    EXPECT_EQ(window->GetLayerAt(0), b);
    EXPECT_EQ(window->GetLayerAt(1), a);
    EXPECT_EQ(window->HitTestLayer(5, 5), a) << "the older one is hit";
    // a is already a top-level layer, and adding it a second time is a runtime error.
    EXPECT_EXIT(window->AddLayer(a, 0), ::testing::ExitedWithCode(1), "Runtime error");
}

TEST_F(VisualTest, MetricsComeFromTheBackendAndTheScreen) {
    EXPECT_EQ(window->GetBaseFontSize(), 18) << "the height of W";
    EXPECT_EQ(window->GetScaleDPI(), 2) << "320 / 163 rounded";
    // The diagonal in pixels over the dots per inch: about 1153.8 / 320, or 3.6 inches.
    EXPECT_DOUBLE_EQ(window->GetDiagonalInch(), std::sqrt(640.0 * 640 + 960.0 * 960) / 320);
    EXPECT_EQ(window->GetComfortTouchSize(), 80);
    EXPECT_EQ(screen->GetWindow(), window.Get());
}

TEST_F(VisualTest, UnderKeepScreenMode1TheScreenMayTurnOff300SecondsAfterTheLastTouch) {
    window->SetKeepScreenMode(Window::KEEP_SCREEN_WHILE_TOUCHED);
    // keepOn records the requests the platform got. Setting the mode sends one true at once,
    // before there is a touch.
    EXPECT_EQ(pdScreen->keepOn, std::vector<bool>{true});
    Advance(200);
    window->HandleSingleTouchBegin(5, 5, 0, 1);
    window->HandleSingleTouchEnd();
    // Now 499 s after the mode was set but 299 s after the touch. The time therefore counts from
    // the touch, and renewing it sent no second request. Two more seconds make it 301.
    Advance(299);
    EXPECT_EQ(pdScreen->keepOn, std::vector<bool>{true}) << "the touch renewed the time";
    Advance(2);
    EXPECT_EQ(pdScreen->keepOn, (std::vector<bool>{true, false}));
    window->SetKeepScreenMode(Window::KEEP_SCREEN_ALWAYS);
    EXPECT_EQ(pdScreen->keepOn.back(), true);
    EXPECT_EXIT(window->SetKeepScreenMode(3), ::testing::ExitedWithCode(1), "Runtime error");
}

TEST_F(VisualTest, TheKeepScreenTimeoutIgnoresTheCalendarClock) {
    window->SetKeepScreenMode(Window::KEEP_SCREEN_WHILE_TOUCHED);
    // 10,000 s is far more than the 300 s limit, so a timeout measured with the calendar clock
    // would run out during the one second that follows.
    Kiv::Device::SetTimeOffset(10'000);
    Advance(1);
    EXPECT_EQ(pdScreen->keepOn, std::vector<bool>{true}) << "a calendar jump of hours is no time passed";
    // The offset is set on the class and not on the fixture, so it is put back for later tests.
    // The check above is an EXPECT, which lets this line run even when it fails.
    Kiv::Device::SetTimeOffset(0);
}

TEST_F(VisualTest, TheFrameCounterShowsFramesPerSecondInBlackOnAWhiteOutline) {
    window->SetDisplayFPS(true);
    // Just over a second, so that one full counting period has passed and a number is shown.
    Advance(1.01);
    // An ASSERT, as indexes 0 and 4 are read below.
    ASSERT_EQ(backend->textLayers.size(), 5u);
    for (FakePDTextLayer* text : backend->textLayers)
        EXPECT_EQ(text->text, "FPS: 60");
    EXPECT_EQ(backend->textLayers[4]->color->GetR(), 0);
    EXPECT_EQ(backend->textLayers[0]->color->GetR(), 255);
    // 2147483647 is the largest 32-bit int, so no other z can exceed that of this layer.
    EXPECT_NE(std::find(backend->log.begin(), backend->log.end(), "window: add T5 2147483647"),
              backend->log.end());
    window->SetDisplayFPS(false);
    EXPECT_FALSE(backend->textLayers[0]->visible);
    EXPECT_EQ(backend->textLayers[0]->text, "");
}

TEST_F(VisualTest, TheTouchTestTapsTheClickablesAndDragsAcrossTheWindow) {
    Probe* root = AddProbe("root", nullptr, 0, 0, 640, 960);
    Ptr<TapCounter> clickable = new TapCounter(window);
    root->AddLayer(clickable, 0);
    clickable->SetBounds(100, 100, 200, 80);
    Ptr<TapCounter> hidden = new TapCounter(window);
    root->AddLayer(hidden, 0);
    hidden->SetBounds(300, 300, 50, 50);
    // Visible clickables are tapped, so this one, with the same parent but hidden, must end with
    // no taps.
    hidden->SetVisibleFlag(false);
    window->RunTouchTest();
    ASSERT_EQ(backend->rectLayers.size(), 2u) << "the two markers";
    Advance(30);
    // The bound is far below what 30 s of steps should give, because the steps come at varying
    // times and not all of them are taps.
    EXPECT_GT(clickable->taps, 20) << "about one step in twenty frames is a tap";
    EXPECT_EQ(hidden->taps, 0);
    EXPECT_GT(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.starts_with("root move"); }),
              20)
        << "blind drags";
    window->StopTouchTest();
    // The one layer left at the top level is root.
    EXPECT_EQ(backend->topLevel.size(), 1u) << "the markers are gone";
    // Remembers the count, so that a step still pending after the stop would show as an extra tap
    // within the next second.
    int taps = clickable->taps;
    Advance(1);
    EXPECT_EQ(clickable->taps, taps);
}

// Clickables out of view (their middle beyond the window's right edge) are no candidates for a tap.
TEST_F(VisualTest, TheTouchTestTapsOnlyClickablesWhoseMiddleLiesInTheWindow) {
    Probe* root = AddProbe("root", nullptr, 0, 0, 640, 960);
    Ptr<TapCounter> inView = new TapCounter(window);
    root->AddLayer(inView, 0);
    inView->SetBounds(100, 100, 200, 80);
    std::vector<Ptr<TapCounter>> outOfView;
    for (int i = 0; i < 9; ++i) {
        outOfView.emplace_back(new TapCounter(window));
        root->AddLayer(outOfView.back(), 0);
        // The middle is at x = 660 + 20 = 680, beyond the width of 640. The tops run from 0 to
        // 800, so it is the x alone that puts them out of view.
        outOfView.back()->SetBounds(660, 100 * i, 40, 40);
    }
    window->RunTouchTest();
    Advance(30);
    // There are ten clickables in all. If the nine outside were candidates, the taps would be
    // shared with them and this one would get far fewer.
    EXPECT_GT(inView->taps, 20) << "as many taps as with the one clickable alone";
    for (const Ptr<TapCounter>& button : outOfView)
        EXPECT_EQ(button->taps, 0);
}

// A layer that makes every test step itself.
class SelfTester : public Layer {
public:
    explicit SelfTester(Kiv::Visual* owner) : Layer(owner) {}
    // Returning true tells the touch test that the step has been made, so it neither taps nor
    // drags in that step.
    bool OnTestTouch() override {
        ++steps;
        return true;
    }
    int steps = 0;
};

TEST_F(VisualTest, ALayersOwnTestStepReplacesTapsAndDragsAndARestartedTestRunsOneChainOfSteps) {
    Probe* root = AddProbe("root", nullptr, 0, 0, 640, 960);
    Ptr<TapCounter> clickable = new TapCounter(window);
    root->AddLayer(clickable, 0);
    clickable->SetBounds(100, 100, 200, 80);
    Ptr<SelfTester> tester = new SelfTester(window);
    root->AddLayer(tester, 1);
    window->RunTouchTest();
    Advance(5);
    // The count for a single run serves as the measure for the second one, so the bounds below
    // need no fixed number of steps.
    const int oneChain = tester->steps;
    EXPECT_GT(oneChain, 50) << "a step every 0.05 s on average";
    EXPECT_EQ(clickable->taps, 0);
    // Stronger than the absence of taps: the window has seen no touch event of any kind.
    EXPECT_EQ(window->GetTouchEventCount(), 0) << "no drag either";

    // No time passes between the stop and the new start, so the step scheduled by the first run is
    // still pending when the second begins.
    window->StopTouchTest();
    tester->steps = 0;
    window->RunTouchTest();
    Advance(5);
    // If one run makes 100 steps, a second chain beside it would bring about 200. The limits of
    // 150 above and 50 below tell the two apart and still leave room for the varying step times.
    EXPECT_LT(tester->steps, oneChain * 3 / 2) << "the stopped test's pending step does not run on";
    EXPECT_GT(tester->steps, oneChain / 2);
}

}  // namespace
}  // namespace KivTest
