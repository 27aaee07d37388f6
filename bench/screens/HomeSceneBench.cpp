// The real game in the headless host with the shipped resources: the launch through the loading screen to
// the home screen at rest (every picture and sound preloaded, the home screen built, laid out and arrived),
// at two window sizes; and a frame of the home screen at rest (stars, rocking derrick, twinkles) with its
// drawing. Targets: the home screen within 1.5 s of the launch, and a resting frame far below the 25 ms
// of the idle frame rate.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_HomeScene.h"
#include "KIV_MainWindow.h"
#include "vorra/Engine.h"

namespace {

namespace fs = std::filesystem;

constexpr double FRAME = 1.0 / 60;

Tintwell::HomeScene* RestingHome() {
    auto* home = dynamic_cast<Tintwell::HomeScene*>(Tintwell::MainWindow::Shared()->GetScene());
    return home != nullptr && !home->IsSceneAnimating() ? home : nullptr;
}

// Frames until the home screen has arrived; false when it does not within 5 s of the manual clock.
bool RunToHome(Tintwell::HeadlessHost& host) {
    for (int frame = 0; frame < 300; ++frame) {
        host.Advance(FRAME);
        if (Tintwell::MainWindow::Shared() != nullptr && RestingHome() != nullptr) return true;
    }
    return false;
}

void BM_LaunchToTheHomeScreen(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = width * 3 / 2;
    const fs::path data = KivTest::FreshDataFolder("kiv-bench-home");
    for (auto _ : state) {
        auto host = std::make_unique<Tintwell::HeadlessHost>();
        if (!KivTest::LaunchKernel(*host,
                                   KivTest::HeadlessOptions(width, height, KivTest::ShippedAssets(), data)) ||
            !RunToHome(*host)) {
            state.SkipWithError("the home screen did not show");
            break;
        }
        host->Quit();
        state.PauseTiming();
        host.reset();
        fs::remove_all(data);
        fs::create_directories(data);
        state.ResumeTiming();
    }
    fs::remove_all(data);
}
BENCHMARK(BM_LaunchToTheHomeScreen)->Arg(640)->Arg(1280)->Unit(benchmark::kMillisecond);

void BM_FrameOfTheHomeScreenAtRest(benchmark::State& state) {
    const fs::path data = KivTest::FreshDataFolder("kiv-bench-home-frame");
    Tintwell::HeadlessHost host;
    if (!KivTest::LaunchKernel(host, KivTest::HeadlessOptions(640, 960, KivTest::ShippedAssets(), data)) ||
        !RunToHome(host)) {
        state.SkipWithError("the home screen did not show");
        return;
    }
    // The headless host draws only when asked: each frame is drawn as the windowed host draws it.
    for (auto _ : state) {
        host.Advance(FRAME);
        vorra::Engine::Get().Draw();
    }
    host.Quit();
    fs::remove_all(data);
}
BENCHMARK(BM_FrameOfTheHomeScreenAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
