// The scroller on a 640 × 960 window (screen base 800: bounce 53.33, scroll enter offset 13.33, wheel step
// 80) with scripted touches on the manual clock: held-back touches handed to a layer inside, drags past
// either end, flicks, bounces and their settling, a short content, a gesture across a locked direction,
// the wheel, and a flick across a long stall.
#include <algorithm>
#include <cmath>

#include "KIV_Scroller.h"
#include "LayoutTestSupport.h"

using namespace Kiv;

namespace KivTest {
namespace {

// Registered while static variables are initialised, so the environment is in place before the
// first test runs. GoogleTest takes ownership of the object, which is why nothing here deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LibraryEnvironment());

// Two thirtieths of the screen base of 800, about 53.33: the furthest the tests expect content to
// be pulled beyond an end without extra scroll.
constexpr double BOUNCE = 2 * 800.0 / 30;
constexpr double FRAME = 1.0 / 60;

class ScrollerTest : public VisualTest {
protected:
    // The content is 2000 high in a scroller of 960, so the vertical positions run from 0 to 1040,
    // the number the tables below rely on. Its width equals the scroller's, which leaves nothing
    // to scroll sideways unless a test sets another size.
    void SetUp() override {
        VisualTest::SetUp();
        root = AddProbe("root", nullptr, 0, 0, 640, 960);
        scroller = new Scroller(window);
        root->AddLayer(scroller, 0);
        scroller->SetBounds(0, 0, 640, 960);
        SetContentSize(640, 2000);
    }
    // The fixture lets go of its layers, innermost first, before the base class takes down what
    // they were built on.
    void TearDown() override {
        button = nullptr;
        content = nullptr;
        scroller = nullptr;
        VisualTest::TearDown();
    }

    // A new content of that size with a button-like layer at (100, 100, 200, 80).
    void SetContentSize(double w, double h) {
        // May be called again within a test: the members then refer to the new layers, and
        // SetContent at the end swaps the content in the scroller. The position the scroller then
        // has is not reset here, so tests that depend on it set it themselves.
        content = new Layer(window);
        content->SetSize(w, h);
        // The probe keeps the address of the list and writes into it, so the list must stay the
        // same object for the whole test.
        button = new PressProbe(window, &presses);
        content->AddLayer(button, 0);
        button->SetBounds(100, 100, 200, 80);
        scroller->SetContent(content);
    }
    // Touches go in through the window and not straight to the scroller, so the choice of layer
    // and the capture are tested along with the scrolling.
    void Down(double x, double y) { window->HandleSingleTouchBegin(x, y, 0, 1); }
    void MoveTo(double x, double y) { window->HandleSingleTouchMove(x, y); }
    void Up() { window->HandleSingleTouchEnd(); }
    // A quick gesture from (x, y): each frame the finger moves by (dx, dy), then it lifts at once.
    void Flick(double x, double y, double dx, double dy, int moves) {
        Down(x, y);
        for (int i = 1; i <= moves; ++i) {
            // Time passes before the move, so each move comes one frame after the last. With dy =
            // -40 the finger has a speed of 40 a frame, or 2400 a second.
            Advance(FRAME);
            MoveTo(x + dx * i, y + dy * i);
        }
        // No time passes between the last move and the release; a rest here would take the speed
        // away, as SlowDrag shows.
        Up();
    }
    // A slow drag: the finger rests before it lifts, so nothing flicks.
    void SlowDrag(double x, double y, double dx, double dy) {
        Down(x, y);
        const int moves = 20;
        for (int i = 1; i <= moves; ++i) {
            Advance(FRAME);
            // Computed from the start and not added up, so the last move lands on the full
            // distance: dy = 300 gives 15 a frame and exactly 300 at the twentieth.
            MoveTo(x + dx * i / moves, y + dy * i / moves);
        }
        // The finger is still down on return. The caller looks at the held position first and then
        // ends the gesture with Up or a cancel.
        Advance(0.2);
    }
    // Where the content is drawn, with the sign turned so that it compares with GetScrollPosY. The
    // two differ during an animation: the scroll position is already the target while the content
    // is still on its way.
    double ShownY() { return -content->GetTop(); }
    double ShownX() { return -content->GetLeft(); }
    // Frames until the flick and the settling are over (at most ten seconds).
    void RunOut() {
        // The count keeps a flick that does not end from hanging the test.
        for (int i = 0; i < 600 && scroller->IsFlicking(); ++i)
            Advance(FRAME);
        // Settling can begin in the flick's last frame, so its full time is added, and one frame
        // over.
        Advance(Scroller::SETTLE_SECONDS + FRAME);
    }

