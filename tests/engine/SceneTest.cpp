/*
 * Checks the node tree: the order of siblings, detaching, placement, rotation, opacity, visibility
 * and the passing of time. The tests hang small trees under the fixture's root, then read the
 * tree's state or render a frame and probe single pixels. The nodes are locals handed over by
 * plain pointer, so they must leave the tree by themselves when they are destroyed at the end of a
 * test. Step lets time pass and Frame returns the picture.
 */
#include <vector>

#include "EngineFixture.h"
#include "vorra/RectNode.h"

namespace vorra::testing {
namespace {

using SceneTest = EngineTest;

TEST_F(SceneTest, ChildrenAreOrderedByZThenArrivalAndZChangeRestampsArrival) {
    Node a, b, c, d;
    root.AddChild(&a, 5);
    root.AddChild(&b, 1);
    root.AddChild(&c, 5);
    root.AddChild(&d, 2147483647);
    // b has the lowest z. a and c share z 5, so a comes first because it was added first.
    EXPECT_EQ(root.Children(), (std::vector<Node*>{&b, &a, &c, &d}));
    a.SetZ(5);  // same z, fresh arrival: now on top of c
    EXPECT_EQ(root.Children(), (std::vector<Node*>{&b, &c, &a, &d}));
    // The smallest int, written as a difference because 2147483648 does not fit an int literal.
    // Together with the largest int above, it rules out ordering by subtraction, which would
    // overflow.
    d.SetZ(-2147483647 - 1);
    EXPECT_EQ(root.Children().front(), &d);
}

TEST_F(SceneTest, LaterSiblingOfEqualZIsDrawnOnTop) {
    RectNode red, blue;
    red.SetColor(255, 0, 0, 255);
    blue.SetColor(0, 0, 255, 255);
    // Both squares cover exactly 40 to 60 on each axis, so the probed pixel shows which one was
    // drawn last.
    for (RectNode* n : {&red, &blue}) {
        n->SetCenter(50, 50);
        n->SetSize(20, 20);
    }
    root.AddChild(&red, 3);
    root.AddChild(&blue, 3);
    EXPECT_EQ(At(Frame(), 50, 50).b, 255);
    // Setting the z it already has still counts as a fresh arrival, which lifts red above blue.
    red.SetZ(3);
    EXPECT_EQ(At(Frame(), 50, 50).r, 255);
}

TEST_F(SceneTest, DestroyingANodeDetachesBothWays) {
    // Declared outside the inner block so that it outlives its parent; its parent pointer must
    // then be cleared, not left dangling.
    Node child;
    {
        Node parent;
        root.AddChild(&parent, 0);
        parent.AddChild(&child, 0);
    }
    EXPECT_TRUE(root.Children().empty());
    EXPECT_EQ(child.Parent(), nullptr);
}

TEST_F(SceneTest, SolidAtOriginChangesTopLeftPixels) {
    RectNode solid;
    solid.SetColor(0, 255, 0, 255);
    // Centre (5, 5) and size 10 give the box from (0, 0) to (10, 10), so (9, 9) is its last
    // covered pixel.
    solid.SetCenter(5, 5);
    solid.SetSize(10, 10);
    root.AddChild(&solid, 0);
    const Bitmap frame = Frame();
    EXPECT_EQ(At(frame, 0, 0).g, 255);
    EXPECT_EQ(At(frame, 9, 9).g, 255);
    EXPECT_TRUE(IsBlack(At(frame, 12, 12)));
    // The same column at the bottom edge would be green if the picture came out upside down.
    EXPECT_TRUE(IsBlack(At(frame, 5, height - 1)));
}

TEST_F(SceneTest, PositiveRotationTurnsChildrenClockwiseAboutTheCentre) {
    Node arm;  // 80 × 10, centred at (100, 100); the marker sits at its right end
    arm.SetCenter(100, 100);
    arm.SetSize(80, 10);
    RectNode marker;
    marker.SetColor(255, 255, 255, 255);
    // Child positions count from the parent's top-left corner. The arm's box starts at (60, 95),
    // so the marker's centre lands at (135, 100), 35 to the right of the pivot.
    marker.SetCenter(75, 5);
    marker.SetSize(10, 10);
    arm.AddChild(&marker, 0);
    root.AddChild(&arm, 0);

    EXPECT_FALSE(IsBlack(At(Frame(), 135, 100)));
    arm.SetRotation(90);  // clockwise on screen: the right end swings down
    const Bitmap down = Frame();
    EXPECT_FALSE(IsBlack(At(down, 100, 135)));
    EXPECT_TRUE(IsBlack(At(down, 135, 100)));
    EXPECT_TRUE(IsBlack(At(down, 100, 65)));
    arm.SetRotation(-45);  // counter-clockwise: the right end rises
    const Bitmap up = Frame();
    // At 45 degrees the distance of 35 splits into about 24.7 on each axis, which gives roughly
    // (125, 75).
    EXPECT_FALSE(IsBlack(At(up, 125, 75)));
    EXPECT_TRUE(IsBlack(At(up, 125, 125)));
}

TEST_F(SceneTest, OpacityIsNotInherited) {
    RectNode parent, child;
    parent.SetColor(255, 0, 0, 255);
    parent.SetOpacity(0);
    parent.SetCenter(50, 50);
    parent.SetSize(100, 100);
    child.SetColor(0, 0, 255, 255);
    child.SetCenter(50, 50);
    child.SetSize(20, 20);
    parent.AddChild(&child, 0);
    root.AddChild(&parent, 0);
    const Bitmap frame = Frame();
    // (10, 10) lies inside the parent's box but outside the child, so it shows the parent alone,
    // which has opacity 0.
    EXPECT_TRUE(IsBlack(At(frame, 10, 10)));
    EXPECT_EQ(At(frame, 50, 50).b, 255);
}

TEST_F(SceneTest, TranslucentRectangleBlendsBySourceAlpha) {
    RectNode white;
    white.SetColor(255, 255, 255, 255);
    white.SetOpacity(128);
    white.SetCenter(50, 50);
    white.SetSize(20, 20);
    root.AddChild(&white, 0);
    const Rgba c = At(Frame(), 50, 50);
    // White at 128 of 255 over black gives 128; the margin of 2 allows for rounding in the blend.
    EXPECT_NEAR(c.r, 128, 2);
}

// Sums the seconds it is given and counts its draw calls, so a test can tell updating from drawing
// without looking at pixels.
class CountingNode : public Node {
public:
    void Advance(float dt) override { advanced += dt; }
    void DrawContent(DrawList&, const Affine&) override { ++drawn; }
    float advanced = 0;
    int drawn = 0;
};

TEST_F(SceneTest, InvisibleSubtreesAreSkippedByDrawingButStillAdvance) {
    Node hidden;
    CountingNode inner;
    hidden.AddChild(&inner, 0);
    root.AddChild(&hidden, 0);
    hidden.SetVisible(false);
    Step(0.5);
    Frame();
    EXPECT_EQ(inner.drawn, 0);
    EXPECT_FLOAT_EQ(inner.advanced, 0.5f);
    // Never added to the tree, so the step does not reach it.
    CountingNode detached;
    Step(0.5);
    EXPECT_FLOAT_EQ(detached.advanced, 0.0f);
}

TEST_F(SceneTest, NothingAdvancesWhileTheAnimationIsStopped) {
    CountingNode n;
    root.AddChild(&n, 0);
    engine().StopAnimation();
    Step(1.0);
    EXPECT_FLOAT_EQ(n.advanced, 0.0f);
    engine().StartAnimation();  // the pause is not counted
    // The total must be 0.25 and not 1.25: the second that passed while stopped is dropped, not
    // delivered late.
    Step(0.25);
    EXPECT_FLOAT_EQ(n.advanced, 0.25f);
}

}  // namespace
}  // namespace vorra::testing
