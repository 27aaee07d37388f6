// Frames of the play screen during a step's flow on the largest shipped board (a 12 x 12 level of
// "ATLANTIDA") in the real program, headless at 640 x 960 with the shipped art: the device frame (the
// screen's frame, the board's timer, the stars of the main window) and the drawing of the whole window.
// Each flow is followed at once by the next: undo through the screen, then the same colour again. Target:
// 2 ms median a frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_Device.h"
#include "KIV_GameLayer.h"
#include "KIV_GameScene.h"
#include "KIV_MainWindow.h"
#include "KIV_Package.h"
#include "KIV_PackageManager.h"
#include "vorra/Engine.h"

namespace {

namespace fs = std::filesystem;
using namespace Tintwell;

constexpr double FRAME = 1.0 / 60;
// Steps of the solution taken before the measured one, so that the drops cover a region of some size.
constexpr int STEPS_BEFORE = 8;
// Ten seconds of frames: a burst of the main window's stars at least.
constexpr int FRAMES = 600;

class PlayScreen {
public:
    PlayScreen() {
        data = KivTest::FreshDataFolder("kiv-bench-game-scene");
        ready =
            KivTest::LaunchKernel(host, KivTest::HeadlessOptions(640, 960, KivTest::ShippedAssets(), data));
        for (double waited = 0; ready && !Kiv::Device::IsPreloadingCompleted() && waited < 2; waited += FRAME)
            host.Advance(FRAME);
        host.Advance(0.5);
        ready = ready && Kiv::Device::IsPreloadingCompleted();
        if (!ready) return;
        Package* pack = PackageManager::Shared()->FindPackage(
            Kiv::Ptr<Kiv::Str>(Kiv::Str::Create(PackageManager::ATLANTIDA_PACKAGE)));
        Kiv::Ptr<Puzzle> level = pack->LoadPuzzle(0);
        GameScene::StartNewPuzzle(level, nullptr);
        MainWindow::Shared()->ShowScene(Kiv::Ptr<GameScene>(new GameScene(MainWindow::Shared())));
        host.Advance(10);
        scene = dynamic_cast<GameScene*>(MainWindow::Shared()->GetScene());
        ready = scene && !scene->IsIntroRunning();
        if (!ready) return;
        for (int i = 0; i < STEPS_BEFORE; ++i)
            scene->OnColorButton(level->GetSolutionStep(i));
        step = level->GetSolutionStep(STEPS_BEFORE);
        scene->OnColorButton(step);
    }
    ~PlayScreen() {
        host.Quit();
        fs::remove_all(data);
    }

    void Frame() {
        if (!scene->GetBoard()->IsFlowRunning()) {
            scene->OnUndo();
            scene->OnColorButton(step);
        }
        host.Advance(FRAME);
    }

    bool ready = false;

private:
    fs::path data;
    HeadlessHost host;
    GameScene* scene = nullptr;
    int step = 0;
};

void BM_PlayScreenFrameDuringAFlowOnTheLargestBoard(benchmark::State& state) {
    PlayScreen screen;
    if (!screen.ready) {
        state.SkipWithError("the play screen did not open on the build's assets");
        return;
    }
    for (auto _ : state) {
        screen.Frame();
        vorra::Engine::Get().Draw();
    }
}
// A fixed number of frames, so that every run draws the same frames: the main window's stars come and go
// on the manual clock.
BENCHMARK(BM_PlayScreenFrameDuringAFlowOnTheLargestBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(FRAMES)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

namespace {

// The same frames without the drawing: what the screen's own work costs.
void BM_GameSceneUpdateDuringAFlowOnTheLargestBoard(benchmark::State& state) {
    PlayScreen screen;
    if (!screen.ready) {
        state.SkipWithError("the play screen did not open on the build's assets");
        return;
    }
    for (auto _ : state)
        screen.Frame();
}
BENCHMARK(BM_GameSceneUpdateDuringAFlowOnTheLargestBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(FRAMES)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