    // What the button-like layer got, emptied.
    std::vector<std::string> TakePresses() {
        std::vector<std::string> taken;
        // Swapping empties the list in place, so the address held by the probe stays good.
        taken.swap(presses);
        return taken;
    }

    Probe* root = nullptr;
    std::vector<std::string> presses;
    Ptr<Scroller> scroller;
    Ptr<Layer> content;
    Ptr<PressProbe> button;
};

// The point (150, 140) lies inside the button, which covers 100 to 300 across and 100 to 180 down.
// The wait of a second after the tap would reveal a held-back begin that is still delivered later.
TEST_F(ScrollerTest, AQuickTapReachesTheLayerInsideAtOnceOnRelease) {
    Down(150, 140);
    Advance(0.1);
    EXPECT_TRUE(presses.empty()) << "the begin is held back";
    Up();
    EXPECT_EQ(TakePresses(), (std::vector<std::string>{"press", "tap"}));
    EXPECT_EQ(scroller->GetScrollPosY(), 0);
    Advance(1);
    EXPECT_TRUE(presses.empty()) << "nothing is handed on twice";
}

TEST_F(ScrollerTest, ARestingFingerReachesTheContentAndALaterMoveStillScrolls) {
    Down(150, 140);
    // The two waits bracket the moment at which the held-back begin is handed on: not yet at 0.38
    // s, done by 0.42 s.
    Advance(0.38);
    EXPECT_TRUE(presses.empty());
    Advance(0.04);
    EXPECT_EQ(TakePresses(), std::vector<std::string>{"press"});
    MoveTo(150, 135);
    EXPECT_TRUE(presses.empty()) << "within the scroll enter offset the layer keeps the touch";
    EXPECT_EQ(scroller->GetScrollPosY(), 0);
    // The finger is now 40 from where it began, beyond the offset of 13.33. The scroll counts from
    // the last place within the offset, 135, and so comes to 35 and not 40.
    MoveTo(150, 100);
    EXPECT_EQ(TakePresses(), std::vector<std::string>{"lost"}) << "the scroller takes the capture";
    EXPECT_EQ(scroller->GetScrollPosY(), 35);
    EXPECT_EQ(ShownY(), 35);
    Up();
    EXPECT_TRUE(presses.empty()) << "no tap after the scroll";
}

TEST_F(ScrollerTest, ADragFollowsTheFingerAndAReleaseAfterARestDoesNotFlick) {
    Down(300, 800);
    MoveTo(300, 790);
    EXPECT_EQ(scroller->GetScrollPosY(), 0) << "10 is less than the scroll enter offset";
    MoveTo(300, 700);
    EXPECT_EQ(scroller->GetScrollPosY(), 90);
    // Both pauses take the speed out of the drag, so the release at 600 leaves the position at 790
    // - 600 = 190.
    Advance(0.2);
    MoveTo(300, 600);
    Advance(0.2);
    Up();
    EXPECT_FALSE(scroller->IsFlicking());
    Advance(1);
    EXPECT_EQ(scroller->GetScrollPosY(), 190);
    EXPECT_EQ(ShownY(), 190);
    EXPECT_EQ(scroller->GetScrollPosX(), 0) << "the content is no wider than the scroller";
}

// fingerDy is the travel of the whole drag, and a positive one moves the finger down, which lowers
// the scroll position. The last two fields are shown positions: held with the finger still down,
// settled after the release.
struct EndCase {
    const char* why;
    double extraTop, extraBottom, start, fingerDy;
    double held, settled;
};

class ScrollerEnds : public ScrollerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ScrollerEnds, ADragStopsBeyondTheEndAndTheReleaseSettlesWithinAQuarterSecond) {
    const EndCase& c = GetParam();
    scroller->SetExtraScroll(0, c.extraTop, 0, c.extraBottom);
    scroller->SetScrollPos(0, c.start);
    // Starting in the middle of the window keeps the finger inside it for travels of 300 either
    // way: it ends at 780 or at 180.
    SlowDrag(300, 480, 0, c.fingerDy);
    EXPECT_NEAR(ShownY(), c.held, 1e-9) << c.why;
    Up();
    // Exactly the settling time with no spare frame, so a slower return fails.
    Advance(Scroller::SETTLE_SECONDS);
    EXPECT_NEAR(ShownY(), c.settled, 1e-9) << c.why;
    EXPECT_NEAR(scroller->GetScrollPosY(), c.settled, 1e-9) << c.why;
}

// The drag stops at the larger of the extra scroll and the bounce, while the release returns to
// the extra scroll itself. With 20 the content is held at -53.33 and settles at -20; with 80 both
// are -80. In the last row the finger moves 5 a frame, so 500 + 100 - 10 gives 590.
INSTANTIATE_TEST_SUITE_P(
    Table, ScrollerEnds,
    ::testing::Values(EndCase{"past the top: up to the bounce, back to the end", 0, 0, 0, 300, -BOUNCE, 0},
                      EndCase{"an extra top larger than the bounce is both limits", 80, 0, 0, 300, -80, -80},
                      EndCase{"an extra top smaller than the bounce is kept on release", 20, 0, 0, 300,
                              -BOUNCE, -20},
                      EndCase{"past the bottom", 0, 0, 1040, -300, 1040 + BOUNCE, 1040},
                      EndCase{"within the content nothing settles (the first 10 is within the enter offset)",
                              0, 0, 500, -100, 590, 590}));

// The counterpart of the extra top of 80 in the table above: a release would leave the content at
// -80, but a cancel brings it back to 0. The capture must be given up as well.
TEST_F(ScrollerTest, ACancelledDragSettlesWithinTheContentEvenWithExtraScroll) {
    scroller->SetExtraScroll(0, 80, 0, 0);
    SlowDrag(300, 480, 0, 300);
    EXPECT_NEAR(ShownY(), -80, 1e-9);
    window->HandleSingleTouchCancel();
    EXPECT_FALSE(scroller->IsDragging());
    Advance(Scroller::SETTLE_SECONDS);
    EXPECT_NEAR(ShownY(), 0, 1e-9);
    EXPECT_EQ(window->GetCaptureLayer(), nullptr);
}

TEST_F(ScrollerTest, AFlickGoesOnAfterTheReleaseAndSlowsDown) {
    // A range of 9040 leaves room for the 240 dragged and the roughly 1950 flicked, so no end cuts
    // the flick short.
    SetContentSize(640, 10000);
    Flick(300, 800, 0, -40, 6);
    ASSERT_TRUE(scroller->IsFlicking());
    double released = ShownY();
    std::vector<double> moves;
    // The entry is recorded before the clock moves, so moves[0] is 0 and moves[1] is the first
    // real step. That is why the speed is checked on the second entry.
    for (double last = released; scroller->IsFlicking(); Advance(FRAME)) {
        moves.push_back(ShownY() - last);
        last = ShownY();
        ASSERT_LT(moves.size(), 600u);
    }
    EXPECT_GT(moves[1], 30) << "at about the finger's speed of 40 a frame";
    EXPECT_LT(moves[moves.size() - 2], 2) << "and slowing to nothing";
    // 40 a step, 0.98 of the last each step: about 50 × 40 in all.
    EXPECT_NEAR(ShownY() - released, 1950, 60);
}

// Here fingerDy is the travel in each of the six frames, not the whole gesture as in EndCase.
struct BounceCase {
    const char* why;
    double start, fingerDy, end;
};

class ScrollerBounce : public ScrollerTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(ScrollerBounce, AFlickOvershootsByAtMostTheBounceAndSettlesOnTheEnd) {
    const BounceCase& c = GetParam();
    scroller->SetScrollPos(0, c.start);
    // Six moves of 40 drag the content by 240, from 700 to 940 or from 300 to 60. Both are still
    // inside the content at the release, so any overshoot comes from the flick.
    Flick(300, 480, 0, c.fingerDy, 6);
    ASSERT_TRUE(scroller->IsFlicking()) << c.why;
    double overshoot = 0;
    for (int i = 0; i < 120; ++i) {
        Advance(FRAME);
        // Measured outwards from whichever end the case aims at. Values inside the content are
        // negative and lose to the starting 0.
        overshoot = std::max(overshoot, c.end == 0 ? -ShownY() : ShownY() - c.end);
    }
    EXPECT_GT(overshoot, 0) << c.why;
    EXPECT_LE(overshoot, BOUNCE) << c.why;
    EXPECT_FALSE(scroller->IsFlicking()) << c.why;
    EXPECT_NEAR(ShownY(), c.end, 1e-9) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Table, ScrollerBounce,
                         ::testing::Values(BounceCase{"towards the bottom", 700, -40, 1040},
                                           BounceCase{"towards the top", 300, 40, 0}));

TEST_F(ScrollerTest, AnAxisThatReachesTheBounceIsPulledBackWhileTheOtherFlicksOn) {
    SetContentSize(2000, 10000);
    scroller->SetScrollPos(100, 0);
    // Moving 240 to the right would take the horizontal position from 100 to -140, far beyond the
    // bounce, while the vertical one has 9040 to run in.
    Flick(300, 800, 40, -40, 6);
    std::vector<double> xs;
    while (scroller->IsFlicking() && xs.size() < 600) {
        Advance(FRAME);
        xs.push_back(scroller->GetScrollPosX());
    }
    // 8 × 53.33 / 60 is about 7.11 a frame, so the way back from the bounce takes seven full steps
    // and a shorter eighth one.
    const double pull = 8 * BOUNCE * FRAME;
    auto lowest = std::min_element(xs.begin(), xs.end());
    // The step after the lowest is read below, so there must be one.
    ASSERT_LT(lowest + 1, xs.end());
    EXPECT_NEAR(*lowest, -BOUNCE + pull, 1e-9) << "the step stops at the bounce, where the pull begins";
    EXPECT_NEAR(*(lowest + 1) - *lowest, pull, 1e-9) << "8 bounces a second";
    EXPECT_NEAR(xs.back(), 0, 1e-9) << "and no further than the end";
    EXPECT_GT(scroller->GetScrollPosY(), 1000) << "the vertical flick went on";
}

TEST_F(ScrollerTest, AShortContentTakesNoTouchBelowItsEndButStillBounces) {
    SetContentSize(640, 300);
    EXPECT_FALSE(scroller->CanScrollVertically());
    Down(300, 500);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"root preview begin 300,500", "root begin 300,500"}))
        << "the touch passes the scroller";
    Up();
    TakeLog();
    // This drag starts at 250, on the content, which ends at 300, and to the right of the button.
    // The touch above began at 500 and found only the root.
    SlowDrag(400, 250, 0, 200);
    EXPECT_NEAR(ShownY(), -BOUNCE, 1e-9);
    Up();
    Advance(Scroller::SETTLE_SECONDS);
    EXPECT_NEAR(ShownY(), 0, 1e-9);
}

