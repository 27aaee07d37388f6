// Frames of the board view during a step's flow on the largest shipped board (a 12 x 12 level of
// "ATLANTIDA") at 640 x 960 in the headless software renderer with the shipped art: the board's own timer,
// the device frame and the drawing. Every flow is followed at once by the next, so every frame grows drops;
// the frame that ends a flow re-tiles the board, and so does the undo that sets up the next. Target: 2 ms
// median a frame at the size the play screen gives the board.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_ActivityManager.h"
#include "KIV_Controller.h"
#include "KIV_Device.h"
#include "KIV_GameLayer.h"
#include "KIV_ImageBase.h"
#include "KIV_Package.h"
#include "KIV_PackageManager.h"
#include "KIV_Solid.h"
#include "KIV_Window.h"
#include "vorra/Engine.h"

namespace Kiv {

// The benchmark builds its own window once the kernel runs.
Controller* _CreateAppController() {
    class QuietController : public Controller {};
    return new QuietController();
}

}  // namespace Kiv

namespace {

namespace fs = std::filesystem;
using namespace Kiv;

constexpr double FRAME = 1.0 / 60;
// Steps of the solution taken before the measured ones, so that the drops cover a region of some size.
constexpr int STEPS_BEFORE = 8;

Image* Named(const char* name) {
    return ImageBase::DelayLoad(Ptr<Str>(Str::Create(name)));
}

class FlowingBoard {
public:
    // The board as wide as widthShare of the window allows.
    explicit FlowingBoard(double widthShare) {
        data = KivTest::FreshDataFolder("kiv-bench-board");
        ready =
            KivTest::LaunchKernel(host, KivTest::HeadlessOptions(640, 960, KivTest::ShippedAssets(), data));
        if (!ready) return;
        window = new Window(Device::GetDefaultScreen());
        Ptr<Solid> backdrop = Solid::Create(window, Ptr<Color>(Color::RGB(0x17324A)));
        window->AddLayer(backdrop, 0);
        backdrop->SetBounds(0, 0, 640, 960);
        packs = new Tintwell::PackageManager();
        Ptr<Str> largest = Str::Create(Tintwell::PackageManager::ATLANTIDA_PACKAGE);
        Ptr<Tintwell::Puzzle> level = packs->FindPackage(largest)->LoadPuzzle(0);
        board = new Tintwell::GameLayer(window);
        board->SetCellsImage(Ptr<Image>(Named("oilmap")));
        board->SetBlicksImage(Ptr<Image>(Named("blicks")));
        board->SetBlicksSmallImage(Ptr<Image>(Named("blickssm")));
        board->SetSourceCellImage(Ptr<Image>(Named("srccell")));
        window->AddLayer(board, 1);
        board->SetOptimalSize(widthShare * 640, 0.7 * 960, level);
        board->SetLocation((640 - board->Layer::GetWidth()) / 2, 0.15 * 960);
        board->Initialize(level, nullptr);
        for (int i = 0; i < STEPS_BEFORE; ++i)
            board->MakeStep(level->GetSolutionStep(i), false);
        step = level->GetSolutionStep(STEPS_BEFORE);
        board->MakeStep(step, true);
    }
    ~FlowingBoard() {
        board = nullptr;
        packs = nullptr;
        Tintwell::PackageManager::_ResetShared();
        ActivityManager::Cleanup();
        window = nullptr;
        host.Quit();
        fs::remove_all(data);
    }

    // The board's timer and the device frame, without drawing.
    void Update() {
        if (!board->IsFlowRunning()) {
            board->Undo(false);
            board->MakeStep(step, true);
        }
        board->OnTimer(FRAME);
        host.Advance(FRAME);
    }

    bool ready = false;

private:
    fs::path data;
    Tintwell::HeadlessHost host;
    Ptr<Window> window;
    Ptr<Tintwell::PackageManager> packs;
    Ptr<Tintwell::GameLayer> board;
    int step = 0;
};

void BM_FrameOfAFlowOnTheLargestBoard(benchmark::State& state) {
    FlowingBoard scene(state.range(0) / 100.0);
    if (!scene.ready) {
        state.SkipWithError("the kernel did not launch on the build's assets");
        return;
    }
    for (auto _ : state) {
        scene.Update();
        vorra::Engine::Get().Draw();
    }
}
// The full width gives 52-pixel cells, a size the art is drawn for, so every quarter and highlight is an
// unscaled copy; 94 % gives 50-pixel cells, which the renderer must scale.
BENCHMARK(BM_FrameOfAFlowOnTheLargestBoard)
    ->ArgName("widthPercent")
    ->Arg(100)
    ->Arg(94)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->MinTime(0.2);

// The same frames without the drawing: what the board's own work costs.
void BM_UpdateOfAFlowOnTheLargestBoard(benchmark::State& state) {
    FlowingBoard scene(1);
    if (!scene.ready) {
        state.SkipWithError("the kernel did not launch on the build's assets");
        return;
    }
    for (auto _ : state)
        scene.Update();
}
BENCHMARK(BM_UpdateOfAFlowOnTheLargestBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->MinTime(0.2);

}  // namespace
