// The layer tree: geometry and alignment, z-order, state flags, child suspend mode, resizing mode and pixel
// alignment, checked against what the portable layer sends its backend.
#include "KIV_LayerClassFactory.h"
#include "VisualTestSupport.h"

namespace KivTest {
namespace {

using Kiv::Layer;
using Kiv::Ptr;

// Builds small trees of Probe layers in a window, changes one property at a time, and compares the
// result with the layers' getters or with the lines the fake backend has logged. A test that
// checks exact backend calls empties the log first, so that the calls made while the tree was
// built do not count. Misuse is checked with EXPECT_EXIT, which runs its statement in a child
// process, so the tree stays as it was for the next line. The environment must be registered
// before the tests start, and initialising this namespace-scope variable does that; the test
// framework then owns the object.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LibraryEnvironment());

class LayerTest : public VisualTest {
protected:
    // Gives access to the values the fake last received, such as transparency, left and top, where
    // a test needs the number and not the order of the calls.
    FakePDLayer* Backend(Layer* layer) { return dynamic_cast<FakePDLayer*>(layer->GetPDLayer()); }
    std::vector<std::string> BackendLog() {
        std::vector<std::string> taken;
        // The swap takes the lines and leaves the log empty, so each call returns only what was
        // sent since the previous one. A call whose result is dropped is a plain reset.
        taken.swap(backend->log);
        return taken;
    }
    // Lists the children in index order, which is also their z-order. The static_cast requires
    // each child to be a Probe; a plain Layer below this parent must not be listed this way.
    std::vector<std::string> Names(Layer* parent) {
        std::vector<std::string> names;
        for (int i = 0; i < parent->GetLayerCount(); ++i)
            names.push_back(static_cast<Probe*>(parent->GetLayerAt(i))->name);
        return names;
    }
};

// A setter compares with the current values before it sends anything. Move is relative, so 10
// becomes 15 and the whole rectangle is sent once.
TEST_F(LayerTest, SameBoundsTwiceSendNothingTheSecondTime) {
    Probe* root = AddProbe("root", nullptr, 0, 0, 640, 960);
    Probe* child = AddProbe("child", root, 10, 20, 30, 40);
    BackendLog();
    child->SetBounds(10, 20, 30, 40);
    child->SetLocation(10, 20);
    EXPECT_TRUE(BackendLog().empty());
    EXPECT_EQ(child->sizeChanges, 1) << "only the first placement changed the size";
    child->Move(5, 0);
    EXPECT_EQ(BackendLog(), std::vector<std::string>{"L2: bounds 15 20 30 40"});
    EXPECT_EQ(child->sizeChanges, 1) << "a move is no resize";
}

struct AlignCase {
    const char* why;
    int horizontal;
    // A negative margin is a share of the parent's width: -0.1 of 300 is 30. Zero and positive
    // margins are in pixels.
    double leftMargin, rightMargin;
    double width;
    double expectLeft, expectWidth;
};

// LayerTest already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class AlignmentTest : public LayerTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignmentTest, PlacesTheChildInItsParent) {
    const AlignCase& c = GetParam();
    Probe* parent = AddProbe("parent", nullptr, 0, 0, 300, 200);
    // The start at 7 is a left that no alignment in the table produces, so the "none" case shows
    // that the position was really left alone.
    Probe* child = AddProbe("child", parent, 7, 0, c.width, 50);
    child->SetHorzMargin(c.leftMargin, c.rightMargin);
    child->SetHorizontalParentAlignment(c.horizontal);
    EXPECT_DOUBLE_EQ(child->GetLeft(), c.expectLeft) << c.why;
    EXPECT_DOUBLE_EQ(child->GetWidth(), c.expectWidth) << c.why;
}

// The parent is 300 wide. Far gives 300 - 20 - 100 = 180, stretch starts at 10 and gets 300 - 10 -
// 30 = 260, and "none" ignores both of its margins.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlignmentTest,
    ::testing::Values(AlignCase{"near: the left margin", Layer::ALIGN_NEAR, 12, 0, 100, 12, 100},
                      AlignCase{"far: against the right margin", Layer::ALIGN_FAR, 0, 20, 100, 180, 100},
                      AlignCase{"centre with margins of -0.1: (30 + 300 - 30 - 100) / 2", Layer::ALIGN_CENTER,
                                -0.1, -0.1, 100, 100, 100},
                      AlignCase{"stretch between the margins", Layer::ALIGN_STRETCH, 10, 30, 100, 10, 260},
                      AlignCase{"none: the given left stays", Layer::ALIGN_NONE, 10, 30, 100, 7, 100}));

