// The real game started in the headless host with the shipped resources and taken to its home screen, for
// the tests of the frame around the screens (controller, main window, star field); with the screens a test
// shows through the main window: a plain one and one that holds a game in play.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_AppController.h"
#include "KIV_AppNavigationScene.h"
#include "KIV_HomeScene.h"
#include "KIV_MainWindow.h"

namespace KivTest {

// A screen that counts how often the application asked it to store its state.
class PlainScreen : public Tintwell::AppNavigationScene {
public:
    explicit PlainScreen(Kiv::Visual* parent) : AppNavigationScene(parent) {}
    void SaveState() override { ++saves; }
    int saves = 0;
};

// A screen that holds a game in play, as the play screen does.
class PlayLikeScreen : public PlainScreen {
public:
    explicit PlayLikeScreen(Kiv::Visual* parent) : PlainScreen(parent) {}
    bool IsGameScene() const override { return true; }
};

class MainWindowFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    void TearDown() override {
        if (host) host->Quit();
        host.reset();
        std::filesystem::remove_all(data);
    }

    // False when the resource folder is missing; the home screen is shown after it.
    bool Start(int width, int height) {
        if (!std::filesystem::exists(ShippedAssets() / "640x960.imglist")) return false;
        data = FreshDataFolder("kiv-mainwindow");
        host = std::make_unique<Tintwell::HeadlessHost>();
        EXPECT_TRUE(LaunchKernel(*host, HeadlessOptions(width, height, ShippedAssets(), data)));
        for (int frame = 0; frame < 120 && !dynamic_cast<Tintwell::HomeScene*>(Window()->GetScene()); frame++)
            host->Advance(FRAME);
        EXPECT_NE(dynamic_cast<Tintwell::HomeScene*>(Window()->GetScene()), nullptr);
        return true;
    }

    // Shows the screen with the window's transition and lets the transition end.
    template <class Screen>
    Screen* Show() {
        Kiv::Ptr<Screen> screen = new Screen(Window());
        Window()->ShowScene(screen);
        host->Advance(1.0);
        return screen;
    }

    static Tintwell::MainWindow* Window() { return Tintwell::MainWindow::Shared(); }
    static Tintwell::AppController* App() { return Tintwell::AppController::Shared(); }

    std::filesystem::path data;
    std::unique_ptr<Tintwell::HeadlessHost> host;
};

}  // namespace KivTest
