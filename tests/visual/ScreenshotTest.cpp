// The layer tree drawn by the real backends: the demo screen (nested, faded, turned, aligned and hidden
// layers, text, clickable swatches) launched through the kernel in the headless host, compared with a
// golden image made by the same software renderer, and a tap that goes the whole way from the engine's
// input to a layer and back to the picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GoldenPicture.h"
#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_DemoController.h"
#include "KIV_Device.h"
#include "KIV_KernelApp.h"

namespace KivTest {
namespace {

namespace fs = std::filesystem;

const char* const GOLDEN = "tests/visual/golden";
// Channels within 2, at most 0.1 % of the pixels off.
constexpr Tolerance TOLERANCE{2, 1};

class ScreenshotTest : public ::testing::Test {
protected:
    void TearDown() override {
        host.reset();
        fs::remove_all(data);
    }

    void Launch(int width, int height) {
        data = FreshDataFolder("kiv-visual");
        host = std::make_unique<Tintwell::HeadlessHost>();
        ASSERT_TRUE(LaunchKernel(*host, HeadlessOptions(width, height, ShippedAssets(), data)));
        host->Advance(0.5);
    }

    static Tintwell::DemoController* Demo() {
        return dynamic_cast<Tintwell::DemoController*>(Kiv::kernelApp->GetController());
    }

    fs::path data;
    std::unique_ptr<Tintwell::HeadlessHost> host;
};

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
        ExpectGolden(Screenshot(s.name), GOLDEN, s.name, TOLERANCE);
        host->Quit();
        host.reset();
    }
}

TEST_F(ScreenshotTest, ATapTravelsFromTheEngineToTheSwatchAndChangesThePicture) {
    Launch(640, 960);
    const vorra::Bitmap before = Screenshot("layers-before-tap.png");
    const int x = 60, y = 750;  // inside the first swatch
    host->Tap(x, y);
    host->Advance(0.2);
    const vorra::Bitmap after = Screenshot("layers-after-tap.png");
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
