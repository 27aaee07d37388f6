// The game's start-up in the headless host with the shipped resources: the loading screen works through the
// real preload list (every picture of the screen's class and every effect) to the end and hands over to
// the home screen 0.1 s after the last step; drawn with its bar half full at two resolution classes and
// turned to landscape, compared with golden pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessHost.h"
#include "KIV_AppController.h"
#include "KIV_Device.h"
#include "KIV_HomeScene.h"
#include "KIV_KernelApp.h"
#include "KIV_PreloadScene.h"
#include "vorra/Bitmap.h"
#include "vorra/Engine.h"
#include "vorra/ResourceLoader.h"

namespace {

namespace fs = std::filesystem;

class GameStartTest : public ::testing::Test {
protected:
    void TearDown() override {
        host.reset();
        fs::remove_all(data);
    }

    void Launch(int width, int height) {
        data = fs::temp_directory_path() / ("kiv-screens-" + std::to_string(getpid()));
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
    }

    static Tintwell::AppController* App() {
        return dynamic_cast<Tintwell::AppController*>(Kiv::kernelApp->GetController());
    }
    static Kiv::Scene* Shown() { return App()->GetMainWindow()->GetScene(); }
    static Tintwell::PreloadScene* Loading() { return dynamic_cast<Tintwell::PreloadScene*>(Shown()); }

    // The frame, also written into the build's screenshots folder for anyone to look at.
    vorra::Bitmap Shot(const std::string& name) {
        fs::path folder = fs::path(KIV_BINARY_DIR) / "screenshots";
        fs::create_directories(folder);
        EXPECT_TRUE(host->Screenshot((folder / name).string()));
        vorra::Bitmap frame;
        EXPECT_TRUE(vorra::Engine::Get().ReadPixels(&frame));
        return frame;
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
    const std::string golden = std::string(KIV_SOURCE_DIR) + "/tests/screens/golden/" + name;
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
        ExpectGolden(Shot(s.name), s.name);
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
    ExpectGolden(Shot("preload-960x640.png"), "preload-960x640.png");
}

}  // namespace
