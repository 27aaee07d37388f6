/*
 * Renders one fixed scene and compares whole frames: with a stored golden picture, with a
 * screenshot saved and decoded again, and with a frame drawn after the graphics are reloaded. The
 * fixture builds the scene and lets half a second pass before each test, so all of them begin with
 * the same state. The nodes are members of the fixture because the tree refers to them long after
 * Build has returned.
 */
#include <unistd.h>

#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "GoldenPicture.h"
#include "vorra/PainterNode.h"
#include "vorra/ParticleNode.h"
#include "vorra/RectNode.h"
#include "vorra/SpriteNode.h"

namespace vorra::testing {
namespace {

namespace fs = std::filesystem;

// A scene with every kind of content: rectangles (one translucent), a rotated gradient sprite, a clipped
// subtree, text in the default face, painter lines and polygons, and additive particles.
class ScreenshotTest : public EngineTest {
protected:
    void SetUp() override {
        // The size is set before the base set-up runs, and the scene is built after it, since
        // Build needs engine() and the root.
        width = 240;
        height = 360;
        EngineTest::SetUp();
        Build();
    }

    static TexturePtr Gradient() {
        Bitmap b(32, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                std::uint8_t* p = b.Pixel(x, y);
                // Red grows to the right and green downwards, up to 31 × 8 = 248, so a mirrored or
                // wrongly turned sprite changes the picture. The four leftmost columns are fully
                // transparent.
                p[0] = static_cast<std::uint8_t>(x * 8);
                p[1] = static_cast<std::uint8_t>(y * 8);
                p[2] = 160;
                p[3] = static_cast<std::uint8_t>(x < 4 ? 0 : 255);
            }
        }
        return Texture::FromBitmap(std::move(b));
    }

    // Nodes are placed by their centre; this takes the top-left corner instead. Left 20, top 20,
    // width 120 and height 60 become the centre (80, 50).
    static void Box(Node& n, float left, float top, float w, float h) {
        n.SetCenter(left + w / 2, top + h / 2);
        n.SetSize(w, h);
    }

    void Build() {
        background.SetColor(40, 60, 90, 255);
        Box(background, 0, 0, 240, 360);
        root.AddChild(&background, 0);
        shade.SetColor(255, 200, 0, 128);
        Box(shade, 20, 20, 120, 60);
        root.AddChild(&shade, 2);
        sprite.SetTexture(Gradient());
        Box(sprite, 120, 60, 80, 80);
        sprite.SetRotation(30);
        root.AddChild(&sprite, 1);
        Box(clip, 10, 150, 100, 40);
        clip.SetClipChildren(true);
        stripe.SetColor(200, 30, 30, 255);
        // In the clip node's own coordinates the stripe runs from -20 to 180, while that node is
        // 100 wide, so clipping has to cut it on both sides.
        Box(stripe, -20, 10, 200, 20);
        clip.AddChild(&stripe, 0);
        root.AddChild(&clip, 3);
        label.SetTexture(engine().Text().Render("Tintwell 123", ".ttf", 24));
        // Natural keeps the text at its rendered size; the 200 × 40 box below does not stretch it.
        label.SetFit(SpriteNode::Fit::Natural);
        label.SetTint(255, 255, 255);
        Box(label, 20, 210, 200, 40);
        root.AddChild(&label, 4);
        Box(painter, 0, 260, 240, 100);
        painter.Line(10, 10, 230, 90, Rgba{0, 255, 0, 255}, 3);
        painter.Rect(20, 40, 60, 40, Rgba{0, 0, 255, 200}, Rgba{255, 255, 255, 255}, 2);
        // The outline is transparent and has width 0, which leaves the filled triangle alone.
        painter.Polygon({{150, 20}, {200, 60}, {130, 80}}, Rgba{255, 0, 255, 255}, Rgba{0, 0, 0, 0}, 0);
        root.AddChild(&painter, 5);
        Bitmap dot(8, 8);
        for (auto& v : dot.rgba)
            v = 255;
        sparks.SetImage(Texture::FromBitmap(std::move(dot)));
        ParticleSystem::Settings& s = sparks.System().Config();
        s.sourceX = 180;
        s.sourceY = 200;
        s.angle = 90;
        s.angleVar = 180;
        s.speed = 60;
        s.life = 2;
        s.startSize = 6;
        // The size stays at 6 for the particle's whole life instead of moving towards an end
        // value.
        s.endSize = ParticleSystem::SIZE_EQUAL_TO_START;
        s.totalParticles = 30;
        s.emissionRate = 60;
        s.startColor = ColorF::FromBytes(255, 128, 0, 255);
        s.endColor = ColorF::FromBytes(0, 0, 255, 255);
        s.additive = true;
        Box(sparks, 0, 0, 240, 360);
        root.AddChild(&sparks, 6);
        // Thirty steps make 0.5 seconds, in which 60 particles a second come to the limit of 30.
        // The golden picture depends on this count: other steps leave the particles in other
        // places.
        for (int i = 0; i < 30; ++i)
            Step(1.0 / 60);
    }

    RectNode background, shade, stripe;
    SpriteNode sprite, label;
    Node clip;
    PainterNode painter;
    ParticleNode sparks;
};

TEST_F(ScreenshotTest, MatchesTheGoldenWithinTolerance) {
    // Channels within 2, at most 0.1 % of the pixels off.
    KivTest::ExpectGolden(KivTest::Screenshot("scene.png"), "tests/engine/golden", "scene.png",
                          KivTest::Tolerance{2, 1});
}

TEST_F(ScreenshotTest, SavedScreenshotDecodesToTheFrame) {
    const std::string file =
        (fs::temp_directory_path() / ("vorra-shot-" + std::to_string(getpid()) + ".png")).string();
    // No time passes between this frame and the saved one, and PNG is lossless, so the pixels must
    // match exactly.
    const Bitmap frame = Frame();
    ASSERT_TRUE(engine().SaveScreenshot(file));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(file, &bytes));
    // The bytes are in memory by now, so the file is gone even if a later check fails.
    fs::remove(file);
    Bitmap saved;
    ASSERT_TRUE(DecodeImage(bytes.data(), bytes.size(), ImageKind::Png, &saved));
    EXPECT_EQ(saved.rgba, frame.rgba);
}

TEST_F(ScreenshotTest, ContextLossLeavesTheScreenshotIdentical) {
    const Bitmap before = Frame();
    // The gradient and the particle dot were made from bitmaps and have no file behind them, so
    // they must be restored from pixels kept in memory.
    engine().ReloadGraphics();
    const Bitmap after = Frame();
    EXPECT_EQ(before.rgba, after.rgba);
}

TEST_F(ScreenshotTest, FrameSizeChangeKeepsDrawing) {
    engine().SetFrameSize(360, 240);
    const Bitmap f = Frame();
    EXPECT_EQ(f.width, 360);
    EXPECT_EQ(f.height, 240);
    // (5, 5) shows the background alone, whose blue is 90; the nearest other box starts at 20.
    EXPECT_EQ(At(f, 5, 5).b, 90);
}

}  // namespace
}  // namespace vorra::testing
