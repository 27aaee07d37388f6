// Layout of a 40-line marked-up text with inline stars (a help page's length) in the shipped font on the
// real text backend at 640 x 960: the layout passes alone (a measuring pass and a real one, as
// SetOptimalSize runs them, at two widths in turn), and the whole SetText (markup, words, measuring,
// rendering) followed by that layout.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_Device.h"
#include "KIV_ImageBase.h"
#include "KIV_MarkupLabel.h"
#include "KIV_Window.h"

namespace {

namespace fs = std::filesystem;
using namespace Kiv;

Ptr<Str> S(const std::string& text) {
    return Str::Create(text);
}

// Sentences with a star group in every other one, paragraphs of four sentences.
std::string HelpText() {
    std::string text;
    for (int i = 0; i < 20; ++i) {
        if (i > 0 && i % 4 == 0) text += "<p>";
        text += "Step " + std::to_string(i + 1) +
                ": tap a <b>colour</b> and the oil joined to the source takes it ";
        text +=
            i % 2 == 0 ? "and earns <star/><star/><star/> when the board is done. " : "at once, flowing on. ";
    }
    return text;
}

class RichText {
public:
    RichText() {
        data = KivTest::FreshDataFolder("kiv-bench-text");
        ready =
            KivTest::LaunchKernel(host, KivTest::HeadlessOptions(640, 960, KivTest::ShippedAssets(), data));
        if (!ready) return;
        window = KivTest::EmptiedWindow();
        holder = new Layer(window);
        window->AddLayer(holder, 0);
        label = new MarkupLabel(window);
        holder->AddLayer(label, 0);
        label->SetFont(Ptr<Font>(new Font(S("Ubuntu-Medium"), 24)));
        label->AddStyleElement(S("b"), Ptr<Font>(new Font(S("Ubuntu-Medium"), 26)), nullptr);
        label->AddImageElement(S("star"), Ptr<Image>(ImageBase::DelayLoad(S("userstar"))), 24, 24);
        label->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_JUSTIFIED);
        text = S(HelpText());
    }
    ~RichText() {
        label = nullptr;
        holder = nullptr;
        host.Quit();
        fs::remove_all(data);
    }

    Tintwell::HeadlessHost host;
    fs::path data;
    bool ready = false;
    Window* window = nullptr;
    Ptr<Layer> holder;
    Ptr<MarkupLabel> label;
    Ptr<Str> text;
};

RichText& Shared() {
    static RichText shared;
    return shared;
}

void BM_LayoutPasses(benchmark::State& state) {
    RichText& t = Shared();
    if (!t.ready) {
        state.SkipWithError("the resource folder is not assembled");
        return;
    }
    t.label->SetText(t.text);
    double width = 600;
    for (auto _ : state) {
        width = width == 600 ? 601 : 600;
        t.label->SetOptimalSize(width, false);
    }
    state.counters["lines"] = t.label->GetLineCount();
    state.counters["tokens"] = t.label->GetTokenPos();
    Object::DeleteUnused();
}
BENCHMARK(BM_LayoutPasses)->Unit(benchmark::kMicrosecond);

void BM_SetTextAndLayout(benchmark::State& state) {
    RichText& t = Shared();
    if (!t.ready) {
        state.SkipWithError("the resource folder is not assembled");
        return;
    }
    for (auto _ : state) {
        t.label->SetText(t.text);
        t.label->SetOptimalSize(600, false);
        Object::DeleteUnused();
    }
    state.counters["lines"] = t.label->GetLineCount();
}
BENCHMARK(BM_SetTextAndLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