TEST_F(ScrollerTest, WithOneDirectionLockedOnlyAGestureAlongTheOtherFlicks) {
    struct Case {
        const char* why;
        double dx, dy;
        double dragged;
        bool flicks;
    };
    SetContentSize(2000, 10000);
    scroller->SetInteractiveHorzScroll(false);
    for (const Case& c : {Case{"mostly sideways: the list settles (the first 10 is within the enter offset)",
                               -40, -10, 50, false},
                          Case{"mostly downwards: it flicks", -10, -40, 240, true}}) {
        // Both cases start from the top; RunOut at the end of each makes sure no motion carries
        // over into the next.
        scroller->SetScrollPos(0, 0);
        Flick(300, 800, c.dx, c.dy, 6);
        EXPECT_EQ(scroller->IsFlicking(), c.flicks) << c.why;
        // Sideways: six moves of 10 make 60, less the first 10 within the offset. Downwards: the
        // first move of 40 is already beyond the offset, so all 240 count.
        EXPECT_EQ(scroller->GetScrollPosY(), c.dragged) << c.why;
        RunOut();
        EXPECT_EQ(ShownX(), 0) << c.why << ": never sideways";
    }
}

TEST_F(ScrollerTest, EnsureVisibleScrollsAsLittleAsNeededAndCenterContentCentres) {
    struct Case {
        const char* why;
        double y, h, position;
    };
    // At position 500 the scroller shows 500 to 1460. A range ending at 1500 needs 1500 - 960 =
    // 540.
    for (const Case& c : {Case{"sticks out at the far end: its far edge at the far edge", 1400, 100, 540},
                          Case{"partly before the near end: no move", 450, 100, 500},
                          Case{"wholly before the near end: at the near edge", 300, 100, 300}}) {
        scroller->SetScrollPos(0, 500);
        scroller->EnsureVisible(0, c.y, 50, c.h, 0);
        EXPECT_EQ(scroller->GetScrollPosY(), c.position) << c.why;
        EXPECT_EQ(ShownY(), c.position) << c.why;
    }
    scroller->CenterContent(button, 0.5);
    EXPECT_EQ(scroller->GetScrollPosY(), 0) << "the button's centre 140 lies above the middle: kept in range";
    // 1000 less half the height, 480, gives 520. The button's centre would give 140 - 480 = -340,
    // which is raised to 0.
    scroller->CenterContent(320, 1000, 0.5);
    EXPECT_EQ(scroller->GetScrollPosY(), 520);
    EXPECT_NE(ShownY(), 520) << "animated";
    Advance(0.5);
    EXPECT_NEAR(ShownY(), 520, 1e-9);
}

