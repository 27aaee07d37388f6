// The layer tree drawn by the real backends: the demo screen (nested, faded, turned, aligned and hidden
// layers, text, clickable swatches) launched through the kernel in the headless host, compared with a
// golden image made by the same software renderer, and a tap that goes the whole way from the engine's
// input to a layer and back to the picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessHost.h"
#include "KIV_DemoController.h"
#include "KIV_Device.h"
#include "KIV_KernelApp.h"
#include "vorra/Bitmap.h"
#include "vorra/Engine.h"
#include "vorra/ResourceLoader.h"

namespace KivTest {
namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public ::testing::Test {
protected:
    void TearDown() override {
        host.reset();
        fs::remove_all(data);
    }

    void Launch(int width, int height) {
        data = fs::temp_directory_path() / ("kiv-visual-" + std::to_string(getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
        host = std::make_unique<Tintwell::HeadlessHost>();
        Tintwell::HostOptions options;
        options.width = width;
        options.height = height;
        options.assetsDir = std::string(KIV_BINARY_DIR) + "/assets";
        options.dataDir = data.string() + "/";
        options.lang = "en";
        ASSERT_TRUE(host->Launch(options, std::make_unique<Kiv::KernelApp>()));
        host->Advance(0.5);
    }

    // The frame, also written into the build's screenshots folder for anyone to look at.
    vorra::Bitmap Shot(const std::string& name) {
        fs::path folder = fs::path(KIV_BINARY_DIR) / "screenshots";
        fs::create_directories(folder);
        EXPECT_TRUE(host->Screenshot((folder / name).string()));
        vorra::Bitmap frame;
        EXPECT_TRUE(vorra::Engine::Get().ReadPixels(&frame));
        return frame;
    }

    static Tintwell::DemoController* Demo() {
        return dynamic_cast<Tintwell::DemoController*>(Kiv::kernelApp->GetController());
    }

    fs::path data;
    std::unique_ptr<Tintwell::HeadlessHost> host;
};

// Channels within 2, at most 0.1 % of the pixels off.
bool CloseEnough(const vorra::Bitmap& a, const vorra::Bitmap& b, std::string* why) {
    if (a.width != b.width || a.height != b.height) {
        *why = "size differs";
        return false;
    }
    std::size_t off = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 2) {
                ++off;
                break;
            }
        }
    }
    *why = std::to_string(off) + " pixels off";
    return off * 1000 <= static_cast<std::size_t>(a.width) * a.height;
}

void ExpectGolden(const vorra::Bitmap& frame, const std::string& name) {
    const std::string golden = std::string(KIV_SOURCE_DIR) + "/tests/visual/golden/" + name;
    if (std::getenv("KIV_UPDATE_GOLDEN") != nullptr) {
        ASSERT_TRUE(vorra::SavePng(frame, golden));
    }
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(vorra::ReadWholeFile(golden, &bytes))
        << "missing " << golden << " (make it with KIV_UPDATE_GOLDEN=1)";
    vorra::Bitmap expected;
    ASSERT_TRUE(vorra::DecodeImage(bytes.data(), bytes.size(), vorra::ImageKind::Png, &expected));
    std::string why;
    EXPECT_TRUE(CloseEnough(frame, expected, &why)) << name << ": " << why;
}

const std::uint8_t* At(const vorra::Bitmap& b, int x, int y) {
    return &b.rgba[(static_cast<std::size_t>(y) * b.width + x) * 4];
}

TEST_F(ScreenshotTest, TheDemoScreenMatchesItsGoldenAtTwoSizes) {
    struct Size {
        int width, height;
        const char* name;
    };
    for (Size s : {Size{640, 960, "layers-640x960.png"}, Size{320, 480, "layers-320x480.png"}}) {
        Launch(s.width, s.height);
        ExpectGolden(Shot(s.name), s.name);
        host->Quit();
        host.reset();
    }
}

TEST_F(ScreenshotTest, ATapTravelsFromTheEngineToTheSwatchAndChangesThePicture) {
    Launch(640, 960);
    const vorra::Bitmap before = Shot("layers-before-tap.png");
    const int x = 60, y = 750;  // inside the first swatch
    host->Tap(x, y);
    host->Advance(0.2);
    const vorra::Bitmap after = Shot("layers-after-tap.png");
    EXPECT_EQ(Demo()->GetTaps(), 1);
    EXPECT_NE(std::vector<std::uint8_t>(At(before, x, y), At(before, x, y) + 3),
              std::vector<std::uint8_t>(At(after, x, y), At(after, x, y) + 3))
        << "the swatch took the next colour";
    host->TouchDown(x, y);
    host->TouchMove(300, 100);
    host->TouchUp();
    EXPECT_EQ(Demo()->GetTaps(), 1) << "a finger lifted beside the swatch is no tap";
}

TEST_F(ScreenshotTest, TheTouchTestTapsTheDemoSwatchesOnTheRealWindow) {
    Launch(640, 960);
    Kiv::Device::RunTouchTest();
    host->Advance(20);
    EXPECT_GT(Demo()->GetTaps(), 10) << "the swatches are the demo's clickables";
    EXPECT_GT(Demo()->GetWindow()->GetTouchEventCount(), 200);
    EXPECT_TRUE(Demo()->GetWindow()->IsTouchTestRunning());
    Kiv::Device::StopTouchTest();
    EXPECT_FALSE(Demo()->GetWindow()->IsTouchTestRunning());
}

}  // namespace
}  // namespace KivTest