// A layout manager places its children itself.
class Column : public Probe {
public:
    using Probe::Probe;
    // With this answer a resize of the column no longer re-applies the alignment of its children.
    bool IsLayoutManager() override { return true; }
};

TEST_F(LayerTest, StretchedChildFollowsItsParentUnlessTheParentIsALayoutManager) {
    Probe* parent = AddProbe("parent", nullptr, 0, 0, 300, 200);
    Probe* child = AddProbe("child", parent, 0, 0, 50, 50);
    child->SetParentAlignment(Layer::ALIGN_STRETCH);
    // The alignment was set at the old size of 300 by 200, so 400 by 100 can only come from
    // aligning the child again on the parent's resize.
    parent->SetSize(400, 100);
    EXPECT_EQ(child->GetWidth(), 400);
    EXPECT_EQ(child->GetHeight(), 100);

    // AddProbe makes plain probes, so the column is created and added to the window by hand.
    Ptr<Column> column = new Column(window, &log, "column");
    window->AddLayer(column, 0);
    column->SetBounds(0, 0, 300, 200);
    Probe* placed = AddProbe("placed", column, 5, 5, 50, 50);
    placed->SetParentAlignment(Layer::ALIGN_STRETCH);
    column->SetSize(400, 100);
    EXPECT_EQ(placed->GetWidth(), 50) << "under a layout manager the layout places it";
}

// With three equal z values each newcomer goes to the front of its equals: A, then B A, then C B
// A. With z values 0, 1 and 2 the order of insertion is kept.
TEST_F(LayerTest, ChildrenStayInZOrderAndANewcomerGoesBeforeItsEqualZSiblings) {
    Probe* parent = AddProbe("parent", nullptr, 0, 0, 100, 100);
    for (const char* name : {"A", "B", "C"})
        AddProbe(name, parent, 0, 0, 10, 10, 0);
    EXPECT_EQ(Names(parent), (std::vector<std::string>{"C", "B", "A"}));

    Probe* ordered = AddProbe("ordered", nullptr, 0, 0, 100, 100);
    int z = 0;
    for (const char* name : {"A", "B", "C"})
        AddProbe(name, ordered, 0, 0, 10, 10, z++);
    EXPECT_EQ(Names(ordered), (std::vector<std::string>{"A", "B", "C"}));

    // A moves from z 0 to 5, past B at 1 and C at 2, and so ends up last.
    static_cast<Layer*>(ordered->GetLayerAt(0))->ChangeZOrder(5);
    EXPECT_EQ(Names(ordered), (std::vector<std::string>{"B", "C", "A"}));
    // The three children cover the same 10 by 10 square, so only the order of the search decides.
    // Index 2, the highest z, wins.
    EXPECT_EQ(ordered->HitTest(5, 5), ordered->GetLayerAt(2)) << "hit testing starts at the end of the list";
}

