// The home screen drawn as the windowed engine draws it, with the decoded pixels of its pictures dropped
// once uploaded: a lost renderer must bring back every picture from its file, to the same frame.
#include <filesystem>
#include <string>

#include "HomeScreenSupport.h"
#include "vorra/Engine.h"
#include "vorra/Texture.h"

namespace {

namespace fs = std::filesystem;

class TextureOnTheHomeScreenTest : public HomeScreenTest {
protected:
    void TearDown() override {
        vorra::Texture::SetDropPixelsAfterUpload(false);
        HomeScreenTest::TearDown();
    }
    static vorra::Bitmap Frame() {
        vorra::Engine& engine = vorra::Engine::Get();
        engine.Draw();
        vorra::Bitmap frame;
        EXPECT_TRUE(engine.ReadPixels(&frame));
        return frame;
    }
    // The shipped pictures the engine holds, and how many of them hold no decoded pixels.
    static void CountPictures(int* held, int* dropped) {
        *held = *dropped = 0;
        for (const auto& entry : fs::directory_iterator(KivTest::ShippedAssets())) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".png" && ext != ".jpg") continue;
            vorra::TexturePtr texture =
                vorra::Engine::Get().Textures().Find(entry.path().filename().string());
            if (!texture) continue;
            ++*held;
            if (!texture->HoldsPixels()) ++*dropped;
        }
    }
};

TEST_F(TextureOnTheHomeScreenTest, ALostRendererDrawsEveryPictureAgainFromItsFile) {
    Launch(640, 960);
    vorra::Texture::SetDropPixelsAfterUpload(true);
    vorra::Engine::Get().SetDirectBlits(false);
    ReachHome();
    const vorra::Bitmap before = Frame();
    int held = 0, dropped = 0;
    CountPictures(&held, &dropped);
    EXPECT_GE(dropped, 3) << "the pages and backgrounds the home screen draws, of " << held;

    host->ContextLost();
    const vorra::Bitmap after = Frame();
    EXPECT_EQ(before.rgba, after.rgba);
    int heldAfter = 0, droppedAfter = 0;
    CountPictures(&heldAfter, &droppedAfter);
    EXPECT_EQ(heldAfter, held);
    EXPECT_EQ(droppedAfter, dropped) << "decoded for the upload and dropped again";
}

}  // namespace
