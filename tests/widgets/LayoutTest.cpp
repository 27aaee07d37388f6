// The layouts on small fixtures: stacking passes on tables of child sizes, alignments, margins and indent
// factors; the pair layout choosing side by side or one above the other; the wrapper; and the assertions.
#include <memory>

#include "KIV_HorzLayout.h"
#include "KIV_PairLayout.h"
#include "KIV_VertLayout.h"
#include "KIV_Wrapper.h"
#include "LayoutTestSupport.h"

using namespace Kiv;

namespace KivTest {
namespace {

// The variable exists only so that the registration runs during static initialisation, before the
// tests start. GoogleTest then owns the environment and sets it up ahead of the first test, so it
// must not be deleted here.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LibraryEnvironment());

// One child of a stacking case: its current size (or, with an area, a text block), alignment across the
// stacking direction and margins (left, top, right, bottom).
struct Child {
    // A text block's area fixes its height for a width and the other way round: 3600 at a width of
    // 180 is 20 high. An area of 0 makes a plain layer, which keeps its size.
    double w, h;
    int align;
    double lm = 0, tm = 0, rm = 0, bm = 0;
    double area = 0;
};

// Factor i weights the gap before child i, and one more entry weights the gap after the last
// child. The bounds are left, top, width and height, in the order of the children.
struct StackCase {
    const char* why;
    double layoutW, layoutH;
    std::vector<Child> children;
    std::vector<double> factors;  // empty: none set
    std::vector<std::string> bounds;
};

class LayoutTest : public VisualTest {
protected:
    void SetUp() override {
        VisualTest::SetUp();
        page = new Layer(window);
        window->AddLayer(page, 0);
    }
    void TearDown() override {
        // The fixture's reference to the page is dropped before the base class takes the window
        // down.
        page = nullptr;
        VisualTest::TearDown();
    }
    template <class T>
    T* Adopt(T* layer) {
        // The layer is appended to the page, which keeps it alive; callers work with the raw
        // pointer.
        page->AddLayer(layer, page->GetLayerCount());
        return layer;
    }
    Layer* AddChild(Layer* parent, const Child& c) {
        // The Ptr is local, so the pointer returned stays valid because the parent holds the
        // child.
        Ptr<Layer> child = c.area > 0 ? new TextBlock(window, 0, c.area) : new Layer(window);
        parent->AddLayer(child, parent->GetLayerCount());
        child->SetSize(c.w, c.h);
        child->SetMargin(c.lm, c.tm, c.rm, c.bm);
        // Alignment acts across the stacking direction: horizontally in a vertical layout,
        // vertically in a horizontal one.
        if (dynamic_cast<VertLayout*>(parent)) {
            child->SetHorizontalParentAlignment(c.align);
        } else {
            child->SetVerticalParentAlignment(c.align);
        }
        return child;
    }
    static std::vector<std::string> ChildBounds(Layer* parent) {
        std::vector<std::string> all;
        for (int i = 0; i < parent->GetLayerCount(); ++i)
            all.push_back(Bounds(parent->GetLayerAt(i)));
        return all;
    }
    template <class T>
    T* Stack(const StackCase& c) {
        T* layout = Adopt(new T(window));
        for (const Child& child : c.children)
            AddChild(layout, child);
        for (std::size_t i = 0; i < c.factors.size(); ++i)
            layout->SetIndentFactor(static_cast<int>(i), c.factors[i]);
        // Comes last because the change of size lays the children out. Children or factors changed
        // afterwards would need a call to UpdateLayout.
        layout->SetBounds(0, 0, c.layoutW, c.layoutH);
        return layout;
    }

