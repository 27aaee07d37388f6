// The image and drawing layers on the real backends, drawn by the headless renderer with the shipped art:
// a backdrop, sprites, a nine-part panel at two sizes, a three-part bar, a clipped stripe, a clear solid and
// a particle burst, compared with a golden picture within a tolerance. The frame is also written to
// <build>/screenshots/layers.png for looking at.
#include "BackendTestSupport.h"
#include "GoldenPicture.h"
#include "KIV_ClippingLayer.h"
#include "KIV_HorzSplittedSprite.h"
#include "KIV_Solid.h"
#include "KIV_SplittedSprite.h"
#include "KIV_Sprite.h"
#include "KIV_VorraParticles.h"
#include "KIV_Window.h"

using namespace Kiv;

namespace KivTest {
namespace {

// Channels within 3, at most 0.5 % of the pixels off (the particles' positions may round apart between
// optimisation levels).
constexpr Tolerance TOLERANCE{3, 5};

class LayerScreenshotTest : public ShippedBackendTest {
protected:
    void SetUp() override {
        ShippedBackendTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(LaunchShipped(640, 960, 7));
        // Draw on the demo's window with its own layers taken away: the screen makes one window only.
        window = EmptiedWindow();
    }
    void TearDown() override {
        window = nullptr;
        ShippedBackendTest::TearDown();
    }

    template <class T>
    T* Place(Layer* parent, T* layer, double l, double t, double w, double h) {
        parent->AddLayer(layer, 1);
        layer->SetBounds(l, t, w, h);
        return layer;
    }
    static Ptr<Str> S(const char* text) { return Str::Create(text); }

    void BuildScene() {
        Ptr<Sprite> backdrop = Sprite::Create(window, S("bk"));
        window->AddLayer(backdrop, 0);
        Place(backdrop.Get(), SplittedSprite::Create(window, S("msgbox")), 40, 40, 560, 220);
        Place(backdrop.Get(), SplittedSprite::Create(window, S("msgbox")), 40, 290, 180, 110);
        Place(backdrop.Get(), Sprite::Create(window, S("button_red_normal")), 260, 300, 90, 90);
        Place(backdrop.Get(), Sprite::Create(window, S("userstar")), 380, 300, 90, 90);
        Place(backdrop.Get(), Sprite::Create(window, S("button_help")), 500, 310, 70, 70);
        Place(backdrop.Get(), HorzSplittedSprite::Create(window, S("button_rect_normal"), 0.12, 0.12), 40,
              430, 560, 80);
        ClippingLayer* clip = Place(backdrop.Get(), new ClippingLayer(window), 60, 540, 240, 40);
        Place<Layer>(clip, Solid::Create(window, Ptr<Color>(new Color(230, 60, 40))), -40, 10, 400, 20);
        Place<Layer>(backdrop.Get(), Solid::Create(window, Ptr<Color>(new Color(255, 255, 255, 0))), 340, 540,
                     240, 40);
        burst = Place(backdrop.Get(), new VorraParticles(window), 0, 0, 640, 960);
        Celebrate(burst);
    }

    // The completion scene's burst: 1 s, gravity mode, 40 particles at 200 a second, additive stars.
    static void Celebrate(VorraParticles* particles) {
        const double base = Device::GetDefaultScreen()->GetScreenBase();
        particles->SetTouchTransparentFlag(true);
        particles->SetDuration(1);
        particles->SetEmitterMode(VorraParticles::MODE_GRAVITY);
        particles->SetSourcePosition(320, 760);
        particles->SetSpeed(base / 2);
        particles->SetAngle(90);
        particles->SetAngleVariance(360);
        particles->SetLife(2);
        particles->SetStartSize(base / 20);
        particles->SetStartSizeVariance(base / 40);
        particles->SetEndSize(VorraParticles::SIZE_EQUAL_TO_START);
        particles->SetTotalParticles(40);
        particles->SetEmissionRate(200);
        particles->SetStartColor(Ptr<Color>(new Color(255, 255, 255)));
        particles->SetEndColor(Ptr<Color>(new Color(0, 0, 0)));
        particles->SetBlendAdditive(true);
        particles->SetImage(ImageBase::Load(S("particle_stars")));
        particles->Reset();
    }

    Ptr<Window> window;
    VorraParticles* burst = nullptr;
};

TEST_F(LayerScreenshotTest, MatchesTheGoldenWithinTolerance) {
    BuildScene();
    host->Advance(0.25);
    EXPECT_GT(burst->GetParticleCount(), 20);
    ExpectGolden(Screenshot("layers.png"), "tests/backend/golden", "layers.png", TOLERANCE);
}

TEST_F(LayerScreenshotTest, ClippedChildIsCutAtTheClipAndAClearSolidDrawsNothing) {
    BuildScene();
    burst->Stop();
    host->Advance(3);
    vorra::Bitmap frame;
    vorra::Engine::Get().Draw();
    ASSERT_TRUE(vorra::Engine::Get().ReadPixels(&frame));
    const std::uint8_t* inside = frame.Pixel(100, 560);
    EXPECT_EQ(inside[0], 230);
    EXPECT_EQ(inside[1], 60);
    const std::uint8_t* outside = frame.Pixel(40, 560);  // the stripe starts 20 px left of the clip
    EXPECT_NE(outside[0], 230);
    const std::uint8_t* beyond = frame.Pixel(320, 560);
    EXPECT_NE(beyond[0], 230);
    EXPECT_EQ(burst->GetParticleCount(), 0);
}

}  // namespace
}  // namespace KivTest
