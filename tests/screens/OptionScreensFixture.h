// The game started headless on the shipped resources up to its home screen, for the tests of the options,
// help, about and statistics screens: a screen is opened on top of a small root screen, as the home screen
// opens them, and drawn into golden pictures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GoldenPicture.h"
#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_AppNavigationScene.h"
#include "KIV_Device.h"
#include "KIV_LayerClassFactory.h"
#include "KIV_LocalStr.h"
#include "KIV_MainWindow.h"
#include "KIV_Scroller.h"

namespace KivTest {

// The root of the history the screens under test are opened from.
class RootScreen : public Tintwell::AppNavigationScene {
public:
    explicit RootScreen(Kiv::Visual* parent) : AppNavigationScene(parent) {
        InitializeNavigation(Kiv::Ptr<Kiv::ClassFactory>(new Kiv::LayerClassFactory<RootScreen>()));
    }
};

class OptionScreensTest : public ::testing::Test {
protected:
    // Channels within 3, at most 0.5 % of the pixels off.
    static constexpr Tolerance TOLERANCE{3, 5};

    void TearDown() override {
        root = nullptr;
        if (host && !host->HasEnded()) host->Quit();
        host.reset();
        std::filesystem::remove_all(data);
    }

    // The game at width × height in language (two letters) for the store ("gp", "none", ...), through its
    // loading screen.
    void Launch(int width, int height, const std::string& language = "en", const std::string& store = "gp") {
        data = FreshDataFolder("kiv-options");
        Start(width, height, language, store);
    }
    // Closes the game the way closing its window does and starts it again on the same data folder.
    void Restart(int width, int height) {
        root = nullptr;
        host->Quit();
        host.reset();
        Start(width, height, "en", "gp");
    }
    void Start(int width, int height, const std::string& language, const std::string& store) {
        // The language is read again at once, not after the check interval of a clock that starts anew.
        Kiv::LocalStr::_ResetState();
        host = std::make_unique<Tintwell::HeadlessHost>();
        Tintwell::HostOptions options = HeadlessOptions(width, height, ShippedAssets(), data);
        options.lang = language;
        options.store = store;
        ASSERT_TRUE(LaunchKernel(*host, options));
        for (int frame = 0; frame < 120 && !Kiv::Device::IsPreloadingCompleted(); frame++)
            host->Advance(1.0 / 60);
        ASSERT_TRUE(Kiv::Device::IsPreloadingCompleted());
        host->Advance(0.5);
        root = new RootScreen(Tintwell::MainWindow::Shared());
        Tintwell::MainWindow::Shared()->ShowScene(root);
        host->Advance(1.0);
    }

    // Opens the screen on top of the root and lets its arrival end.
    template <class S>
    S* Open() {
        root->Next(Kiv::Ptr<Kiv::ClassFactory>(new Kiv::LayerClassFactory<S>()));
        host->Advance(1.0);
        return dynamic_cast<S*>(Shown());
    }

    static Kiv::Scene* Shown() { return Tintwell::MainWindow::Shared()->GetScene(); }

    // A window point on the layer: its centre, or (fx, fy) of its size.
    static void PointOn(Kiv::Layer* layer, double fx, double fy, float* x, float* y) {
        Kiv::Ptr<Kiv::Point> offset = layer->GetOffsetFromParent(nullptr);
        *x = static_cast<float>(offset->GetX() + fx * layer->GetWidth());
        *y = static_cast<float>(offset->GetY() + fy * layer->GetHeight());
    }
    // Brings the layer into view in the shown screen's list, as the player's scrolling would, and taps it.
    void TapOn(Kiv::Layer* layer) {
        for (int i = 0; i < Shown()->GetLayerCount(); i++) {
            auto* scroller = dynamic_cast<Kiv::Scroller*>(Shown()->GetLayerAt(i));
            if (scroller && scroller->GetContent()->IsDescendantChild(layer))
                scroller->EnsureVisible(layer, 0);
        }
        float x, y;
        PointOn(layer, 0.5, 0.5, &x, &y);
        host->Tap(x, y);
        host->Advance(0.3);
    }

    // <what>-<width>x<height>-<language>.png in tests/screens/golden.
    void ExpectGoldenScreen(const std::string& what, int width, int height, const std::string& language) {
        const std::string name =
            what + "-" + std::to_string(width) + "x" + std::to_string(height) + "-" + language + ".png";
        ExpectGolden(Screenshot(name), "tests/screens/golden", name, TOLERANCE);
    }

    std::filesystem::path data;
    std::unique_ptr<Tintwell::HeadlessHost> host;
    Kiv::Ptr<RootScreen> root;
};

}  // namespace KivTest
