// A frame of the game's largest particle burst (the completion scenes' celebration: 200 stars of a twentieth
// of the screen base, additive) drawn by the headless renderer at 640 x 960 with the shipped art, over the
// backdrop; once as specified (upright stars) and once with every star spinning. Target: 4 ms a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_Device.h"
#include "KIV_ImageBase.h"
#include "KIV_Sprite.h"
#include "KIV_VorraParticles.h"
#include "KIV_Window.h"
#include "vorra/Engine.h"

namespace {

namespace fs = std::filesystem;
using namespace Kiv;

class Burst {
public:
    explicit Burst(double spinDegrees) {
        data = KivTest::FreshDataFolder("kiv-bench-burst");
        ready =
            KivTest::LaunchKernel(host, KivTest::HeadlessOptions(640, 960, KivTest::ShippedAssets(), data));
        if (!ready) return;
        // The screen has one window, the application's: emptied for the burst.
        window = KivTest::EmptiedWindow();
        Ptr<Sprite> backdrop = Sprite::Create(window, Ptr<Str>(Str::Create("bk")));
        window->AddLayer(backdrop, 0);
        particles = new VorraParticles(window);
        backdrop->AddLayer(particles, 1);
        particles->SetBounds(0, 0, 640, 960);
        Configure(spinDegrees);
        host.Advance(1.5);  // the burst at its fullest
    }
    ~Burst() {
        particles = nullptr;
        window = nullptr;
        host.Quit();
        fs::remove_all(data);
    }

    void Configure(double spinDegrees) {
        const double base = Device::GetDefaultScreen()->GetScreenBase();
        particles->SetDuration(VorraParticles::DURATION_INFINITY);
        particles->SetEmitterMode(VorraParticles::MODE_GRAVITY);
        particles->SetSourcePosition(320, 480);
        particles->SetSpeed(base / 2);
        particles->SetAngle(90);
        particles->SetAngleVariance(360);
        particles->SetLife(4);
        particles->SetLifeVariance(1);
        particles->SetStartSize(base / 20);
        particles->SetStartSizeVariance(base / 40);
        particles->SetEndSize(VorraParticles::SIZE_EQUAL_TO_START);
        particles->SetTotalParticles(200);
        particles->SetEmissionRate(200 * 10 / 4.0);
        particles->SetStartColor(Ptr<Color>(Color::RGBF(0.5, 0.5, 0.5, 1.0)));
        particles->SetStartColorVariance(Ptr<Color>(Color::RGBF(0.5, 0.5, 0.5, 0.5)));
        particles->SetEndColor(Ptr<Color>(Color::RGBF(0, 0, 0, 1)));
        particles->SetStartSpinVariance(spinDegrees);
        particles->SetEndSpin(spinDegrees);
        particles->SetEndSpinVariance(spinDegrees);
        particles->SetBlendAdditive(true);
        particles->SetImage(ImageBase::Load(Ptr<Str>(Str::Create("particle_stars"))));
        particles->Reset();
    }

    fs::path data;
    Tintwell::HeadlessHost host;
    Ptr<Window> window;
    Ptr<VorraParticles> particles;
    bool ready = false;
};

void Frame(benchmark::State& state, double spinDegrees) {
    Burst burst(spinDegrees);
    if (!burst.ready) {
        state.SkipWithError("the resource folder is not assembled");
        return;
    }
    vorra::Engine& engine = vorra::Engine::Get();
    for (auto _ : state) {
        burst.host.Clock().Advance(16667);
        engine.Tick();
        engine.Draw();
    }
    state.counters["particles"] = burst.particles->GetParticleCount();
}

void BM_LargestBurstFrame(benchmark::State& state) {
    Frame(state, 0);
}
BENCHMARK(BM_LargestBurstFrame)->Unit(benchmark::kMillisecond);

void BM_LargestBurstFrameSpinning(benchmark::State& state) {
    Frame(state, 360);
}
BENCHMARK(BM_LargestBurstFrameSpinning)->Unit(benchmark::kMillisecond);

}  // namespace
