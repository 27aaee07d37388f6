// A frame of the software renderer at 640 × 960: 2 000 sprites from one texture plus 100 rectangle and 100
// text nodes above them. Reports the time per frame, the draw calls and the quads blended directly.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "vorra/Clock.h"
#include "vorra/Engine.h"
#include "vorra/RectNode.h"
#include "vorra/SpriteNode.h"

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 960;
constexpr int SPRITES = 2000;
constexpr int TEXTS = 100;
constexpr int RECTS = 100;

vorra::TexturePtr Sheet(int tile) {
    vorra::Bitmap b(8 * tile, 8 * tile);
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            std::uint8_t* p = b.Pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = static_cast<std::uint8_t>(x ^ y);
            p[3] = (x % tile < 2 || y % tile < 2) ? 0 : 255;
        }
    }
    return vorra::Texture::FromBitmap(std::move(b));
}

struct Scene {
    vorra::Node root;
    std::vector<std::unique_ptr<vorra::Node>> nodes;

    // Layers as the screens make them: sprites of one sheet, then rectangles, then texts above them.
    Scene(int tile, bool rotated) {
        root.SetSize(WIDTH, HEIGHT);
        root.SetCenter(WIDTH / 2.0f, HEIGHT / 2.0f);
        std::mt19937 rng(5);
        std::uniform_real_distribution<float> x(0, WIDTH), y(0, HEIGHT);
        const vorra::TexturePtr sheet = Sheet(tile);
        const auto t = static_cast<float>(tile);
        // Every layer on whole pixels, as the layers' pixel alignment gives them.
        for (int i = 0; i < SPRITES; ++i) {
            auto s = std::make_unique<vorra::SpriteNode>();
            s->SetTexture(sheet, static_cast<float>(i % 8) * t, static_cast<float>(i / 8 % 8) * t, t, t);
            s->SetCenter(std::floor(x(rng)) + t / 2, std::floor(y(rng)) + t / 2);
            s->SetSize(t, t);
            if (rotated) s->SetRotation(static_cast<float>(i % 360));
            root.AddChild(s.get(), 0);
            nodes.push_back(std::move(s));
        }
        for (int i = 0; i < RECTS; ++i) {
            auto r = std::make_unique<vorra::RectNode>();
            r->SetColor(static_cast<std::uint8_t>(i * 2), 80, 160, 160);
            r->SetCenter(std::floor(x(rng)) + 30, std::floor(y(rng)) + 12);
            r->SetSize(60, 24);
            root.AddChild(r.get(), 1);
            nodes.push_back(std::move(r));
        }
        for (int i = 0; i < TEXTS; ++i) {
            auto label = std::make_unique<vorra::SpriteNode>();
            label->SetTexture(
                vorra::Engine::Get().Text().Render("Level " + std::to_string(i + 1), ".ttf", 22));
            label->SetFit(vorra::SpriteNode::Fit::Natural);
            label->SetCenter(std::floor(x(rng)) + 50, std::floor(y(rng)) + 15);
            label->SetSize(100, 30);
            root.AddChild(label.get(), 2);
            nodes.push_back(std::move(label));
        }
    }
};

bool StartEngine(benchmark::State& state) {
    vorra::EngineConfig config;
    config.width = WIDTH;
    config.height = HEIGHT;
    config.headless = true;
    config.defaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (vorra::Engine::Get().Init(config)) return true;
    state.SkipWithError("no headless engine");
    return false;
}

void DrawFrame(benchmark::State& state) {
    vorra::ManualClock clock;
    vorra::SetClock(&clock);
    vorra::Engine& engine = vorra::Engine::Get();
    if (!StartEngine(state)) return;
    {
        Scene scene(static_cast<int>(state.range(0)), state.range(1) != 0);
        engine.RunWithScene(&scene.root);
        engine.SetDirectBlits(state.range(2) != 0);
        engine.Draw();  // uploads the textures once
        for (auto _ : state) {
            engine.Draw();
        }
        state.counters["draw_calls"] = engine.LastDrawCalls();
        state.counters["direct_blits"] = engine.LastDirectBlits();
        state.counters["nodes"] = static_cast<double>(scene.nodes.size());
    }
    engine.Shutdown();
    vorra::SetClock(nullptr);
}

// Sprites of 32 px (the quarter tiles of 64-px board cells) and of 16 px, upright and turned; upright quads
// blended straight into the frame (direct 1) or everything through SDL's blitter (direct 0, the same frame).
BENCHMARK(DrawFrame)
    ->ArgNames({"tile", "rotated", "direct"})
    ->Args({32, 0, 1})
    ->Args({32, 0, 0})
    ->Args({16, 0, 1})
    ->Args({16, 0, 0})
    ->Args({32, 1, 1})
    ->Args({16, 1, 1})
    ->Unit(benchmark::kMillisecond);

// The layout measures every word of a text: one measurement of a typical word at a typical size.
void MeasureWord(benchmark::State& state) {
    if (!StartEngine(state)) return;
    vorra::TextRenderer& text = vorra::Engine::Get().Text();
    const std::string words[] = {"Level", "completed", "in", "12", "steps,", "three", "stars!"};
    int w = 0, h = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        text.Measure(words[i++ % 7], ".ttf", 26, &w, &h);
        benchmark::DoNotOptimize(w);
    }
    vorra::Engine::Get().Shutdown();
}

BENCHMARK(MeasureWord);

// A label that changes (the FPS counter, a score): rasterised and placed on the atlas page.
void RenderLabel(benchmark::State& state) {
    if (!StartEngine(state)) return;
    vorra::TextRenderer& text = vorra::Engine::Get().Text();
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.Render("Score " + std::to_string(n++), ".ttf", 26));
    }
    vorra::Engine::Get().Shutdown();
}

BENCHMARK(RenderLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