TEST_F(ScrollerTest, ASizeChangeSettlesThePositionIntoTheContent) {
    scroller->SetScrollPos(0, 1040);
    // The range shrinks to 2000 - 1500 = 500. The scroll position takes the new limit at once,
    // while the shown one gets the settling time to arrive.
    scroller->SetSize(640, 1500);
    EXPECT_EQ(scroller->GetScrollPosY(), 500);
    Advance(Scroller::SETTLE_SECONDS);
    EXPECT_NEAR(ShownY(), 500, 1e-9);
}

struct WheelCase {
    const char* why;
    double start, steps;
    double moved, settled;
};

class ScrollerWheel : public ScrollerTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(ScrollerWheel, TheWheelScrollsTheListUnderThePointerWithinTheDragBounds) {
    const WheelCase& c = GetParam();
    scroller->SetScrollPos(0, c.start);
    EXPECT_TRUE(window->HandleWheel(200, 140, 0, c.steps)) << c.why << ": from the button up to the scroller";
    EXPECT_NEAR(ShownY(), c.moved, 1e-9) << c.why;
    Advance(Scroller::SETTLE_SECONDS);
    EXPECT_NEAR(ShownY(), c.settled, 1e-9) << c.why;
    EXPECT_NEAR(scroller->GetScrollPosY(), c.settled, 1e-9) << c.why;
}

