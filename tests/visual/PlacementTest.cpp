// Placement on small fixtures: one layer in a box, on a point, scaled or turned about a point; pairs,
// lines, columns and pages of siblings; wrappers; and the screen metrics a window's screen gives.
#include <cmath>
#include <numbers>

#include "KIV_Placement.h"
#include "KIV_ScreenMetrics.h"
#include "VisualTestSupport.h"

using namespace Kiv;

namespace KivTest {
namespace {

// Places plain layers on one page of 400 by 400 and compares the rectangles that result, written
// as "left top width height". Add puts each new layer behind the ones before it, so AllBounds
// lists them in the order of their creation. Placement works on the layers directly and some of
// its functions return the edge they reached. The parameterised page cases derive from this
// fixture, and the screen tests use its page and window as the object whose screen is asked. SetUp
// and TearDown run in mirrored order around those of the base class.
class PlacementTest : public VisualTest {
protected:
    void SetUp() override {
        // The base class comes first, because the page needs the window.
        VisualTest::SetUp();
        page = new Layer(window);
        window->AddLayer(page, 0);
        page->SetBounds(0, 0, 400, 400);
    }
    void TearDown() override {
        // The page is released before the base class takes down what the page was built on.
        page = nullptr;
        VisualTest::TearDown();
    }
    Layer* Add(double w, double h) {
        Ptr<Layer> added = new Layer(window);
        // The child count serves as the z value, so each newcomer gets a higher one than its
        // siblings and goes to the end. With equal values it would go to the front and child order
        // would be reversed.
        page->AddLayer(added, page->GetLayerCount());
        added->SetSize(w, h);
        // A plain pointer is enough for the caller, since the page keeps the layer. After a layer
        // is taken off the page, something else must hold it.
        return added;
    }
    static std::string Bounds(Layer* l) {
        return Num(l->GetLeft()) + " " + Num(l->GetTop()) + " " + Num(l->GetWidth()) + " " +
               Num(l->GetHeight());
    }
    std::vector<std::string> AllBounds() {
        std::vector<std::string> all;
        for (int i = 0; i < page->GetLayerCount(); ++i)
            all.push_back(Bounds(page->GetLayerAt(i)));
        return all;
    }

