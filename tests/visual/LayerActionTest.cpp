// Actions on layers on the manual clock: each kind at chosen progress points, instant actions at progress
// 1.0 only, targets that die while animated, the hide animations and the bulk operations on a subtree.
#include <cmath>
#include <numbers>

#include "KIV_Action.h"
#include "KIV_ColorAction.h"
#include "KIV_DelayAction.h"
#include "KIV_EnableAction.h"
#include "KIV_JitteredMoveToAction.h"
#include "KIV_MoveSizeToAction.h"
#include "KIV_MoveToAction.h"
#include "KIV_ParallelAction.h"
#include "KIV_RemoveParentAction.h"
#include "KIV_ResizingModeAction.h"
#include "KIV_RotationAction.h"
#include "KIV_SequentialAction.h"
#include "KIV_SizeToAction.h"
#include "KIV_TransparencyAction.h"
#include "KIV_VisibleAction.h"
#include "KIV_ZOrderAction.h"
#include "VisualTestSupport.h"

using namespace Kiv;

namespace KivTest {
namespace {

// A layer with a colour and numbered specific colours.
class Tinted : public Layer {
public:
    explicit Tinted(Visual* owner) : Layer(owner) {}
    Color* GetColor() override { return color; }
    void SetColor(Color* c) override { color = c; }
    // Only the last call is kept; an index of -1 means that no specific colour was ever set.
    void SetSpecificColor(int index, Color* c) override {
        specificIndex = index;
        specific = c;
    }
    Ptr<Color> color;
    Ptr<Color> specific;
    int specificIndex = -1;
};

class LayerActionTest : public VisualTest {
protected:
    // Tests start from a 640 by 960 root with one layer at (10, 20) sized 100 by 50, whose centre
    // is (60, 45). Many expected numbers below are worked out from these bounds, so changing them
    // means recalculating those.
    void SetUp() override {
        VisualTest::SetUp();
        root = new Layer(window);
        window->AddLayer(root, 0);
        root->SetBounds(0, 0, 640, 960);
        layer = Add(10, 20, 100, 50);
    }
    void TearDown() override {
        layer = nullptr;
        root = nullptr;
        VisualTest::TearDown();
    }
    // Without a parent the layer goes into root. The result is a plain pointer: once the local Ptr
    // is gone, the parent keeps the layer alive. A test that removes the layer and still needs it
    // must hold a Ptr of its own.
    Layer* Add(double l, double t, double w, double h, Layer* parent = nullptr) {
        Ptr<Layer> added = new Layer(window);
        (parent ? parent : root.Get())->AddLayer(added, 0);
        added->SetBounds(l, t, w, h);
        return added;
    }
    // Starts the action on the layer and runs frames of dt until the given time has passed.
    static void Frames(double dt, int count) {
        // Advances whatever is already running by count steps of dt, so Frames(0.25, 3) passes
        // 0.75 s. The caller starts the action beforehand. The step size matters where actions
        // influence each other, as in the "move while sizing" case.
        for (int i = 0; i < count; ++i)
            ActivityManager::ProcessTimedObjects(dt);
    }
    // Left, top, width and height in one string, so that a single comparison checks all four and a
    // failure shows them together.
    static std::string Bounds(Layer* l) {
        return Num(l->GetLeft()) + " " + Num(l->GetTop()) + " " + Num(l->GetWidth()) + " " +
               Num(l->GetHeight());
    }

