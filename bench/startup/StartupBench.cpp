// The game's start-up as a player waits for it, in the headless host at 640 x 960 with the shipped
// resources: from the launch to the first drawn frame, and to the frame that shows the home screen. The
// loading screen works in slices between frames, so each frame counts its own work but at least the 1/60 s
// a display at 60 Hz shows it for (the manual clock moves by that much). Targets: 400 ms to the first
// frame, 1.5 s to the home screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_HomeScene.h"
#include "KIV_MainWindow.h"
#include "vorra/Engine.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double FRAME = 1.0 / 60;
// Far more than the loading screen takes; a start-up that never hands over is an error, not a figure.
constexpr int MAX_FRAMES = 6000;

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

bool ShowsHome() {
    const Tintwell::MainWindow* window = Tintwell::MainWindow::Shared();
    return window != nullptr && dynamic_cast<Tintwell::HomeScene*>(window->GetScene()) != nullptr;
}

// One start-up: the seconds to the first frame, and to the home screen's (0 when it never came).
struct StartUp {
    double firstFrame = 0;
    double home = 0;
    int frames = 0;
};

StartUp Run(bool toHome) {
    StartUp s;
    const fs::path data = KivTest::FreshDataFolder("kiv-bench-startup");
    Tintwell::HeadlessHost host;
    const auto launch = Clock::now();
    if (!KivTest::LaunchKernel(host, KivTest::HeadlessOptions(640, 960, KivTest::ShippedAssets(), data)))
        return s;
    double shown = 0;  // the start-up as shown: each frame at least one display refresh long
    for (; s.frames < MAX_FRAMES; ++s.frames) {
        const auto frame = Clock::now();
        host.Advance(FRAME);
        vorra::Engine::Get().Draw();
        shown = s.frames == 0 ? Seconds(launch) : shown + std::max(Seconds(frame), FRAME);
        if (s.frames == 0) s.firstFrame = shown;
        if (!toHome || ShowsHome()) break;
    }
    if (toHome && ShowsHome()) s.home = shown;
    host.Quit();
    fs::remove_all(data);
    return s;
}

void BM_LaunchToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const StartUp s = Run(false);
        if (s.firstFrame == 0) {
            state.SkipWithError("the kernel did not launch on the build's assets");
            return;
        }
        state.SetIterationTime(s.firstFrame);
    }
}
BENCHMARK(BM_LaunchToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LaunchToHomeScreen(benchmark::State& state) {
    for (auto _ : state) {
        const StartUp s = Run(true);
        if (s.home == 0) {
            state.SkipWithError("the loading screen did not hand over to the home screen");
            return;
        }
        state.SetIterationTime(s.home);
        state.counters["frames"] = s.frames + 1;
    }
}
BENCHMARK(BM_LaunchToHomeScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