TEST_F(LayerTest, OffsetsSumThePositionsUpTheChain) {
    Probe* root = AddProbe("root", nullptr, 0, 0, 640, 960);
    Probe* a = AddProbe("a", root, 100, 200, 300, 300);
    Probe* b = AddProbe("b", a, 10, 20, 50, 50);
    // The sums are 100 + 10 and 200 + 20; the root's own position is not part of them.
    Ptr<Kiv::Point> toRoot = b->GetOffsetFromParent(root);
    EXPECT_EQ(toRoot->GetX(), 110);
    EXPECT_EQ(toRoot->GetY(), 220);
    Probe* other = AddProbe("other", root, 5, 5, 10, 10);
    // Puts the layer over b on the screen although the two have different parents, so b's position
    // is converted into the coordinates of the root.
    other->SetScreenBounds(b);
    EXPECT_EQ(other->GetLeft(), 110);
    EXPECT_EQ(other->GetTop(), 220);
    EXPECT_TRUE(a->IsPointOverDescendant(b, 15, 25));
    // The point is in a's coordinates, where b covers x from 10 to 60. The right edge itself no
    // longer belongs to b.
    EXPECT_FALSE(a->IsPointOverDescendant(b, 60, 25));
    // The layer given must be an ancestor; a sibling is refused.
    EXPECT_EXIT(a->GetOffsetFromParent(other), ::testing::ExitedWithCode(1), "Runtime error KIV_Layer.cpp");
}

TEST_F(LayerTest, VisibilityEnabledAndActivityNeedAnAttachedChain) {
    // The probe knows its window but was not added to it, and knowing the window is not enough for
    // any of the three states.
    Ptr<Probe> detached = new Probe(window, &log, "detached");
    EXPECT_FALSE(detached->IsVisible());
    EXPECT_FALSE(detached->IsEnabled());
    EXPECT_FALSE(detached->IsActive());
    Probe* root = AddProbe("root", nullptr, 0, 0, 640, 960);
    Probe* a = AddProbe("a", root, 0, 0, 100, 100);
    Probe* b = AddProbe("b", a, 0, 0, 50, 50);
    EXPECT_TRUE(b->IsVisible() && b->IsEnabled() && b->IsActive());
    a->SetVisibleFlag(false);
    EXPECT_FALSE(b->IsVisible()) << "a hidden ancestor hides the subtree";
    // The flag is the layer's own setting, while IsVisible also asks the ancestors. Hiding a
    // leaves b's flag alone, so showing a again restores b without touching it.
    EXPECT_TRUE(b->GetVisibleFlag());
    EXPECT_EQ(root->HitTest(10, 10), root) << "hit testing ignores the hidden subtree";
    a->SetVisibleFlag(true);
    window->SetEnabledFlag(false);
    EXPECT_FALSE(b->IsEnabled()) << "a disabled window disables every layer";
}

// Both ends of the range are legal, and the values one step beyond them end the process.
TEST_F(LayerTest, TransparencyOutside0To255IsAProgrammingError) {
    Probe* root = AddProbe("root", nullptr, 0, 0, 640, 960);
    root->SetTransparency(0);
    root->SetTransparency(255);
    EXPECT_EQ(Backend(root)->transparency, 255);
    EXPECT_EXIT(root->SetTransparency(256), ::testing::ExitedWithCode(1), "Runtime error KIV_Layer.cpp");
    EXPECT_EXIT(root->SetTransparency(-1), ::testing::ExitedWithCode(1), "Runtime error KIV_Layer.cpp");
}

TEST_F(LayerTest, TreeMisuseIsAProgrammingError) {
    Probe* root = AddProbe("root", nullptr, 0, 0, 640, 960);
    Probe* child = AddProbe("child", root, 0, 0, 10, 10);
    // The Ptr keeps this probe alive without a parent, which the last two kinds of tree misuse
    // need.
    Ptr<Probe> loose = new Probe(window, &log, "loose");
    EXPECT_EXIT(root->AddLayer(child, 0), ::testing::ExitedWithCode(1), "Runtime error")
        << "already parented";
    EXPECT_EXIT(root->AddLayer(root, 0), ::testing::ExitedWithCode(1), "Runtime error") << "itself";
    // A layer that hangs directly in the window counts as placed, so it cannot be added below
    // another layer, here its own child.
    EXPECT_EXIT(child->AddLayer(root, 0), ::testing::ExitedWithCode(1), "Runtime error") << "top-level";
    EXPECT_EXIT(root->RemoveLayer(loose), ::testing::ExitedWithCode(1), "Runtime error") << "not a child";
    EXPECT_EXIT(loose->ChangeZOrder(1), ::testing::ExitedWithCode(1), "Runtime error") << "no parent";
    EXPECT_EXIT(root->GetColor(), ::testing::ExitedWithCode(1), "Runtime error") << "no colour";
}

