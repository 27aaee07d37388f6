// Frames of a window of 200 coloured layers animated by ten parallel actions (twenty layers each, moving
// and fading back and forth until stopped), on the headless host with the real layer backends: the whole
// device frame (activities, layer changes, engine nodes) and, in the second figure, the drawing as well.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_ActivityManager.h"
#include "KIV_Device.h"
#include "KIV_Layer.h"
#include "KIV_MoveToAction.h"
#include "KIV_PDRectLayer.h"
#include "KIV_ParallelAction.h"
#include "KIV_RepeatAction.h"
#include "KIV_ResourceScrambling.h"
#include "KIV_SequentialAction.h"
#include "KIV_TransparencyAction.h"
#include "KIV_Window.h"
#include "vorra/Engine.h"

namespace {

namespace fs = std::filesystem;

constexpr int LAYERS = 200;
constexpr int ACTIONS = 10;
constexpr double SIDE = 24;

// A filled square on the window's rectangle backend.
class Square : public Kiv::Layer {
public:
    Square(Kiv::Window* window, Kiv::Color* color) {
        Kiv::PDRectLayer* backend = window->GetPDWindow()->CreateRectLayer();
        Initialize(window, backend);
        backend->SetColor(color);
    }
};

// Empty image lists of every resolution class: the launch needs them, the frames use none.
class Assets {
public:
    Assets() : root(fs::temp_directory_path() / ("kiv-bench-visual-" + std::to_string(getpid()))) {
        fs::create_directories(root / "assets");
        fs::create_directories(root / "data");
        for (const char* c : {"1280x1920", "240x360", "320x480", "640x960"}) {
            std::ofstream(root / "assets" / (std::string(c) + ".imglist"), std::ios::binary);
        }
    }
    ~Assets() { fs::remove_all(root); }

    fs::path root;
};

class AnimatedWindow {
public:
    AnimatedWindow() {
        host = std::make_unique<Tintwell::HeadlessHost>();
        KivTest::LaunchKernel(
            *host, KivTest::HeadlessOptions(640, 960, assets.root / "assets", assets.root / "data"));
        // The screen has one window, the application's: emptied for the benchmark's layers.
        window = KivTest::EmptiedWindow();
        Kiv::Ptr<Kiv::Layer> root = new Kiv::Layer(window);
        window->AddLayer(root, 0);
        root->SetBounds(0, 0, window->GetWidth(), window->GetHeight());
        for (int a = 0; a < ACTIONS; ++a)
            StartAction(root, a);
    }
    ~AnimatedWindow() {
        Kiv::ActivityManager::Cleanup();
        window = nullptr;
        host->Quit();
    }

    void Frame() { host->Advance(vorra::Engine::Get().AnimationInterval()); }

private:
    void StartAction(Kiv::Layer* root, int index) {
        Kiv::Ptr<Kiv::ParallelAction> all = new Kiv::ParallelAction();
        for (int i = 0; i < LAYERS / ACTIONS; ++i) {
            int n = index * (LAYERS / ACTIONS) + i;
            Kiv::Ptr<Kiv::Color> color = Kiv::Color::RGB(40 + n % 200, 255 - n, 60 + 10 * index);
            Kiv::Ptr<Square> square = new Square(window, color);
            root->AddLayer(square, n);
            square->SetBounds(20 + (n % 20) * 30, 20 + (n / 20) * 80, SIDE, SIDE);
            all->AddAction(Kiv::SequentialAction::Combine(
                new Kiv::MoveToAction(square, square->GetLeft(), square->GetTop() + 50, 0.5),
                new Kiv::MoveToAction(square, square->GetLeft(), square->GetTop(), 0.5)));
            all->AddAction(Kiv::SequentialAction::Combine(new Kiv::TransparencyAction(square, 255, 60, 0.5),
                                                          new Kiv::TransparencyAction(square, 60, 255, 0.5)));
        }
        Kiv::Ptr<Kiv::Action> repeat = new Kiv::RepeatAction(all, 100000);
        repeat->Start(root);
    }

    Assets assets;
    std::unique_ptr<Tintwell::HeadlessHost> host;
    Kiv::Ptr<Kiv::Window> window;
};

void BM_FrameOfTenParallelActionsOn200Layers(benchmark::State& state) {
    AnimatedWindow scene;
    for (auto _ : state)
        scene.Frame();
    state.counters["actions"] = static_cast<double>(Kiv::ActivityManager::GetActionCount());
}
BENCHMARK(BM_FrameOfTenParallelActionsOn200Layers)->Unit(benchmark::kMicrosecond);

void BM_FrameAndDrawingOfTenParallelActionsOn200Layers(benchmark::State& state) {
    AnimatedWindow scene;
    for (auto _ : state) {
        scene.Frame();
        vorra::Engine::Get().Draw();
    }
}
BENCHMARK(BM_FrameAndDrawingOfTenParallelActionsOn200Layers)->Unit(benchmark::kMicrosecond);

}  // namespace
