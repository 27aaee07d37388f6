// The game's start-up in the headless host with the shipped resources: the loading screen works through the
// real preload list (every picture of the screen's class and every effect) to the end and hands over to
// the home screen 0.1 s after the last step; drawn with its bar half full at two resolution classes and
// turned to landscape, compared with golden pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GoldenPicture.h"
#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_AppController.h"
#include "KIV_Device.h"
#include "KIV_HomeScene.h"
#include "KIV_KernelApp.h"
#include "KIV_PreloadScene.h"

namespace {

namespace fs = std::filesystem;

const char* const GOLDEN = "tests/screens/golden";
// Channels within 2, at most 0.1 % of the pixels off.
constexpr KivTest::Tolerance TOLERANCE{2, 1};

class GameStartTest : public ::testing::Test {
protected:
    void TearDown() override {
        host.reset();
        fs::remove_all(data);
    }

    void Launch(int width, int height) {
        data = KivTest::FreshDataFolder("kiv-screens");
        host = std::make_unique<Tintwell::HeadlessHost>();
        ASSERT_TRUE(KivTest::LaunchKernel(
            *host, KivTest::HeadlessOptions(width, height, KivTest::ShippedAssets(), data)));
    }

    static Tintwell::AppController* App() {
        return dynamic_cast<Tintwell::AppController*>(Kiv::kernelApp->GetController());
    }
    static Kiv::Scene* Shown() { return App()->GetMainWindow()->GetScene(); }
    static Tintwell::PreloadScene* Loading() { return dynamic_cast<Tintwell::PreloadScene*>(Shown()); }

    fs::path data;
    std::unique_ptr<Tintwell::HeadlessHost> host;
};

TEST_F(GameStartTest,
       TheLoadingScreenRunsTheRealPreloadListToTheEndAndMovesOn0Point1SecondsAfterTheLastStep) {
    Launch(640, 960);
    ASSERT_NE(Loading(), nullptr) << "the main window opens on the loading screen";
    EXPECT_FALSE(Kiv::Device::IsPreloadingCompleted());

    // The manual clock stands still within a frame, so the first slice takes the whole list.
    double waited = 0;
    while (!Kiv::Device::IsPreloadingCompleted() && waited < 1) {
        host->Advance(1.0 / 60);
        waited += 1.0 / 60;
    }
    ASSERT_TRUE(Kiv::Device::IsPreloadingCompleted());
    EXPECT_EQ(Loading()->GetProgressReached(), 1);
    for (const char* effect : Tintwell::AppController::EFFECTS) {
        bool preloaded = false;
        for (const std::string& call : host->Sounds())
            preloaded =
                preloaded || (call.starts_with("PreloadEffect") && call.find(effect) != std::string::npos);
        EXPECT_TRUE(preloaded) << effect;
    }

    host->Advance(0.08);
    EXPECT_NE(Loading(), nullptr) << "0.08 s after the last step";
    host->Advance(0.04);
    EXPECT_NE(dynamic_cast<Tintwell::HomeScene*>(Shown()), nullptr) << "0.12 s after the last step";
    EXPECT_NE(App()->GetMainWindow()->GetBackground(), nullptr)
        << "the game's picture behind the home screen";
    host->Advance(1);
    EXPECT_FALSE(host->HasEnded());
}

TEST_F(GameStartTest, TheLoadingScreenWithItsBarHalfFullMatchesItsGoldenAtTwoResolutionClasses) {
    struct Size {
        int width, height;
        const char* name;
    };
    for (Size s : {Size{640, 960, "preload-640x960.png"}, Size{320, 480, "preload-320x480.png"}}) {
        Launch(s.width, s.height);
        ASSERT_NE(Loading(), nullptr);
        Loading()->GetProgress()->SetPosition(0.5);
        KivTest::ExpectGolden(KivTest::Screenshot(s.name), GOLDEN, s.name, TOLERANCE);
        host->Quit();
        host.reset();
    }
}

// The headless host turns its window as a turned device does; the loading screen fades out, is laid out for
// landscape while invisible, fades in and only then goes on preloading.
TEST_F(GameStartTest, ATurnedWindowLaysTheLoadingScreenOutForLandscapeBehindTheFade) {
    Launch(640, 960);
    Kiv::kernelApp->SetOrientation(3);
    ASSERT_EQ(Kiv::kernelApp->GetWindowWidth(), 960);
    Tintwell::PreloadScene* loading = Loading();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->IsSceneAnimating());
    host->Advance(0.3);
    EXPECT_FALSE(Kiv::Device::IsPreloadingCompleted()) << "no slice while the fade runs";
    EXPECT_DOUBLE_EQ(loading->GetLogo()->GetCenterX(), 480);
    host->Advance(0.25);
    EXPECT_FALSE(loading->IsSceneAnimating());
    EXPECT_TRUE(Kiv::Device::IsPreloadingCompleted());
    KivTest::ExpectGolden(KivTest::Screenshot("preload-960x640.png"), GOLDEN, "preload-960x640.png",
                          TOLERANCE);
}

}  // namespace