TEST_F(LayerTest, RemovedChildLivesOnDetachedAndADestroyedParentLetsGoOfItsChildren) {
    Probe* root = AddProbe("root", nullptr, 0, 0, 640, 960);
    Ptr<Probe> parent = new Probe(window, &log, "parent");
    Ptr<Probe> child = new Probe(window, &log, "child");
    // The child is added while its parent is still detached. It becomes active only when the
    // parent joins the root, so activity must travel down the subtree in both directions, on
    // attaching and on removing.
    parent->AddLayer(child, 0);
    root->AddLayer(parent, 0);
    EXPECT_TRUE(child->IsActive());
    root->RemoveLayer(parent);
    EXPECT_FALSE(child->IsActive());
    EXPECT_EQ(child->GetParent(), parent.Get());
    // This drops the last reference to the parent, and DeleteUnused then carries out the deletion.
    // The child does not keep its parent alive, so the dying parent has to clear the child's
    // pointer, or it would dangle.
    parent = nullptr;
    Kiv::Object::DeleteUnused();
    EXPECT_EQ(child->GetParent(), nullptr);
}

// Child suspend mode: the changes go to the shadow, and the resume hides before moving and shows after.
TEST_F(LayerTest, SuspendedChildAnswersItsShadowAndResumesHiddenBeforeItMoves) {
    Probe* parent = AddProbe("parent", nullptr, 0, 0, 640, 960);
    Probe* child = AddProbe("child", parent, 0, 0, 10, 10);
    // Creating and placing the two probes has logged calls of its own; they are dropped here.
    BackendLog();
    parent->SuspendChilds();
    child->SetBounds(50, 60, 70, 80);
    child->SetVisibleFlag(false);
    EXPECT_EQ(child->GetLeft(), 50) << "the getters answer the shadow";
    EXPECT_FALSE(child->GetVisibleFlag());
    EXPECT_TRUE(BackendLog().empty()) << "nothing reaches the backend while suspended";
    parent->ResumeChilds();
    // Hiding comes first although it was requested last, so the move is not seen.
    EXPECT_EQ(BackendLog(), (std::vector<std::string>{"L2: visible 0", "L2: bounds 50 60 70 80"}));

    // The child is hidden at this point, so the second round shows the opposite case.
    parent->SuspendChilds();
    child->SetTransparency(0);
    child->SetBounds(0, 0, 10, 10);
    // Only the last value of a property survives the suspension: the 0 set before is not sent, and
    // the resume sends each changed property once.
    child->SetTransparency(90);
    child->SetVisibleFlag(true);
    parent->ResumeChilds();
    EXPECT_EQ(BackendLog(),
              (std::vector<std::string>{"L2: bounds 0 0 10 10", "L2: transparency 90", "L2: visible 1"}))
        << "shown, and given its transparency, only after it has moved";
    EXPECT_FALSE(child->IsSuspended());
}

// A layer counts as resizing while it or an ancestor is in the mode. The notice goes out from the
// top down, and only to layers for which neither is true any more.
TEST_F(LayerTest, LeavingResizingModeReachesTheSubtreeOnceNoAncestorResizes) {
    Probe* root = AddProbe("root", nullptr, 0, 0, 640, 960);
    Probe* a = AddProbe("a", root, 0, 0, 100, 100);
    Probe* b = AddProbe("b", a, 0, 0, 50, 50);
    Probe* c = AddProbe("c", b, 0, 0, 5, 5);
    root->SetResizingMode(true);
    a->SetResizingMode(true);
    EXPECT_TRUE(c->IsResizingMode());
    a->SetResizingMode(false);
    EXPECT_TRUE(TakeLog().empty()) << "the root still resizes";
    b->SetResizingMode(true);
    // The walk down from the root stops at b, which is in the mode itself. Therefore c, below it,
    // gets no notice either, until b leaves.
    root->SetResizingMode(false);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"root leaves resizing", "a leaves resizing"}))
        << "b is still resizing itself, so b and c wait";
    b->SetResizingMode(false);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"b leaves resizing", "c leaves resizing"}));
    EXPECT_FALSE(c->IsResizingMode());
}