// A step is 80 and the limits are those of a drag: 1030 + 80 is cut to 1093.33, and 40 - 240 to
// -53.33. Both then settle on the end.
INSTANTIATE_TEST_SUITE_P(Table, ScrollerWheel,
                         ::testing::Values(WheelCase{"one step down", 500, 1, 580, 580},
                                           WheelCase{"a touchpad's quarter step up", 500, -0.25, 480, 480},
                                           WheelCase{"beyond the bottom: the bounce, then back", 1030, 1,
                                                     1040 + BOUNCE, 1040},
                                           WheelCase{"beyond the top", 40, -3, -BOUNCE, 0}));

TEST_F(ScrollerTest, TheWheelPassesAListThatCannotScrollThatWayToTheOneAroundItAndStopsAtAPopup) {
    Ptr<Scroller> inner = new Scroller(window);
    Ptr<Layer> shortContent = new Layer(window);
    // The inner content is 100 high in a scroller of 200, so it has nowhere to go and the wheel
    // must travel on outwards.
    shortContent->SetSize(300, 100);
    inner->SetBounds(0, 0, 300, 200);
    inner->SetContent(shortContent);
    content->AddLayer(inner, 1);
    EXPECT_TRUE(window->HandleWheel(50, 50, 0, 1));
    EXPECT_EQ(scroller->GetScrollPosY(), 80) << "the outer list scrolls";

    Ptr<TestPopup> popup = new TestPopup(window, &log);
    ASSERT_TRUE(window->ShowPopup(popup));
    EXPECT_FALSE(window->HandleWheel(50, 50, 0, 1)) << "a popup keeps the wheel from the layers beneath";
    EXPECT_EQ(scroller->GetScrollPosY(), 80);
    window->CancelPopup();

    scroller->SetContent(nullptr);
    EXPECT_FALSE(window->HandleWheel(50, 50, 0, 1)) << "nothing to scroll";
}

