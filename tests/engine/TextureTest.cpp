// Pictures whose decoded pixels are dropped once the renderer holds them (the windowed engine): a lost
// renderer must still draw every one of them, decoded again from its file, or kept when it has no file.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "vorra/SpriteNode.h"

namespace vorra::testing {
namespace {

namespace fs = std::filesystem;

// Each test runs on a directory of its own, which serves as the resource root, and has three
// sprites to put pictures on.
class TextureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Process id and test name together keep test programs running at the same time out of
        // each other's files.
        dir = fs::temp_directory_path() / ("vorra-texture-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        engine().Resources().SetRoot(dir.string());
        // As the windowed engine draws: everything through the renderer, pixels dropped after the upload.
        engine().SetDirectBlits(false);
        // The switch is static and so outlives this fixture; TearDown has to turn it off again or
        // later tests in the same process would drop pixels too.
        Texture::SetDropPixelsAfterUpload(true);
    }
    void TearDown() override {
        Texture::SetDropPixelsAfterUpload(false);
        fs::remove_all(dir);
        EngineTest::TearDown();
    }

    // A picture no two pixels of which are alike in a row, translucent on its left half.
    static Bitmap Picture(int w, int h, std::uint8_t blue) {
        Bitmap b(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = b.Pixel(x, y);
                // The cast wraps at 256: column 28 holds 252 and column 29 holds 261 - 256 = 5, so
                // neighbours still differ.
                p[0] = static_cast<std::uint8_t>(x * 9);
                p[1] = static_cast<std::uint8_t>(y * 7);
                p[2] = blue;
                p[3] = static_cast<std::uint8_t>(x < w / 2 ? 128 : 255);
            }
        }
        return b;
    }
    void Show(SpriteNode& sprite, TexturePtr texture, float left, float top, float scale) {
        // The sizes are read before the texture is moved into the sprite, since the parameter is
        // empty after that. A 40x30 picture at (10, 10) with scale 1 gets its centre at (30, 25).
        const float w = static_cast<float>(texture->Width()) * scale;
        const float h = static_cast<float>(texture->Height()) * scale;
        sprite.SetTexture(std::move(texture));
        sprite.SetCenter(left + w / 2, top + h / 2);
        sprite.SetSize(w, h);
        root.AddChild(&sprite, 0);
    }
    TexturePtr Loaded(const std::string& name, const Bitmap& picture) {
        // A failed save is only recorded here, because gtest's ASSERT macros cannot be used in a
        // function that returns a value. Callers check the texture themselves where they need it.
        EXPECT_TRUE(SavePng(picture, (dir / name).string()));
        return engine().Textures().Load(name);
    }

    fs::path dir;
    SpriteNode fromFile, scaled, kept;
};

TEST_F(TextureTest, LostRendererDrawsEveryPictureAgainAfterItsPixelsWereDropped) {
    const Bitmap picture = Picture(40, 30, 90);
    TexturePtr file = Loaded("page.png", picture);
    TexturePtr other = Loaded("other.png", Picture(20, 20, 200));
    TexturePtr composite = Texture::FromBitmap(Picture(16, 24, 30));  // no file: assembled in memory
    ASSERT_TRUE(file && other && composite);
    Show(fromFile, file, 10, 10, 1);
    Show(scaled, other, 60, 10, 2.5f);
    Show(kept, composite, 10, 100, 3);
    // Drawing is what uploads the textures, so the pixel checks below mean something only after
    // this frame.
    const Bitmap before = Frame();

    EXPECT_FALSE(file->HoldsPixels());
    EXPECT_FALSE(other->HoldsPixels());
    EXPECT_TRUE(composite->HoldsPixels()) << "nothing to decode it from";
    // Frame pixel (30, 20) is picture pixel (20, 10), the first column of the opaque half, so its
    // blue arrives unblended.
    EXPECT_EQ(At(before, 30, 20).b, 90) << "the picture is on the frame";

    engine().ReloadGraphics();
    const Bitmap after = Frame();
    EXPECT_EQ(before.rgba, after.rgba);
    EXPECT_FALSE(file->HoldsPixels()) << "dropped again once uploaded";
    // Must follow the HoldsPixels check, because asking for the pixels decodes them again.
    EXPECT_EQ(file->Pixels().rgba, picture.rgba) << "decoded anew on request";
}

TEST_F(TextureTest, PicturesWrittenAfterTheDropKeepTheRestOfTheirPixels) {
    TexturePtr file = Loaded("atlas.png", Picture(32, 32, 10));
    Show(fromFile, file, 0, 0, 1);
    Frame();
    ASSERT_FALSE(file->HoldsPixels());
    Bitmap patch(4, 4);
    file->Write(8, 8, patch);
    const Bitmap& pixels = file->Pixels();
    // Alpha was 128 here, as column 8 lies in the translucent half. Reading 0 shows that the empty
    // patch replaced the pixel instead of being blended over it.
    EXPECT_EQ(pixels.Pixel(8, 8)[3], 0) << "the patch";
    EXPECT_EQ(pixels.Pixel(20, 20)[2], 10) << "the picture around it, decoded again";
}

TEST_F(TextureTest, AFileGoneBeforeTheLossLeavesAClearPictureAndTheFrameDrawing) {
    TexturePtr file = Loaded("gone.png", Picture(20, 20, 250));
    Show(fromFile, file, 0, 0, 1);
    // Column 15 is in the opaque half, so the exact blue proves that the picture was drawn before
    // its file went away.
    ASSERT_EQ(At(Frame(), 15, 5).b, 250);
    fs::remove(dir / "gone.png");
    engine().ReloadGraphics();
    const Bitmap after = Frame();
    EXPECT_TRUE(IsBlack(At(after, 15, 5)));
    EXPECT_EQ(file->Width(), 20);
    // The picture keeps its full size of 1600 bytes even though there is nothing left to decode.
    EXPECT_EQ(file->Pixels().rgba.size(), 20u * 20 * 4);
}

TEST_F(TextureTest, HeadlessFramesKeepThePixelsTheyBlendFrom) {
    // Reverses the fixture's setting before anything is uploaded; direct blits stay off.
    Texture::SetDropPixelsAfterUpload(false);
    TexturePtr file = Loaded("kept.png", Picture(20, 20, 40));
    Show(fromFile, file, 0, 0, 2);
    Frame();
    EXPECT_TRUE(file->HoldsPixels());
}

}  // namespace
}  // namespace vorra::testing