    Ptr<Layer> page;
};

TEST_F(PlacementTest, AlignPlacesOneLayerInABoxByTypePerDirection) {
    struct Case {
        int h, v;
        const char* bounds;
    };
    // The box runs from 100 to 200 both ways. For a layer of 20 by 10, far gives 200 - 20 = 180
    // across and 200 - 10 = 190 down, and centre gives 140 and 145.
    Layer* layer = Add(20, 10);
    for (const Case& c : {Case{Layer::ALIGN_NEAR, Layer::ALIGN_FAR, "100 190 20 10"},
                          Case{Layer::ALIGN_FAR, Layer::ALIGN_NEAR, "180 100 20 10"},
                          Case{Layer::ALIGN_CENTER, Layer::ALIGN_CENTER, "140 145 20 10"},
                          Case{Layer::ALIGN_STRETCH, Layer::ALIGN_STRETCH, "100 100 100 100"}}) {
        // Each case starts from the same rectangle, since stretching changes the size for those
        // that follow.
        layer->SetBounds(7, 7, 20, 10);
        Placement::Align(layer, 100, 100, 200, 200, c.h, c.v);
        EXPECT_EQ(Bounds(layer), c.bounds);
    }
    layer->SetBounds(7, 7, 20, 10);
    // Without an alignment across, the left of 7 stays, while the vertical direction is still
    // placed.
    Placement::Align(layer, 100, 100, 200, 200, Layer::ALIGN_NONE, Layer::ALIGN_FAR);
    EXPECT_EQ(Bounds(layer), "7 190 20 10");
    EXPECT_DEATH(Placement::AlignHorz(layer, 0, 10, 4), "Runtime error KIV_Placement.cpp");
    EXPECT_DEATH(Placement::AlignVert(layer, 0, 10, -1), "Runtime error KIV_Placement.cpp");
}

TEST_F(PlacementTest, CentresOnPointsAndOnOtherLayers) {
    Layer* layer = Add(20, 10);
    Layer* other = Add(100, 50);
    other->SetLocation(200, 100);
    // The point becomes the layer's centre: 50 - 10 = 40 and 60 - 5 = 55.
    Placement::Center(layer, 50, 60);
    EXPECT_EQ(Bounds(layer), "40 55 20 10");
    // Only the named direction changes. The other layer's centre is at 200 + 50 = 250 across,
    // which gives 240, and the top stays 55 until the vertical call.
    Placement::CenterHorz(layer, other);
    EXPECT_EQ(Bounds(layer), "240 55 20 10");
    Placement::CenterVert(layer, other);
    EXPECT_EQ(Bounds(layer), "240 120 20 10");
    Placement::CenterVert(layer, 0, 100);
    // The literal is a double on purpose: a plain 0 would also convert to a null layer pointer and
    // not choose between the two forms.
    Placement::CenterHorz(layer, 0.0);
    EXPECT_EQ(Bounds(layer), "-10 45 20 10");
}

TEST_F(PlacementTest, ScaleKeepsTheCentreAndOneChangesNothing) {
    Layer* layer = Add(10, 10);
    layer->SetLocation(0, 0);
    Placement::Scale(layer, 1);
    EXPECT_EQ(Bounds(layer), "0 0 10 10");
    // The centre stays at 5, 5 while the size doubles to 20, so the corner moves to 5 - 10 = -5.
    Placement::Scale(layer, 2);
    EXPECT_EQ(Bounds(layer), "-5 -5 20 20");
}

TEST_F(PlacementTest, RotationAboutAPointPutsTheLayersPointOnTheParentsPoint) {
    Layer* layer = Add(10, 20);
    // Without a turn the layer's own point 3, 4 lands on 100, 50 by a plain shift: 100 - 3 = 97
    // and 50 - 4 = 46.
    Placement::SetRotation(layer, 0, 100, 50, 3, 4);
    EXPECT_EQ(Bounds(layer), "97 46 10 20");
    // A quarter turn clockwise takes the top-left corner, (-5, -10) from the centre, to (10, -5) from it.
    Placement::SetRotation(layer, std::numbers::pi / 2, 100, 50, 0, 0);
    // Left and top describe the unturned rectangle. The corner must lie on 100, 50 and is 10, -5
    // from the centre, so the centre is 90, 55 and the rectangle starts at 85, 45. The tolerance
    // covers the rounding of the sine and cosine.
    EXPECT_NEAR(layer->GetLeft(), 85, 1e-9);
    EXPECT_NEAR(layer->GetTop(), 45, 1e-9);
    // The way back: the layer's own point 0, 0 converted to the parent's coordinates must give the
    // point it was put on.
    Ptr<Point> corner = Placement::GetRotatedPoint(layer, 0, 0);
    EXPECT_NEAR(corner->GetX(), 100, 1e-9);
    EXPECT_NEAR(corner->GetY(), 50, 1e-9);
}

// The weights stand for the space before, between and after the two layers. Here 100 - 30 - 50 =
// 20 is free: 1, 0, 3 puts 5 before the first layer and the second directly behind it at 35. With
// all weights 0 the pair is centred without a gap.
TEST_F(PlacementTest, PairSharesTheFreeSpaceByItsWeights) {
    struct Case {
        double wl, wm, wr;
        double left, otherLeft;
    };
    Layer* a = Add(30, 10);
    Layer* b = Add(50, 10);
    for (const Case& c :
         {Case{1, 0, 1, 10, 40}, Case{1, 0, 3, 5, 35}, Case{0, 1, 0, 0, 50}, Case{0, 0, 0, 10, 40}}) {
        Placement::CenterHorz(a, b, 0, 100, c.wl, c.wm, c.wr);
        EXPECT_EQ(a->GetLeft(), c.left) << c.wl << " " << c.wm << " " << c.wr;
        EXPECT_EQ(b->GetLeft(), c.otherLeft);
    }
    // No room: centred without a gap, overflowing both ends alike.
    Placement::CenterVert(a, b, 0, 10, 1, 1, 1);
    EXPECT_EQ(a->GetTop(), -5);
    EXPECT_EQ(b->GetTop(), 5);
    // The pair form needs layers with the same parent, and this one has none.
    Ptr<Layer> stranger = new Layer(window);
    EXPECT_DEATH(Placement::CenterHorz(a, stranger, 0, 100, 1, 1, 1), "Runtime error KIV_Placement.cpp");
}

TEST_F(PlacementTest, LinesAndColumnsSkipMissingLayersAndRunBackwardsForNegativeGaps) {
    Layer* a = Add(10, 5);
    Layer* b = Add(20, 6);
    Layer* c = Add(30, 7);
    // The missing layer takes neither width nor gap: 100 + 10 + 5 = 115, then 115 + 20 + 5 = 140.
    // The result is the far edge of the last layer, 170, without a trailing gap.
    EXPECT_EQ(Placement::MakeLine(100, 5, a, nullptr, b, c), 170);
    EXPECT_EQ(AllBounds(), (std::vector<std::string>{"100 0 10 5", "115 0 20 6", "140 0 30 7"}));
    // With a negative gap the start is the right edge: the first layer covers 90 to 100, and the
    // second ends 5 before it, at 85, and starts at 65. The left edge is returned.
    EXPECT_EQ(Placement::MakeLine(100, -5, a, b), 65);
    EXPECT_EQ(a->GetLeft(), 90);
    EXPECT_EQ(b->GetLeft(), 65);
    // Order in the column follows the arguments, not the children: 7 high, then from 9 to 15, then
    // from 17 to 22. The lefts stay as they were.
    EXPECT_EQ(Placement::MakeColumn(0, 2, c, b, a), 22);
    EXPECT_EQ(AllBounds(), (std::vector<std::string>{"90 17 10 5", "65 9 20 6", "140 0 30 7"}));
}

TEST_F(PlacementTest, RunsOfChildrenTakeTheWidestWidthAndAreListedInChildOrder) {
    Layer* a = Add(10, 5);
    Layer* b = Add(40, 5);
    Layer* c = Add(20, 5);
    Layer* d = Add(90, 5);
    // Both ends of the run are included, and the fourth layer, the widest of all, lies outside it
    // and must not count.
    Placement::MakeOrderedLayersSameWidth(page, a, c);
    EXPECT_EQ(a->GetWidth(), 40);
    EXPECT_EQ(c->GetWidth(), 40);
    EXPECT_EQ(d->GetWidth(), 90);
    Ptr<Array<Layer*>> run = new Array<Layer*>();
    Placement::GetLayers(page, b, d, run);
    EXPECT_EQ(run->GetCount(), 3);
    EXPECT_EQ(run->GetAt(0), b);
    Ptr<Layer> stranger = new Layer(window);
    // The three refusals are a first layer that is no child, a last layer that is no child, and a
    // run whose last layer comes before its first.
    EXPECT_DEATH(Placement::GetLayers(page, stranger, d, run), "Runtime error KIV_Placement.cpp");
    EXPECT_DEATH(Placement::GetLayers(page, a, stranger, run), "Runtime error KIV_Placement.cpp");
    EXPECT_DEATH(Placement::MakeOrderedLayersSameWidth(page, c, a), "Runtime error KIV_Placement.cpp");
}

// --- Pages: layers flowed into lines of width 100 from (0, 10) ---

struct PageCase {
    const char* name;
    std::vector<double> widths;  // every layer 10 high, except 20 for a width of 25
    // 0 is near, 1 far, 2 centred, 3 justified and 4 justified with space at the ends too.
    int type;
    // -1 stands for no value. In the table types 0 to 2 give the gap, and types 3 and 4 give the
    // minimum gap and let the free space set the real one.
    double minGap, gap;
    std::vector<std::string> bounds;
};

// The test framework finds this by its name and argument type, so it must stay in the namespace of
// PageCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class AlignPageTest : public PlacementTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(AlignPageTest, BreaksIntoLinesAndPlacesEachLineByType) {
    const PageCase& c = GetParam();
    for (double w : c.widths)
        Add(w, w == 25 ? 20 : 10);
    // The trailing 4 is the space between lines: after a first line of height 10 that starts at
    // 10, the next one starts at 24.
    Placement::AlignPage(page, page->GetLayerAt(0), page->GetLayerAt(page->GetLayerCount() - 1), 0, 100, 10,
                         true, c.type, c.minGap, c.gap, 4);
    EXPECT_EQ(AllBounds(), c.bounds) << c.name;
}

// In "centred" the first line is 90 wide and starts at 5. "Justified" divides 40 free pixels over
// two gaps, "justified around" divides 60 over three. The layer of 150 is wider than a line and
// still gets one, from 0. The tests are named by index, since test names allow no spaces.
INSTANTIATE_TEST_SUITE_P(
    Flows, AlignPageTest,
    ::testing::Values(
        // 40 + 10 + 40 fits, a third would not; a one-layer line is centred.
        PageCase{"centred", {40, 40, 40}, 2, -1, 10, {"5 10 40 10", "55 10 40 10", "30 24 40 10"}},
        PageCase{"near", {40, 40, 40}, 0, -1, 10, {"0 10 40 10", "50 10 40 10", "0 24 40 10"}},
        PageCase{"far", {40, 40, 40}, 1, -1, 10, {"10 10 40 10", "60 10 40 10", "60 24 40 10"}},
        // A line is as high as its tallest layer; the others are centred in it.
        PageCase{"tallest", {25, 40, 150}, 0, -1, 10, {"0 10 25 20", "35 15 40 10", "0 34 150 10"}},
        // Justified: the weights share the free space; the second form adds a unit at each end.
        PageCase{"justified", {20, 20, 20}, 3, 0, -1, {"0 10 20 10", "40 10 20 10", "80 10 20 10"}},
        PageCase{"justified around", {20, 20}, 4, 0, -1, {"20 10 20 10", "60 10 20 10"}},
        // The minimum gap decides the breaks: 30 + 20 + 30 + 20 + 30 is too wide.
        PageCase{"justified breaks", {30, 30, 30}, 3, 20, -1, {"0 10 30 10", "70 10 30 10", "35 24 30 10"}},
        PageCase{"justified single", {30}, 4, 0, -1, {"35 10 30 10"}}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(PlacementTest, PageWithoutFromTopEndsAtTheGivenTop) {
    Add(60, 10);
    Add(60, 20);
    // Here 100 is where the page ends. The lines take 10 + 5 + 20 = 35, so the first starts at 65
    // and the second at 80.
    Placement::AlignPage(page, page->GetLayerAt(0), page->GetLayerAt(1), 0, 100, 100, false, 0, -1, 0, 5);
    EXPECT_EQ(AllBounds(), (std::vector<std::string>{"0 65 60 10", "0 80 60 20"}));
}

TEST_F(PlacementTest, PageListFormChecksItsGaps) {
    Ptr<Array<Layer*>> layers = new Array<Layer*>();
    layers->Add(Add(10, 10));
    layers->Add(Add(10, 10));
    Ptr<Array<double>> gaps = new Array<double>();
    Ptr<Array<double>> minGaps = new Array<double>();
    // Two layers need one gap between them, so an empty list is refused.
    EXPECT_DEATH(Placement::AlignPage(layers, nullptr, gaps, 0, 100, 0, true, 0, 0), "KIV_Placement.cpp");
    // A near-aligned line needs a real gap, and -1 gives none.
    gaps->Add(-1.0);
    EXPECT_DEATH(Placement::AlignPage(layers, nullptr, gaps, 0, 100, 0, true, 0, 0), "KIV_Placement.cpp");
    EXPECT_DEATH(Placement::AlignPage(layers, nullptr, gaps, 0, 100, 0, true, 6, 0), "KIV_Placement.cpp");
    minGaps->Add(-2.0);
    EXPECT_DEATH(Placement::AlignPage(layers, minGaps, gaps, 0, 100, 0, true, 3, 0), "KIV_Placement.cpp");
    gaps->SetAt(0, 5.0);
    minGaps->SetAt(0, 4.0);
    // When both lists are given for a line that is not justified, the minimum may not differ from
    // the gap: 4 against 5 is refused, and 5 against 5 passes below.
    EXPECT_DEATH(Placement::AlignPage(layers, minGaps, gaps, 0, 100, 0, true, 0, 0), "KIV_Placement.cpp");
    EXPECT_DEATH(
        Placement::AlignPage(page, layers->GetAt(0), layers->GetAt(1), 0, 100, 0, true, 3, -1, -1, 0),
        "KIV_Placement.cpp");
    minGaps->SetAt(0, 5.0);
    Placement::AlignPage(layers, minGaps, gaps, 0, 100, 0, true, 0, 0);
    EXPECT_EQ(AllBounds(), (std::vector<std::string>{"0 0 10 10", "15 0 10 10"}));
}

TEST_F(PlacementTest, WrappersTakeTheMarginsAroundTheirLayer) {
    Ptr<Layer> loose = new Layer(window);
    loose->SetSize(30, 20);
    // The margins go left, top, right, bottom: the wrapper is 1 + 30 + 3 wide and 2 + 20 + 4 high,
    // and the layer moves to 1, 2 in it.
    Ptr<Layer> wrapper = Placement::CreateWrapper(loose, 1, 2, 3, 4);
    EXPECT_EQ(Bounds(wrapper), "0 0 34 26");
    EXPECT_EQ(loose->GetParent(), wrapper.Get());
    EXPECT_EQ(Bounds(loose), "1 2 30 20");
    // The layer now has a parent, and only a layer without one can be given a new wrapper this
    // way.
    EXPECT_DEATH(Placement::CreateWrapper(loose, 5), "Runtime error");

    Layer* placed = Add(30, 20);
    Ptr<Layer> frame = new Layer(window);
    // Two margins count for both sides each: 30 + 2 * 5 = 40 and 20 + 2 * 6 = 32. The layer moves
    // from the page into the frame, but the frame does not take its place on the page; adding it
    // is left to the caller.
    Placement::SetWrapper(placed, frame, 5, 6);
    EXPECT_EQ(placed->GetParent(), frame.Get());
    EXPECT_EQ(page->GetLayerCount(), 0);
    EXPECT_EQ(Bounds(placed), "5 6 30 20");
    EXPECT_EQ(Bounds(frame), "0 0 40 32");
}

// --- Screen metrics ---

class SizedScreen : public FakePDScreen {
public:
    explicit SizedScreen(double screenBase) : base(screenBase) {}
    // Only the base is replaced; the other answers come from the fake screen.
    double GetScreenBase() override { return base; }
    double base;
};

TEST_F(PlacementTest, MetricsComeFromTheWindowsScreen) {
    EXPECT_EQ(ScreenMetrics::GetScreenBase(page), 800);
    EXPECT_DOUBLE_EQ(ScreenMetrics::GetDefIndent(page), 800.0 / 30);
    // The window itself is accepted as well as a layer in it.
    EXPECT_DOUBLE_EQ(ScreenMetrics::GetMinIndent(window), 800.0 / 60);
    EXPECT_DOUBLE_EQ(ScreenMetrics::GetDefCornerRadius(page), 800.0 / 30);
    EXPECT_EQ(ScreenMetrics::GetComfortTouchSize(page), 80);
    EXPECT_EQ(ScreenMetrics::GetScaleDPI(page), 2);  // 320 dpi / 163, rounded
    EXPECT_DOUBLE_EQ(ScreenMetrics::GetDiagonalInch(page), std::hypot(640, 960) / 320);
    EXPECT_TRUE(ScreenMetrics::IsScreenPhone(page));  // 3.6 inches
    EXPECT_EQ(ScreenMetrics::GetBaseFontSize(page), 18);
    Ptr<Font> font = Font::CreateDefault(1.0);
    EXPECT_EQ(ScreenMetrics::MeasureHeight(page, font), 18);
    Ptr<Size> size = ScreenMetrics::MeasureText(page, Ptr<Str>(Str::Create("abc")), font);
    // The fake window measures 12 per letter here, so three letters take 36.
    EXPECT_EQ(size->GetWidth(), 36);
}

TEST_F(PlacementTest, VerySmallScreensHaveABaseBelow300) {
    // The two values stand on either side of the limit: 300 itself is not very small any more.
    for (double base : {299.0, 300.0}) {
        Ptr<SizedScreen> pd = new SizedScreen(base);
        Ptr<Screen> small = new Screen(pd);
        // The metrics follow the layer to its own window and screen, so a second window is needed
        // beside the fixture's. The layer needs no parent for this.
        Ptr<Window> smallWindow = new Window(small);
        Ptr<Layer> layer = new Layer(smallWindow);
        EXPECT_EQ(ScreenMetrics::IsScreenVerySmall(layer), base < 300) << base;
        EXPECT_DOUBLE_EQ(ScreenMetrics::GetMinIndent(layer), base / 60);
    }
}

TEST_F(PlacementTest, OrientationIsTheLayersOwnShape) {
    Layer* layer = Add(30, 20);
    EXPECT_TRUE(ScreenMetrics::IsLandscape(layer));
    EXPECT_FALSE(ScreenMetrics::IsPortrait(layer));
    layer->SetSize(20, 30);
    EXPECT_TRUE(ScreenMetrics::IsPortrait(layer));
    // A square is neither of the two, so code that treats one as the opposite of the other goes
    // wrong here.
    layer->SetSize(20, 20);
    EXPECT_FALSE(ScreenMetrics::IsPortrait(layer) || ScreenMetrics::IsLandscape(layer));
}

}  // namespace
}  // namespace KivTest