TEST_F(LayerTest, PixelAlignmentTruncatesTheAbsolutePositionAndKeepsTheCommittedBounds) {
    struct Case {
        double x;
        double expectBackendLeft;
    };
    // The negative case tells truncation from rounding down: -2.4 becomes -2, where rounding down
    // would give -3.
    for (Case c : {Case{10.6, 10}, Case{-2.4, -2}}) {
        Probe* root = AddProbe("root", nullptr, 0, 0, 640, 960);
        Probe* parent = AddProbe("parent", root, c.x - 0.5, 3.25, 100, 100);
        Probe* child = AddProbe("child", parent, 0.5, 0, 10, 10);
        child->EnablePixelAlign();
        child->FixPixelAlign();
        FakePDLayer* pd = Backend(child);
        // The backend's position is relative to the parent, so it takes up the difference. For
        // 10.6 the parent is at 10.1 and the backend gets about -0.1; for -2.4 the parent is at
        // -2.9 and it gets about 0.9.
        EXPECT_DOUBLE_EQ(c.x - 0.5 + pd->left, c.expectBackendLeft) << "absolute x " << c.x;
        EXPECT_DOUBLE_EQ(3.25 + pd->top, 3) << "absolute y 3.25";
        EXPECT_EQ(child->GetLeft(), 0.5) << "the committed bounds stay";
    }
}

TEST_F(LayerTest, FrameRateClassAndRotationReachTheSubtreeAndTheBackend) {
    Probe* root = AddProbe("root", nullptr, 0, 0, 640, 960);
    Probe* a = AddProbe("a", root, 0, 0, 100, 100);
    Probe* b = AddProbe("b", a, 0, 0, 50, 50);
    a->SetFPSClass(Kiv::Device::FPS_CLASS_MIDDLE);
    // The class set on a counts for its subtree but does not climb to the root, which keeps the
    // full rate.
    EXPECT_EQ(b->GetFPSClass(), Kiv::Device::FPS_CLASS_MIDDLE);
    EXPECT_EQ(root->GetFPSClass(), Kiv::Device::FPS_CLASS_FULL);
    BackendLog();
    a->SetRotation(0.5);
    // The repeated angle must add no second line to the log.
    a->SetRotation(0.5);
    EXPECT_EQ(BackendLog(), std::vector<std::string>{"L2: rotation 0.5"});
}

TEST_F(LayerTest, LayerClassFactoryBuildsALayerForTheParentsWindow) {
    Ptr<Kiv::ClassFactory> factory = new Kiv::LayerClassFactory<Layer>();
    Probe* root = AddProbe("root", nullptr, 0, 0, 640, 960);
    // The argument serves as the context from which the window is taken. The new layer is not
    // added to it; the caller has to do that.
    Ptr<Layer> made = Kiv::ObjectCast<Layer>(factory->Create(root));
    EXPECT_EQ(made->GetReferredWindow(), window.Get());
    EXPECT_FALSE(made->IsAttached());
    EXPECT_EXIT(factory->Create(), ::testing::ExitedWithCode(1), "Runtime error");
    // Both a missing context and one that is no visual object leave the factory without a window,
    // and it stops.
    EXPECT_EXIT(factory->Create(Ptr<Kiv::Str>(Kiv::Str::Create("not a visual"))),
                ::testing::ExitedWithCode(1), "Runtime error");
}

}  // namespace
}  // namespace KivTest
