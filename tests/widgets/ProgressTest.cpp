// The progress bar on fake backends: where the indicator goes for a position and the indents (squeezed,
// clipped, or cut from its image), negative indents as fractions of the height, a bar without size.
#include <gtest/gtest.h>

#include "ImageTestSupport.h"
#include "KIV_Progress.h"
#include "KIV_Sprite.h"

namespace KivTest {
namespace {

// Places a Progress in the fake window, changes its indents, clipping, position or size, and
// compares the resulting bounds as short texts. Layout must follow each setter at once, since no
// frame is run between a change and its check. Bounds are relative to the parent, so with clipping
// the indicator is read inside the clipping layer and that layer inside the bar. This global is
// initialised before main, which registers the environment before the first test runs; GoogleTest
// then owns it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LibraryEnvironment());

using Kiv::Layer;
using Kiv::Progress;
using Kiv::Ptr;

// Gives "left,top widthxheight", for example "10,5 90x20", relative to the layer's parent.
std::string BoundsOf(Layer* layer) {
    return Num(layer->GetLeft()) + "," + Num(layer->GetTop()) + " " + Num(layer->GetWidth()) + "x" +
           Num(layer->GetHeight());
}

class ProgressTest : public ImageLayerTest {
protected:
    // The local Ptr ends on return, so the bar lives on through the holder it was added to. The
    // background and indicator members are replaced by every call and refer to the newest bar.
    Progress* NewBar(double width, double height) {
        Ptr<Progress> bar = new Progress(window);
        holder->AddLayer(bar, 0);
        bar->SetSize(width, height);
        background = new Layer(window);
        indicator = new Layer(window);
        bar->SetBackground(background);
        bar->SetIndicator(indicator);
        return bar;
    }
    Ptr<Layer> background;
    Ptr<Layer> indicator;
};

struct PlainCase {
    // Values from 0 up are lengths; a negative one is a fraction of the bar's height, whichever
    // side it is on.
    double left, top, right, bottom;
    double position;
    bool clipping;
    const char* clip;       // the clipping layer's bounds, when clipping
    const char* indicator;  // the indicator's bounds in its parent
    const char* why;
};

TEST_F(ProgressTest, TheIndicatorCoversThePositionsShareOfTheSpaceInsideTheIndents) {
    // With indents 10, 5, 10, 5 the inside is 180 × 20, and position 0.5 gives 90. With -0.1 on
    // every side each indent is 3, the inside is 194 × 24, and a quarter of it is 48.5 wide.
    const PlainCase cases[] = {
        {0, 0, 0, 0, 0.5, false, "", "0,0 100x30", "half of a bar without indents"},
        {10, 5, 10, 5, 0.5, false, "", "10,5 90x20", "half of the 180 × 20 inside the indents"},
        {-0.5, 0, 0, 0, 1, false, "", "15,0 185x30", "a left indent of -0.5 on a bar 30 high is 15"},
        {-0.1, -0.1, -0.1, -0.1, 0.25, false, "", "3,3 48.5x24", "every indent a tenth of the height"},
        {10, 5, 10, 5, 0.5, true, "10,5 90x20", "0,0 180x20", "clipped: the indicator keeps its full size"},
        {10, 5, 10, 5, 0, true, "10,5 0x20", "0,0 180x20", "clipped at nothing"},
    };
    for (const PlainCase& c : cases) {
        Ptr<Progress> bar = NewBar(200, 30);
        bar->SetIndent(c.left, c.top, c.right, c.bottom);
        bar->SetIndicatorClipping(c.clipping);
        bar->SetPosition(c.position);
        EXPECT_EQ(BoundsOf(background), "0,0 200x30") << c.why;
        EXPECT_EQ(BoundsOf(indicator), c.indicator) << c.why;
        if (c.clipping) {
            // An ASSERT, because the next line reads the clipping layer and would otherwise
            // measure the bar itself.
            ASSERT_NE(indicator->GetParent(), bar.Get()) << c.why;
            EXPECT_EQ(BoundsOf(indicator->GetParent()), c.clip) << c.why;
        } else {
            EXPECT_EQ(indicator->GetParent(), bar.Get()) << c.why;
        }
        holder->RemoveLayer(bar);
    }
}

TEST_F(ProgressTest, ClippingMovesTheIndicatorInAndOutAndTheBarFollowsItsSize) {
    Ptr<Progress> bar = NewBar(200, 30);
    bar->SetPosition(0.5);
    bar->SetIndicatorClipping(true);
    Layer* clip = indicator->GetParent();
    EXPECT_EQ(clip->GetParent(), bar.Get());
    // The clipping layer takes over the indicator's place in the stacking order.
    EXPECT_EQ(clip->GetZOrder(), Progress::INDICATOR_Z);
    bar->SetIndicatorClipping(false);
    EXPECT_EQ(indicator->GetParent(), bar.Get());
    EXPECT_EQ(clip->GetParent(), nullptr);
    EXPECT_EQ(BoundsOf(indicator), "0,0 100x30");

    bar->SetSize(400, 20);
    // The position of 0.5 survives the change of size: half of 400 is 200.
    EXPECT_EQ(BoundsOf(indicator), "0,0 200x20");
    EXPECT_EQ(BoundsOf(background), "0,0 400x20");

    // Nothing is laid out while the bar has no size.
    bar->SetSize(0, 20);
    // The position is accepted, but the indicator keeps the bounds from the last size that could
    // be laid out.
    bar->SetPosition(1);
    EXPECT_EQ(BoundsOf(indicator), "0,0 200x20");

    Ptr<Layer> other = new Layer(window);
    bar->SetIndicator(other);
    // The fixture's Ptr keeps the old indicator alive, so its parent can still be asked for.
    EXPECT_EQ(indicator->GetParent(), nullptr) << "the previous indicator leaves the bar";
}

TEST_F(ProgressTest, InImageModeTheIndicatorShowsTheLeftPartOfItsBestFittingImage) {
    Register("panel", {{200, 20}});
    // Two sizes of one image; the second matches the bar exactly and should be chosen.
    Register("fill", {{100, 10}, {200, 20}});
    Ptr<Progress> bar = new Progress(window);
    holder->AddLayer(bar, 0);
    bar->SetSize(200, 20);
    bar->SetImageMode(Kiv::ImageBase::DelayLoad(S("panel")), Kiv::ImageBase::DelayLoad(S("fill")));
    auto* sprite = dynamic_cast<Kiv::Sprite*>(bar->GetIndicator());
    ASSERT_NE(sprite, nullptr);
    // No position has been set yet, so the bar starts at 0.
    EXPECT_EQ(sprite->GetDisplayedImage(), nullptr) << "a visible width of 0 shows no image";

    bar->SetPosition(0.25);
    EXPECT_EQ(BoundsOf(sprite), "0,0 50x20");
    Kiv::Image* shown = sprite->GetDisplayedImage();
    ASSERT_NE(shown, nullptr);
    // The image is cut and not squeezed: 0.25 × 200 = 50. The smaller variant would have given 25.
    EXPECT_EQ(shown->GetWidth(), 50) << "a quarter of the 200-pixel variant";
    EXPECT_EQ(shown->GetHeight(), 20);
    EXPECT_EQ(VariantWidth(shown), 200);

    bar->SetPosition(0.5);
    EXPECT_EQ(sprite->GetDisplayedImage()->GetWidth(), 100);
    EXPECT_EQ(BoundsOf(dynamic_cast<Layer*>(bar->GetBackground())), "0,0 200x20");
}

TEST_F(ProgressTest, APositionOutsideZeroToOneIsAProgrammingError) {
    Ptr<Progress> bar = NewBar(200, 30);
    // EXPECT_DEATH runs the statement in a child process, so this bar stays unchanged for the
    // second check. The limits 0 and 1 themselves are valid, as the table of cases uses both.
    EXPECT_DEATH(bar->SetPosition(-0.01), "Runtime error KIV_Progress.cpp");
    EXPECT_DEATH(bar->SetPosition(1.01), "Runtime error KIV_Progress.cpp");
}

}  // namespace
}  // namespace KivTest