    Ptr<Layer> root;
    Ptr<Layer> layer;
};

struct BoundsCase {
    const char* name;
    // A factory and not a ready action, because the parameter list is built before any fixture has
    // made its layer.
    std::function<Action*(Layer*)> make;  // an action of 1 s on the layer at (10, 20, 100, 50)
    const char* quarter;                  // bounds after 0.25 s
    const char* end;                      // bounds after 1 s
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << c.name;
}

class BoundsActionTest : public LayerActionTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(BoundsActionTest, InterpolatesFromTheBoundsAtTheFirstUpdate) {
    const BoundsCase& c = GetParam();
    Ptr<Action> action = c.make(layer);
    // Undoes any move the factory made. If the action took its start while being built, the "move
    // back" case would start at (50, 60) and never travel; starting from (10, 20) it is at 10 + 40
    // × 0.25 = 20 after the first frame.
    layer->SetBounds(10, 20, 100, 50);
    action->Start(layer);
    // A quarter of the way, the plain move is at 10 + 100 × 0.25 = 35 and 20 + 200 × 0.25 = 70.
    // The size case is 125 wide about the centre 60, so its left edge is 60 - 62.5 = -2.5.
    Frames(0.25, 1);
    EXPECT_EQ(Bounds(layer), c.quarter) << c.name;
    Frames(0.25, 3);
    EXPECT_EQ(Bounds(layer), c.end) << c.name;
    EXPECT_FALSE(action->IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BoundsActionTest,
    ::testing::Values(BoundsCase{"move", [](Layer* l) { return new MoveToAction(l, 110, 220, 1.0); },
                                 "35 70 100 50", "110 220 100 50"},
                      BoundsCase{"move back to where it was built",
                                 [](Layer* l) {
                                     // The action is built without coordinates and takes the
                                     // layer's location at that moment as its target, so the layer
                                     // has to be moved before the constructor runs.
                                     l->SetLocation(50, 60);
                                     return new MoveToAction(l, 1.0);
                                 },
                                 "20 30 100 50", "50 60 100 50"},
                      // About the centre (60, 45).
                      BoundsCase{"size", [](Layer* l) { return new SizeToAction(l, 200, 100, 1.0); },
                                 "-2.5 13.75 125 62.5", "-40 -5 200 100"},
                      BoundsCase{"size by scale", [](Layer* l) { return new SizeToAction(l, 2.0, 1.0); },
                                 "-2.5 13.75 125 62.5", "-40 -5 200 100"},
                      BoundsCase{"move and size",
                                 [](Layer* l) {
                                     return new MoveSizeToAction(l, Ptr<Rect>(new Rect(50, 60, 300, 250)),
                                                                 1.0);
                                 },
                                 "20 30 150 100", "50 60 300 250"},
                      // A move and a size at the same time: the size follows the moving centre.
                      BoundsCase{"move while sizing",
                                 [](Layer* l) {
                                     // In each frame the move sets the left edge using the old
                                     // width, then the size grows by 25 about that centre and
                                     // shifts the edge by 12.5. The first frame gives 35 - 12.5 =
                                     // 22.5, the last 110 - 12.5 = 97.5. The end is therefore not
                                     // 110, and it depends on the frames being 0.25 s long.
                                     return ParallelAction::Combine(new MoveToAction(l, 110, 20, 1.0),
                                                                    new SizeToAction(l, 200, 50, 1.0));
                                 },
                                 "22.5 20 125 50", "97.5 20 200 50"}),
    [](const ::testing::TestParamInfo<BoundsCase>& info) { return "Case" + std::to_string(info.index); });

// Both actions are built while the layer is 100 wide, yet the second has to shrink from 110: 110 /
// 1.1 = 100. A scale applied to the width at construction would end near 90.9 instead.
TEST_F(LayerActionTest, GrowAndShrinkInARowPulseAboutTheCentreAndReturnToTheSize) {
    Ptr<Action> pulse =
        SequentialAction::Combine(new SizeToAction(layer, 1.1, 0.2), new SizeToAction(layer, 1 / 1.1, 0.2));
    pulse->Start(layer);
    Frames(0.1, 2);
    // Compared with a tolerance because 1.1 and 1 / 1.1 have no exact binary form.
    EXPECT_NEAR(layer->GetWidth(), 110, 1e-9);
    Frames(0.1, 2);
    EXPECT_NEAR(layer->GetWidth(), 100, 1e-9);
    EXPECT_NEAR(layer->GetHeight(), 50, 1e-9);
    EXPECT_NEAR(layer->GetCenterX(), 60, 1e-9);
    EXPECT_NEAR(layer->GetCenterY(), 45, 1e-9);
}

TEST_F(LayerActionTest, FadeTurnAndColourFollowTheirGivenEnds) {
    Ptr<Tinted> tinted = new Tinted(window);
    root->AddLayer(tinted, 0);
    Ptr<Color> black = Color::RGB(0, 0, 0);
    Ptr<Color> white = Color::RGB(255, 255, 255);
    // The four actions run side by side on two targets. The 3 in the last one is the index of the
    // specific colour, which Tinted stores apart from its main colour.
    Ptr<Action> all = ParallelAction::Combine(
        new TransparencyAction(layer, 255, 0, 1.0), new RotationAction(layer, 0.0, 1.0, 1.0),
        new ColorAction(tinted, black, white, 1.0), new ColorAction(tinted, 3, white, black, 1.0));
    all->Start(root);
    Frames(0.5, 1);
    EXPECT_EQ(layer->GetTransparency(), 127);  // 127.5 truncated
    EXPECT_DOUBLE_EQ(layer->GetRotation(), 0.5);
    EXPECT_EQ(tinted->color->GetR(), 127);
    EXPECT_EQ(tinted->specificIndex, 3);
    // The falling channel gives 128 where the rising one gives 127. This fits a change of 127.5
    // cut to 127 and then applied to the start value: 0 + 127 and 255 - 127.
    EXPECT_EQ(tinted->specific->GetR(), 128);
    // Finishing at half time must jump to the given ends, whatever progress was reached.
    all->Finish();
    EXPECT_EQ(layer->GetTransparency(), 0);
    EXPECT_DOUBLE_EQ(layer->GetRotation(), 1.0);
    EXPECT_TRUE(tinted->color->Equals(white));
    EXPECT_TRUE(tinted->specific->Equals(black));
}

TEST_F(LayerActionTest, PivotedTurnKeepsTheLayersPointOnTheParentsPoint) {
    // (200, 300) is the fixed point in the parent and (0, 0) the layer's own point that has to
    // stay on it.
    Ptr<RotationAction> turn = new RotationAction(layer, 0.0, std::numbers::pi / 2, 200, 300, 0, 0, 1.0);
    turn->Start();
    Frames(1.0, 1);
    // The top-left corner, turned a quarter clockwise about the centre (50, 25), is at (75, -25).
    EXPECT_NEAR(layer->GetLeft(), 125, 1e-9);
    // Left and top describe the unturned box. To put the turned corner on (200, 300) the box has
    // to be at 200 - 75 = 125 and 300 + 25 = 325.
    EXPECT_NEAR(layer->GetTop(), 325, 1e-9);
    EXPECT_DOUBLE_EQ(layer->GetRotation(), std::numbers::pi / 2);
}

TEST_F(LayerActionTest, StartWithoutOwnerMakesTheTargetItsOwner) {
    Ptr<MoveToAction> move = new MoveToAction(layer, 0, 0, 1.0);
    move->Start(ACTIVITY_FINISH_WHEN_INACTIVE);
    EXPECT_EQ(move->GetOwner(), layer.Get());
    EXPECT_EQ(move->GetFlags(), ACTIVITY_FINISH_WHEN_INACTIVE);
    EXPECT_EQ(layer->GetActions()->GetCount(), 1);
    // Taking the layer out of the window deactivates it: its policy finishes the move.
    root->RemoveLayer(layer);
    EXPECT_FALSE(move->IsRunning());
    // No frame has run, so the layer can be at (0, 0) only because the move was finished; a
    // cancelled or stopped one would have left it at (10, 20).
    EXPECT_EQ(Bounds(layer), "0 0 100 50");
}

TEST_F(LayerActionTest, DestroyedTargetMakesUpdatesEmptyAndTheActionStillEnds) {
    Ptr<Layer> doomed = Add(0, 0, 10, 10);
    Ptr<WeakRef<Layer>> weak = new WeakRef<Layer>(doomed);
    Ptr<Action> fade = SequentialAction::Combine(new TransparencyAction(doomed, 255, 0, 0.5),
                                                 new VisibleAction(doomed, false));
    // Root owns the action, so taking the target out of the window doesn't end it through its
    // owner.
    fade->Start(root);
    Frames(0.1, 1);
    root->RemoveLayer(doomed);
    doomed = nullptr;
    // With the tree's and the test's references gone, the layer is deleted here. The weak
    // reference then shows that the running action doesn't keep its target alive; were it still
    // alive, the rest of the test would prove nothing, hence the ASSERT.
    Object::DeleteUnused();
    ASSERT_EQ(weak->GetObject(), nullptr);
    // Total time is now 0.6 s, past the fade's 0.5 s, so the sequence also gets through the
    // instant action on the dead target.
    Frames(0.5, 1);
    EXPECT_FALSE(fade->IsRunning());
    // Tells a normal end from one forced by the missing target.
    EXPECT_FALSE(fade->IsAborted());
    // The pointer is null by now: a target may die later, but it must exist when the action is
    // built.
    EXPECT_DEATH(new MoveToAction(doomed, 0, 0, 1.0), "Runtime error");
}

TEST_F(LayerActionTest, InstantLayerActionsActAtProgressOneAndNotWhenCancelled) {
    // Receives no action; it shows at the end that removing one sibling leaves the others in
    // place.
    Layer* other = Add(0, 0, 10, 10);
    Layer* removed = Add(0, 0, 10, 10);
    Ptr<Layer> topLevel = new Layer(window);
    window->AddLayer(topLevel, 1);
    // Builds a fresh sequence for each of the two runs. The delay keeps the instant actions away
    // until 0.5 s.
    auto make = [&] {
        return SequentialAction::Combine(new DelayAction(0.5), new VisibleAction(layer, false),
                                         new EnableAction(layer, false), new ZOrderAction(layer, 5),
                                         new ResizingModeAction(layer, true), new RemoveParentAction(removed),
                                         new RemoveParentAction(topLevel));
    };
    Ptr<Action> cancelled = make();
    cancelled->Start(root);
    Frames(0.25, 1);
    // Cancelled during the delay, so none of the instant actions may have had an effect, and the
    // second run starts from an untouched tree.
    cancelled->Cancel();
    EXPECT_TRUE(layer->GetVisibleFlag());
    EXPECT_EQ(removed->GetParent(), root.Get());

    Ptr<Action> done = make();
    done->Start(root);
    Frames(0.25, 1);
    EXPECT_TRUE(layer->GetVisibleFlag());
    // The delay ends in this frame and the instant actions behind it all act in the same one.
    Frames(0.25, 1);
    EXPECT_FALSE(layer->GetVisibleFlag());
    EXPECT_FALSE(layer->GetEnabledFlag());
    EXPECT_EQ(layer->GetZOrder(), 5);
    // Z-order 5 is above the 0 of its siblings, which puts the layer last in root's order.
    EXPECT_EQ(root->GetLayerAt(root->GetLayerCount() - 1), layer.Get());
    EXPECT_TRUE(layer->IsResizingMode());
    EXPECT_EQ(removed->GetParent(), nullptr);
    EXPECT_FALSE(topLevel->IsAttached());
    EXPECT_EQ(other->GetParent(), root.Get());
    // The expected text includes the source file's name, so the test also pins down which check
    // stopped the program. Death tests run their statement in a child process and leave this one's
    // state alone.
    EXPECT_DEATH(new VisibleAction(nullptr, true), "Runtime error KIV_LayerInstantAction.cpp");
    // 256 is one above the highest transparency, 255.
    EXPECT_DEATH(new TransparencyAction(layer, 0, 256, 1.0), "Runtime error KIV_TransparencyAction.cpp");
    EXPECT_DEATH(new ColorAction(layer, nullptr, Color::White, 1.0), "Runtime error KIV_ColorAction.cpp");
}

TEST_F(LayerActionTest, HideAnimationsMoveOutOfTheParentAndThenHideOnce) {
    struct Case {
        Action* (*hide)(Layer*, double);
        const char* end;
    };
    // The ends follow from this 300 by 200 parent and the 100 by 50 layer: left stops at -100,
    // right at 300, top at -50 and bottom at 200, each just outside the edge.
    Layer* parent = Add(0, 0, 300, 200);
    for (const Case& c :
         {Case{&Action::HideLeft, "-100 20 100 50"}, Case{&Action::HideRight, "300 20 100 50"},
          Case{&Action::HideTop, "10 -50 100 50"}, Case{&Action::HideBottom, "10 200 100 50"}}) {
        // A new layer for each direction, since the one before ends up hidden and outside the
        // parent.
        Layer* hidden = Add(10, 20, 100, 50, parent);
        Ptr<Action> hide = c.hide(hidden, 0.2);
        hidden->SetLocation(0, 0);  // the kept coordinate was taken when the animation was built
        hide->Start(hidden);
        Frames(0.1, 1);
        // Half way through, the layer must still be visible; hiding it too early would make the
        // movement pointless.
        EXPECT_TRUE(hidden->GetVisibleFlag());
        Frames(0.1, 1);
        EXPECT_EQ(Bounds(hidden), c.end);
        EXPECT_FALSE(hidden->GetVisibleFlag());
    }
}

TEST_F(LayerActionTest, SubtreeOperationsReachEveryDescendantButNotTheLayerItself) {
    Layer* child = Add(0, 0, 10, 10);
    Layer* grandchild = Add(0, 0, 10, 10, child);
    Ptr<MoveToAction> own = new MoveToAction(root, 100, 0, 1.0);
    Ptr<MoveToAction> ofChild = new MoveToAction(child, 100, 0, 1.0);
    Ptr<MoveToAction> ofGrandchild = new MoveToAction(grandchild, 100, 0, 1.0);
    // Started without an owner, each move belongs to its own target, which is how the calls on
    // root can tell its own move from those further down.
    for (MoveToAction* move : {own.Get(), ofChild.Get(), ofGrandchild.Get()})
        move->Start();
    Frames(0.5, 1);
    // Finishing carries both descendants to 100, though they were only half way, while root's own
    // move goes on.
    Action::FinishAllChildActions(root);
    EXPECT_TRUE(own->IsRunning());
    EXPECT_FALSE(ofChild->IsRunning());
    EXPECT_EQ(child->GetLeft(), 100);
    EXPECT_EQ(grandchild->GetLeft(), 100);
    // Put back to 0 so that the next run has a known start.
    child->SetLeftLocation(0);
    ofChild->Start();
    Frames(0.5, 1);
    Action::CancelAllChildActions(root);
    EXPECT_FALSE(ofChild->IsRunning());
    // Cancelling returns the layer to where the run began, not to the 50 it had reached.
    EXPECT_EQ(child->GetLeft(), 0);
    ofChild->Start();
    Frames(0.5, 1);
    Action::StopAllChildActions(root);
    EXPECT_FALSE(ofChild->IsRunning());
    // Stopping leaves the layer where it is: half of 100. Together with the two checks above this
    // separates finish, cancel and stop.
    EXPECT_EQ(child->GetLeft(), 50);
}

// --- Jittered moves: from (0, 20) to (100, 20), so the straight distance is 100 ---

struct JitterCase {
    double amplitude;
    int count;
    // A fraction of the whole path including the detours, so it is not a fraction of the straight
    // distance.
    double progress;
    double left;
};

void PrintTo(const JitterCase& c, std::ostream* os) {
    *os << c.amplitude << " x " << c.count << " at " << c.progress;
}

class JitteredMoveTest : public LayerActionTest, public ::testing::WithParamInterface<JitterCase> {};

// With one speed along the path, progress times path length gives the distance travelled. At 125 /
// 130 that is 125: 110 to the far side, 10 back to 100 and 5 more to 95.
TEST_P(JitteredMoveTest, TravelsTheWholePathAtOneSpeedAndEndsOnTheTarget) {
    const JitterCase& c = GetParam();
    layer->SetLocation(0, 20);
    Ptr<JitteredMoveToAction> move = new JitteredMoveToAction(layer, 100, 20, c.amplitude, c.count, 1.0);
    move->Start();
    // Progress is set directly and not through the clock, so that turning points such as 110 / 130
    // are hit without depending on frame lengths.
    move->DoUpdate(c.progress);
    EXPECT_NEAR(layer->GetLeft(), c.left, 1e-9) << c.amplitude << " x " << c.count << " at " << c.progress;
    EXPECT_EQ(layer->GetTop(), 20);
    EXPECT_EQ(layer->GetWidth(), 100);
}

// With amplitude 10 and two overshoots the path is 100 + 10 × 3 = 130: out to 110 and back, then short to
// 95 and back.
INSTANTIATE_TEST_SUITE_P(Paths, JitteredMoveTest,
                         ::testing::Values(JitterCase{10, 0, 0.5, 50}, JitterCase{10, 2, 50.0 / 130, 50},
                                           JitterCase{10, 2, 100.0 / 130, 100},
                                           JitterCase{10, 2, 110.0 / 130, 110},
                                           JitterCase{10, 2, 120.0 / 130, 100},
                                           JitterCase{10, 2, 125.0 / 130, 95}, JitterCase{10, 2, 1.0, 100},
                                           JitterCase{0, 3, 0.5, 50}));

TEST_F(LayerActionTest, JitteredMoveOntoItsStartSetsTheTargetAtOnceAndKeepsOrTakesTheSize) {
    // Start and target locations coincide, so there is no distance to travel. Even at 0.3 the
    // layer must have the full target bounds, including the new size of 30 by 40.
    Ptr<JitteredMoveToAction> still = new JitteredMoveToAction(layer, 10, 20, 30, 40, 5.0, 3, 1.0);
    still->Start();
    still->DoUpdate(0.3);
    EXPECT_EQ(Bounds(layer), "10 20 30 40");
    // Built without a target, it takes the layer's present location and leaves the size alone, so
    // the 30 by 40 from the first action must survive.
    Ptr<JitteredMoveToAction> kept = new JitteredMoveToAction(layer, 5.0, 3, 1.0);
    kept->Start();
    kept->DoUpdate(0.5);
    EXPECT_EQ(Bounds(layer), "10 20 30 40");
    // Neither the amplitude nor the count may be negative; zero is accepted for both, as the path
    // cases above show.
    EXPECT_DEATH(new JitteredMoveToAction(layer, -1.0, 3, 1.0), "Runtime error KIV_JitteredMoveToAction.cpp");
    EXPECT_DEATH(new JitteredMoveToAction(layer, 1.0, -3, 1.0), "Runtime error KIV_JitteredMoveToAction.cpp");
}

}  // namespace
}  // namespace KivTest