    Ptr<Layer> page;
};

class VertLayoutCases : public LayoutTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(VertLayoutCases, PlacesTheChildren) {
    VertLayout* layout = Stack<VertLayout>(GetParam());
    EXPECT_EQ(ChildBounds(layout), GetParam().bounds) << GetParam().why;
}

// In the first case 100 - 50 leaves 50, so the children start at 16.67 and 16.67 + 20 + 16.67 =
// 53.33. With margins the stack uses 5 + 20 + 5 + 10 + 30 = 70; the free 30 goes before the second
// child, whose top is 30 + 30 + 10 = 70. Negative margins of 0.1 give 20 of the width and 10 of
// the height. Stretched text is 200 - 20 = 180 wide and so 3600 / 180 = 20 high.
INSTANTIATE_TEST_SUITE_P(
    Table, VertLayoutCases,
    ::testing::Values(
        StackCase{"free space 50 in three equal shares; 16.67 stays empty below the second child",
                  200,
                  100,
                  {{50, 20, 0}, {50, 30, 0}},
                  {1, 1, 1},
                  {"0 16.67 50 20", "0 53.33 50 30"}},
        StackCase{"content taller than the layout is simply stacked",
                  200,
                  100,
                  {{50, 60, 0}, {50, 70, 0}},
                  {1, 1, 1},
                  {"0 0 50 60", "0 60 50 70"}},
        StackCase{"only the share after the last child: everything at the top",
                  200,
                  100,
                  {{50, 20, 0}, {50, 30, 0}},
                  {0, 0, 1},
                  {"0 0 50 20", "0 20 50 30"}},
        StackCase{"factors that add up to nothing share nothing out",
                  200,
                  100,
                  {{50, 20, 0}, {50, 30, 0}},
                  {0, 0, 0},
                  {"0 0 50 20", "0 20 50 30"}},
        StackCase{"top and bottom margins are part of the stack and of the used space",
                  200,
                  100,
                  {{50, 20, 0, 0, 5, 0, 5}, {50, 30, 0, 0, 10}},
                  {0, 1},
                  {"0 5 50 20", "0 70 50 30"}},
        StackCase{"a negative margin is a fraction of the layout",
                  200,
                  100,
                  {{50, 20, 0, -0.1, -0.1}},
                  {},
                  {"20 10 50 20"}},
        StackCase{"alignment 5 and 3 stretch between the margins at their optimal height for that width; "
                  "2 centres ignoring margins; 1 keeps the right margin; 0 the left one",
                  200,
                  400,
                  {{10, 10, Layer::ALIGN_NONE, 10, 0, 10, 0, 3600},
                   {10, 10, Layer::ALIGN_STRETCH, 0, 0, 20, 0, 3600},
                   {50, 10, Layer::ALIGN_CENTER, 30, 0, 0},
                   {50, 10, Layer::ALIGN_FAR, 0, 0, 10},
                   {50, 10, Layer::ALIGN_NEAR, 12}},
                  {},
                  {"10 0 180 20", "0 20 180 20", "75 40 50 10", "140 50 50 10", "12 60 50 10"}}));

class HorzLayoutCases : public LayoutTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(HorzLayoutCases, PlacesTheChildren) {
    HorzLayout* layout = Stack<HorzLayout>(GetParam());
    EXPECT_EQ(ChildBounds(layout), GetParam().bounds) << GetParam().why;
}

// In the first case the shares are 50, so the children start at 50 and 50 + 20 + 50 = 120, and the
// far one ends 5 above the bottom: 100 - 5 - 40 = 55. In the second, 80 remain between the
// margins, the text becomes 1600 / 80 = 20 wide, and the next child follows at 20 + 4.
INSTANTIATE_TEST_SUITE_P(
    Table, HorzLayoutCases,
    ::testing::Values(
        StackCase{"free width 150 in three shares, placed across by the vertical alignment",
                  200,
                  100,
                  {{20, 40, Layer::ALIGN_CENTER}, {30, 40, Layer::ALIGN_FAR, 0, 0, 0, 5}},
                  {1, 1, 1},
                  {"50 30 20 40", "120 55 30 40"}},
        StackCase{"a stretched child takes its optimal width for the height between its margins",
                  200,
                  100,
                  {{10, 10, Layer::ALIGN_STRETCH, 0, 10, 0, 10, 1600}, {30, 40, Layer::ALIGN_NEAR, 4, 6}},
                  {},
                  {"0 10 20 80", "24 6 30 40"}}));

TEST_F(LayoutTest, OptimalSizeStacksWithoutSharingAndMeasuringMovesNothing) {
    VertLayout* layout = Stack<VertLayout>(
        {"", 200, 300, {{50, 20, 0, 0, 4}, {10, 10, Layer::ALIGN_NONE, 0, 0, 0, 6, 2000}}, {1, 1, 1}, {}});
    // Taken before measuring, since the text block has to be measured for a width of 100 while it
    // lies in a layout 200 wide.
    std::vector<std::string> before = ChildBounds(layout);
    // The first child uses 4 + 20 = 24, the text 2000 / 100 = 20 and its bottom margin 6. The
    // factors add nothing, although the layout is 300 high at this time.
    EXPECT_DOUBLE_EQ(layout->GetOptimalHeight(100), 24 + 20 + 6);
    EXPECT_EQ(ChildBounds(layout), before);

    layout->SetOptimalSize(100);
    EXPECT_EQ(Bounds(layout), "0 0 100 50");
    EXPECT_EQ(ChildBounds(layout), (std::vector<std::string>{"0 4 50 20", "0 24 100 20"}))
        << "sized to what it uses, the factors have nothing to share";
}

TEST_F(LayoutTest, HorzOptimalSizeTakesTheWidthItUses) {
    HorzLayout* layout =
        Stack<HorzLayout>({"", 300, 100, {{20, 40, 0, 3, 0, 2}, {30, 40, 0}}, {1, 1, 1}, {}});
    // The height is given and the width follows: 3 + 20 + 2 + 30 = 55, with the second child
    // starting at 25.
    layout->SetOptimalSize(60);
    EXPECT_EQ(Bounds(layout), "0 0 55 60");
    EXPECT_EQ(ChildBounds(layout), (std::vector<std::string>{"3 0 20 40", "25 0 30 40"}));
}

TEST_F(LayoutTest, ASizeChangeLaysOutAgain) {
    VertLayout* layout = Stack<VertLayout>({"", 200, 100, {{50, 20, 0}, {50, 30, 0}}, {1, 1, 1}, {}});
    // No UpdateLayout is called. The free height grows from 50 to 150, so the shares become 50 and
    // the children move to 50 and 50 + 20 + 50 = 120.
    layout->SetSize(200, 200);
    EXPECT_EQ(ChildBounds(layout), (std::vector<std::string>{"0 50 50 20", "0 120 50 30"}));
}

TEST_F(LayoutTest, FactorsBeforeAndAfterAChildAndForAllGaps) {
    VertLayout* layout = Stack<VertLayout>({"", 200, 100, {{50, 20, 0}, {50, 30, 0}}, {}, {}});
    // Before child 1 is entry 1 and after it is entry 2. Entry 0 was not asked for, but the list
    // has to contain it.
    layout->SetIndentFactorBefore(layout->GetLayerAt(1), 2);
    layout->SetIndentFactorAfter(layout->GetLayerAt(1), 3);
    ASSERT_NE(layout->GetIndentFactors(), nullptr);
    EXPECT_EQ(layout->GetIndentFactors()->GetCount(), 3);
    EXPECT_EQ(layout->GetIndentFactors()->GetAt(0), 0) << "grown with zero entries";
    // The factors were set after the bounds, so the test asks for the layout itself. The free 50
    // is split 2 : 3 into 20 and 30, which puts the second child at 20 + 20 = 40.
    layout->UpdateLayout();
    EXPECT_EQ(ChildBounds(layout), (std::vector<std::string>{"0 0 50 20", "0 40 50 30"}));

    // One value for all gaps gives one entry more than there are children.
    layout->SetIndentFactors(1);
    EXPECT_EQ(layout->GetIndentFactors()->GetCount(), 3);
    EXPECT_EQ(layout->GetIndentFactors()->GetAt(1), 1);
}

TEST_F(LayoutTest, BrokenPreconditionsStopTheApplication) {
    VertLayout* layout = Stack<VertLayout>({"", 200, 100, {{50, 20, 0}}, {}, {}});
    // This layer is never added to the layout, so there is no gap after it to set.
    Ptr<Layer> stranger = new Layer(window);
    EXPECT_EXIT(layout->SetIndentFactors(-1), ::testing::ExitedWithCode(1), "Runtime error");
    EXPECT_EXIT(layout->SetIndentFactor(0, -0.5), ::testing::ExitedWithCode(1), "Runtime error");
    EXPECT_EXIT(layout->SetIndentFactorAfter(stranger, 1), ::testing::ExitedWithCode(1), "Runtime error");
    // The setter accepts the unknown alignment; only the layout pass stops on it. This line runs
    // in the test process itself, the pass below in a child process that has to end with exit code
    // 1.
    layout->GetLayerAt(0)->SetHorizontalParentAlignment(4);
    EXPECT_EXIT(layout->UpdateLayout(), ::testing::ExitedWithCode(1), "Runtime error KIV_HorzVertLayoutBase");
    Ptr<Layer> a = new Layer(window);
    Ptr<Layer> b = new Layer(window);
    // Direction 3 is neither of the two the wrapper knows, 1 for side by side and 2 for one above
    // the other.
    EXPECT_EXIT(Wrapper::Create(a, b, 1, 3, 0, 0), ::testing::ExitedWithCode(1), "Runtime error KIV_Wrapper");
}

// --- Pair layout (screen base 800: the minimum indent m is 13.33) ---

class PairLayoutTest : public LayoutTest {
protected:
    static constexpr double M = 800.0 / 60;

