// The frame around the screens on its own, in the real game in the headless host: a drawn frame of the
// main window over an empty screen (the background picture, the rocking derrick and the star field), at
// two window sizes, and the same frame with the derrick and with the stars left out, which tells their
// shares of the drawing apart.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_AppNavigationScene.h"
#include "KIV_HomeScene.h"
#include "KIV_MainWindow.h"
#include "KIV_Sprite.h"
#include "vorra/Engine.h"

namespace {

namespace fs = std::filesystem;

constexpr double FRAME = 1.0 / 60;

enum Parts { EVERYTHING = 0, NO_DERRICK = 1, NO_STARS = 2 };

class EmptyScreen : public Tintwell::AppNavigationScene {
public:
    explicit EmptyScreen(Kiv::Visual* parent) : AppNavigationScene(parent) {}
};

bool RunToHome(Tintwell::HeadlessHost& host) {
    for (int frame = 0; frame < 300; ++frame) {
        host.Advance(FRAME);
        Tintwell::MainWindow* window = Tintwell::MainWindow::Shared();
        if (window != nullptr && dynamic_cast<Tintwell::HomeScene*>(window->GetScene()) != nullptr)
            return true;
    }
    return false;
}

void LeaveOut(Tintwell::MainWindow* window, int parts) {
    if (parts & NO_DERRICK) {
        for (Kiv::Sprite* sprite :
             {window->GetDerrickBase(), window->GetDerrickBeam(), window->GetDerrickPail()})
            sprite->SetVisibleFlag(false);
    }
    if (parts & NO_STARS) {
        window->GetStarLight()->SetCount(0);
        window->GetStarLight()->DestroyAll();
    }
}

void BM_FrameOfTheMainWindowOverAnEmptyScreen(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = width * 3 / 2;
    const fs::path data = KivTest::FreshDataFolder("kiv-bench-mainwindow");
    Tintwell::HeadlessHost host;
    if (!KivTest::LaunchKernel(host,
                               KivTest::HeadlessOptions(width, height, KivTest::ShippedAssets(), data)) ||
        !RunToHome(host)) {
        state.SkipWithError("the home screen did not show");
        return;
    }
    Tintwell::MainWindow* window = Tintwell::MainWindow::Shared();
    Kiv::Ptr<EmptyScreen> screen = new EmptyScreen(window);
    window->ShowScene(screen);
    for (int frame = 0; frame < 180; ++frame)
        host.Advance(FRAME);
    LeaveOut(window, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        host.Advance(FRAME);
        vorra::Engine::Get().Draw();
    }
    host.Quit();
    fs::remove_all(data);
}
BENCHMARK(BM_FrameOfTheMainWindowOverAnEmptyScreen)
    ->ArgNames({"width", "leftOut"})
    ->Args({640, EVERYTHING})
    ->Args({640, NO_DERRICK})
    ->Args({640, NO_STARS})
    ->Args({640, NO_DERRICK | NO_STARS})
    ->Args({1280, EVERYTHING})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