TEST_F(ScrollerTest, AVerticalWheelMovesAListThatScrollsOnlySideways) {
    // The height equals the scroller's, so only the horizontal direction has a range. Two vertical
    // steps become 160 sideways, and one horizontal step back leaves 80.
    SetContentSize(3000, 960);
    EXPECT_TRUE(window->HandleWheel(320, 480, 0, 2));
    EXPECT_EQ(scroller->GetScrollPosX(), 160);
    EXPECT_TRUE(window->HandleWheel(320, 480, -1, 0));
    EXPECT_EQ(scroller->GetScrollPosX(), 80);
}

TEST_F(ScrollerTest, AFlickAcrossALongStallEndsWhereItWouldHaveEndedFrameByFrame) {
    SetContentSize(640, 10000);
    Flick(300, 800, 0, -40, 6);
    // The first run, at sixty frames a second, provides the position that the stalled run is
    // compared with.
    RunOut();
    const double frameByFrame = ShownY();

    scroller->SetScrollPos(0, 0);
    Flick(300, 800, 0, -40, 6);
    ASSERT_TRUE(scroller->IsFlicking());
    // A laptop suspended for a day: one frame of 86 400 s.
    g_testTick += 86400u * 1000u;
    // The tick above is in milliseconds and this argument in seconds; both must describe the same
    // day.
    ActivityManager::ProcessTimedObjects(86400);
    EXPECT_FALSE(scroller->IsFlicking()) << "the flick ends in that frame";
    Advance(Scroller::SETTLE_SECONDS + FRAME);
    EXPECT_NEAR(ShownY(), frameByFrame, 2);
}

}  // namespace
}  // namespace KivTest