    // The layers are arranged once both the content and a size other than zero are there, in this
    // helper at SetContent. The tests keep their own Ptr to both layers and read the result from
    // them.
    PairLayout* Pair(double w, double h, Layer* first, Layer* second) {
        PairLayout* pair = Adopt(new PairLayout(window));
        pair->SetBounds(0, 0, w, h);
        pair->SetContent(first, second);
        return pair;
    }
};

TEST_F(PairLayoutTest, SideBySideTakesTheFirstRatioAtWhichBothFitWholly) {
    // 900 - 3m = 860 of room: 0.4 gives 344 and 516, and both are short enough.
    Ptr<TextBlock> a = new TextBlock(window, 300, 344 * 100);
    // The areas are chosen so that the ratio 0.4 gives heights of exactly 100 and 150. Centred in
    // 400 the tops are 150 and 125, and the second layer starts at 13.33 + 344 + 13.33 = 370.67.
    Ptr<TextBlock> b = new TextBlock(window, 300, 516 * 150);
    PairLayout* pair = Pair(900, 400, a, b);
    EXPECT_EQ(Bounds(a), "13.33 150 344 100");
    EXPECT_EQ(Bounds(b), "370.67 125 516 150") << "equal gaps before, between and after";
    EXPECT_EQ(Bounds(pair->GetContainer()), "0 0 900 400");
    EXPECT_FALSE(pair->GetScroller()->GetInteractiveVertScroll());
    EXPECT_FALSE(pair->GetScroller()->GetInteractiveHorzScroll());
}

TEST_F(PairLayoutTest, TooTallAtEveryRatioUsesTheLastRatioAtWhichTheWidthsFitAndScrolls) {
    Ptr<TextBlock> a = new TextBlock(window, 300, 300000);
    // The second layer needs at least 340. A share of 0.4 gives it 344, and the first layer gets
    // 516. At 344 wide the text is about 872 high, far more than 400, so the container grows to
    // about 899 with an indent above and below.
    Ptr<TextBlock> b = new TextBlock(window, 340, 300000);
    PairLayout* pair = Pair(900, 400, a, b);
    EXPECT_NEAR(a->GetWidth(), 860 * 0.6, 1e-9);
    EXPECT_NEAR(b->GetWidth(), 860 * 0.4, 1e-9);
    EXPECT_NEAR(pair->GetContainer()->GetHeight(), 300000 / (860 * 0.4) + 2 * M, 1e-6);
    EXPECT_TRUE(pair->GetScroller()->CanScrollVertically());
    EXPECT_TRUE(pair->GetScroller()->GetInteractiveVertScroll());
}

TEST_F(PairLayoutTest, APairThatFitsNoRatioOrAPortraitLayoutStandsOneAboveTheOther) {
    struct Case {
        const char* why;
        double w, h, minWidth2;
    };
    // In the landscape case the minimum widths of 10 and 600 would fit the 860 of room together;
    // it is the ratios tried that do not give the second layer enough.
    for (const Case& c : {Case{"landscape, the second layer too wide for any share", 900, 400, 600},
                          Case{"portrait", 400, 900, 10}}) {
        Ptr<TextBlock> a = new TextBlock(window, 10, 4000);
        Ptr<TextBlock> b = new TextBlock(window, c.minWidth2, 8000);
        Pair(c.w, c.h, a, b);
        double w = c.w - 2 * M;
        EXPECT_DOUBLE_EQ(a->GetWidth(), w) << c.why;
        // What the two heights leave is shared equally before, between and after. In portrait the
        // width is 373.33, the heights are 10.71 and 21.43, and the gap is (900 - 32.14) / 3 =
        // 289.29.
        double gap = (c.h - a->GetHeight() - b->GetHeight()) / 3;
        EXPECT_NEAR(a->GetTop(), gap, 1e-9) << c.why;
        EXPECT_NEAR(b->GetTop(), a->GetBottom() + gap, 1e-9) << c.why;
        EXPECT_NEAR(a->GetCenterX(), c.w / 2, 1e-9) << c.why;
        // Takes this case's pair off the page before the next one is added.
        page->RemoveAllLayers();
    }
}

TEST_F(PairLayoutTest, ASlightlyTooTallPairNarrowsAPictureToFitWithoutScrolling) {
    // At width 373.33 the square picture and the text need 373.33 + 100 + 3m = 513.33 of 500.
    Ptr<Picture> picture = new Picture(window, 1);
    // The area is picked so that the text is exactly 100 high at the full width of 373.33.
    Ptr<TextBlock> text = new TextBlock(window, 10, (400 - 2 * M) * 100);
    PairLayout* pair = Pair(400, 500, picture, text);
    // The picture is 359 wide and so starts at (400 - 359) / 2 = 20.5. The heights leave 500 - 359
    // - 100 = 41, a third of which is the top gap of 13.67.
    EXPECT_EQ(Bounds(picture), "20.5 13.67 359 359") << "500 - 100 - 3m - 1 high, as wide as that";
    EXPECT_DOUBLE_EQ(pair->GetContainer()->GetHeight(), 500);
    EXPECT_FALSE(pair->GetScroller()->CanScrollVertically());
}

TEST_F(PairLayoutTest, TheSecondLayerKeepsWithinItsLimitsOneAboveTheOther) {
    Ptr<TextBlock> a = new TextBlock(window, 10, 4000);
    Ptr<TextBlock> b = new TextBlock(window, 10, 8000);
    PairLayout* pair = Adopt(new PairLayout(window));
    // Without limits the second layer would be 373.33 wide and 21.43 high. At 200 wide its text
    // would need 40, so the height limit of 10 applies as well.
    pair->SetLayer2MaxSize(200, 10);
    pair->SetBounds(0, 0, 400, 900);
    pair->SetContent(a, b);
    EXPECT_DOUBLE_EQ(b->GetWidth(), 200);
    EXPECT_DOUBLE_EQ(b->GetHeight(), 10);
    EXPECT_DOUBLE_EQ(b->GetCenterX(), 200);
    EXPECT_NEAR(a->GetWidth(), 400 - 2 * M, 1e-9) << "the first layer has no limits";
}

TEST_F(PairLayoutTest, AZeroSizedPairDoesNothing) {
    Ptr<TextBlock> a = new TextBlock(window, 10, 4000);
    Ptr<TextBlock> b = new TextBlock(window, 10, 8000);
    PairLayout* pair = Pair(0, 0, a, b);
    // With no size the layers are not even adopted: the scroller has no content and the first
    // layer no parent. The later SetSize makes up for it without a second SetContent.
    EXPECT_EQ(pair->GetScroller()->GetContent(), nullptr);
    EXPECT_EQ(a->GetParent(), nullptr);
    pair->SetSize(400, 900);
    EXPECT_EQ(pair->GetScroller()->GetContent(), pair->GetContainer());
    EXPECT_EQ(a->GetParent(), pair->GetContainer());
}

// --- Wrapper ---

TEST_F(LayoutTest, WrapperJoinsTwoLayersWithIndentsAndAGap) {
    struct Case {
        const char* why;
        int direction, alignment;
        std::string a, b, wrapper;
    };
    // Side by side the width is 8 + 30 + 4 + 50 + 8 = 100 and the height 8 + 40 + 8 = 56; centred,
    // the lower layer a starts at 8 + (40 - 20) / 2 = 18. One above the other the height is 8 + 20
    // + 4 + 40 + 8 = 80, and a ends level with b, at 58 - 30 = 28.
    for (const Case& c :
         {Case{"side by side, centred: 8 on every side, b 4 right of a", 1, Layer::ALIGN_CENTER, "8 18 30 20",
               "42 8 50 40", "0 0 100 56"},
          Case{"side by side, at the top", 1, Layer::ALIGN_NEAR, "8 8 30 20", "42 8 50 40", "0 0 100 56"},
          Case{"one above the other, at the right", 2, Layer::ALIGN_FAR, "28 8 30 20", "8 32 50 40",
               "0 0 66 80"}}) {
        // Both layers are new for each case, so no parent or position is left over from the
        // wrapper before.
        Ptr<Layer> a = new Layer(window);
        Ptr<Layer> b = new Layer(window);
        a->SetSize(30, 20);
        b->SetSize(50, 40);
        Ptr<Wrapper> wrapper = Wrapper::Create(a, b, c.direction, c.alignment, 8, 4);
        EXPECT_EQ(Bounds(a), c.a) << c.why;
        EXPECT_EQ(Bounds(b), c.b) << c.why;
        EXPECT_EQ(Bounds(wrapper), c.wrapper) << c.why;
    }
    Ptr<Layer> a = new Layer(window);
    Ptr<Layer> b = new Layer(window);
    a->SetSize(30, 20);
    b->SetSize(50, 40);
    Ptr<Wrapper> wrapper = Wrapper::Create(a, b, 1, 8, 4);
    EXPECT_EQ(Bounds(a), "8 18 30 20") << "the short form centres";
    b->SetSize(50, 60);
    // After a joined layer changes its size, this call places both again: a moves to 8 + (60 - 20)
    // / 2 = 28, and the wrapper becomes 8 + 60 + 8 = 76 high.
    wrapper->SetOptimalSize();
    EXPECT_EQ(Bounds(a), "8 28 30 20");
    EXPECT_EQ(Bounds(wrapper), "0 0 100 76");
}

}  // namespace
}  // namespace KivTest
