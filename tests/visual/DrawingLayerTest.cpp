// Drawing layers: solids and borders follow their colour and size, framed solids keep their frame on their
// edges, painters draw dotted lines as dashes, and particle layers hold the full frame rate when reset.
#include "ImageTestSupport.h"
#include "KIV_Border.h"
#include "KIV_Painter.h"
#include "KIV_Solid.h"
#include "KIV_VorraParticles.h"

using namespace Kiv;

namespace KivTest {
namespace {

// Reads the fake backend, not the layer, so the checks cover what was really handed on for
// drawing.
std::string Bounds(FakePDLayer* layer) {
    return Num(layer->left) + "," + Num(layer->top) + " " + Num(layer->width) + "x" + Num(layer->height);
}

TEST_F(ImageLayerTest, SolidStartsBlackAndTakesOnlyNewColours) {
    Ptr<Solid> solid = new Solid(window);
    FakePDRectLayer* rect = drawing->rectLayers.at(0);
    EXPECT_TRUE(rect->color->Equals(Ptr<Color>(new Color(0, 0, 0))));
    Ptr<Color> red = new Color(255, 0, 0, 128);
    solid->SetColor(red);
    // Compares pointers, not colours. That makes the next check meaningful: an equal colour in a
    // new object must leave the backend with the first object.
    EXPECT_EQ(rect->color, red);
    solid->SetColor(Ptr<Color>(new Color(255, 0, 0, 128)));
    EXPECT_EQ(rect->color, red) << "an equal colour changes nothing";
    EXPECT_DEATH(solid->SetColor(nullptr), "Runtime error");
}

// The backends are the left, top, right and bottom side, in the order they were created. Each side
// spans the full length of its edge, so the corners are covered twice.
TEST_F(ImageLayerTest, BorderSidesOverlapInTheCornersWhateverTheirWidths) {
    Ptr<Border> border = Border::Create(window, 2, Ptr<Color>(new Color(0, 0, 255)));
    holder->AddLayer(border, 0);
    border->SetSize(100, 50);
    std::vector<FakePDRectLayer*> sides = drawing->rectLayers;
    ASSERT_EQ(sides.size(), 4u);
    EXPECT_EQ(Bounds(sides[0]), "0,0 2x50");
    EXPECT_EQ(Bounds(sides[1]), "0,0 100x2");
    EXPECT_EQ(Bounds(sides[2]), "98,0 2x50");
    EXPECT_EQ(Bounds(sides[3]), "0,48 100x2");
    // The order is left, top, right, bottom. Widths are not limited to the space available: the
    // right side starts at 100 - 70 = 30 and overlaps the left one, which reaches 60, and the
    // bottom starts at 50 - 40 = 10.
    border->SetLineWidth(60, 30, 70, 40);
    EXPECT_EQ(Bounds(sides[0]), "0,0 60x50");
    EXPECT_EQ(Bounds(sides[2]), "30,0 70x50");
    EXPECT_EQ(Bounds(sides[3]), "0,10 100x40");
}

TEST_F(ImageLayerTest, FramedSolidKeepsItsFrameOnItsEdgesWhenResized) {
    Ptr<Solid> solid = Solid::CreateWithBorder(window, Ptr<Color>(new Color(255, 255, 255)),
                                               Ptr<Color>(new Color(0, 0, 0)), 3);
    holder->AddLayer(solid, 0);
    solid->SetSize(80, 40);
    // The second size is the real check, since the frame must follow a later change and not just
    // the first. The bottom side then lies at 60 - 3 = 57.
    solid->SetSize(120, 60);
    ASSERT_EQ(solid->GetLayerCount(), 1);
    Layer* frame = solid->GetLayerAt(0);
    EXPECT_DOUBLE_EQ(frame->GetWidth(), 120);
    EXPECT_DOUBLE_EQ(frame->GetHeight(), 60);
    // The frame's own sides are rectangle backends 2 to 5 (the solid's own is the first).
    EXPECT_EQ(Bounds(drawing->rectLayers.at(4)), "0,57 120x3");
}

// A dash and a gap of 5 repeat every 10 pixels, so dashes begin at 0, 10 and 20. The third ends
// exactly at the line's end, and no dash follows at 30.
TEST_F(ImageLayerTest, DottedLineIsDrawnAsDashes) {
    Ptr<Painter> painter = new Painter(window);
    painter->DrawDottedLine(0, 0, 25, 0, Ptr<Color>(new Color(0, 0, 0)), 1, 5, 5);
    EXPECT_EQ(drawing->painter->lines, (std::vector<std::string>{"0,0-5,0", "10,0-15,0", "20,0-25,0"}));
    painter->Clear();
    EXPECT_TRUE(drawing->painter->lines.empty());
}

TEST_F(ImageLayerTest, ParticlesHoldTheFullRateForTenSecondsWhenResetOrGivenAnImage) {
    Ptr<VorraParticles> particles = new VorraParticles(window);
    particles->SetDuration(VorraParticles::DURATION_INFINITY);
    EXPECT_DOUBLE_EQ(particles->GetDuration(), -1);
    // Setting a duration does not take the lock; only Reset and a new image do.
    EXPECT_DOUBLE_EQ(Device::GetFullFPSLockRemaining(), 0);
    particles->Reset();
    EXPECT_EQ(drawing->particles->resets, 1);
    EXPECT_DOUBLE_EQ(Device::GetFullFPSLockRemaining(), 10);
    // Leaves 6 seconds of the lock. The new image brings it back up to 10 and does not add to it,
    // which would give 16. The check allows a tiny difference because the clock subtracts
    // floating-point times.
    Advance(4);
    particles->SetImage(Ptr<Image>(Loaded(8, 8)));
    EXPECT_NEAR(Device::GetFullFPSLockRemaining(), 10, 1e-9);
}

}  // namespace
}  // namespace KivTest
