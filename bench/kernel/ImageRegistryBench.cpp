// The image registry at launch and during preloading, on four image lists of realistic size: 300 items on
// two 512 x 512 pages per list, plus a nine-part composite per list.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "HeadlessHost.h"
#include "KIV_Device.h"
#include "KIV_ImageBase.h"
#include "KIV_KernelApp.h"
#include "KIV_ResourceScrambling.h"
#include "vorra/Bitmap.h"

namespace {

namespace fs = std::filesystem;

constexpr int ITEMS_PER_LIST = 300;
constexpr int PAGE_SIZE = 512;
// A 512-pixel row holds 18 items of 28, so the 150 items of a page take nine rows and end at y =
// 252.
constexpr int ITEM_SIZE = 28;
const char* const CLASSES[] = {"1280x1920", "240x360", "320x480", "640x960"};

// Takes the bytes by value because they are scrambled in place; the caller's string stays as it
// was.
void WriteScrambled(const fs::path& file, std::string bytes) {
    Kiv::ResourceScrambling::Scramble(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement.
    std::ofstream(file, std::ios::binary) << bytes;
}

void WritePage(const fs::path& file) {
    vorra::Bitmap page(PAGE_SIZE, PAGE_SIZE);
    // The cast keeps the low eight bits: byte 9 is 279 before it and 23 after.
    for (std::size_t i = 0; i < page.rgba.size(); ++i)
        page.rgba[i] = static_cast<std::uint8_t>(i * 31);
    // SavePng writes to a path, so the plain PNG goes to disk first, is read back whole and is
    // then overwritten with its scrambled form.
    vorra::SavePng(page, file.string());
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before WriteScrambled opens the same path for writing.
    in.close();
    WriteScrambled(file, bytes);
}

// Items 0...149 on page 1, 150...299 on page 2 (the fixed resource list names two pages of every class).
std::string ImageList(const std::string& resolutionClass) {
    std::string text;
    const int perRow = PAGE_SIZE / ITEM_SIZE;
    for (int page = 1; page <= 2; ++page) {
        text += "@" + resolutionClass + "_page" + std::to_string(page) + ".png\n";
        for (int k = 0; k < ITEMS_PER_LIST / 2; ++k) {
            // Numbers run on across the pages while k restarts: k = 20 on page 2 is item 170, in
            // column 2 of row 1, written as "item170@56@28@28@28". Every class gets the same item
            // names.
            int item = (page - 1) * ITEMS_PER_LIST / 2 + k;
            text += "item" + std::to_string(item) + "@" + std::to_string(k % perRow * ITEM_SIZE) + "@" +
                    std::to_string(k / perRow * ITEM_SIZE) + "@" + std::to_string(ITEM_SIZE) + "@" +
                    std::to_string(ITEM_SIZE) + "\n";
        }
    }
    // The parts follow the second page's items in the list. At y = 500 they lie below the last
    // item row, and part 3, for example, starts at x = 24.
    for (int part = 1; part <= 9; ++part) {
        text += "panel_a_optsav" + std::to_string(part) + "@" + std::to_string(part * 8) + "@500@8@8\n";
    }
    return text;
}

// Owns a temporary folder with the scrambled lists and pages of all four classes, and deletes it
// on destruction. The process id in the folder's name keeps benchmarks running at the same time
// apart.
class Assets {
public:
    Assets() : root(fs::temp_directory_path() / ("kiv-bench-" + std::to_string(getpid()))) {
        fs::create_directories(root / "assets");
        fs::create_directories(root / "data");
        for (const char* c : CLASSES) {
            WriteScrambled(root / "assets" / (std::string(c) + ".imglist"), ImageList(c));
            for (int page = 1; page <= 2; ++page) {
                WritePage(root / "assets" / (std::string(c) + "_page" + std::to_string(page) + ".png"));
            }
        }
    }
    ~Assets() { fs::remove_all(root); }

    std::unique_ptr<Tintwell::HeadlessHost> Launch() const {
        auto host = std::make_unique<Tintwell::HeadlessHost>();
        Tintwell::HostOptions options;
        options.width = 640;
        options.height = 960;
        options.assetsDir = (root / "assets").string();
        options.dataDir = (root / "data").string();
        options.lang = "en";
        host->Launch(options, std::make_unique<Kiv::KernelApp>());
        return host;
    }

private:
    fs::path root;
};

const Assets& TheAssets() {
    // Written on the first call and shared by both benchmarks, so the files are generated once and
    // removed at program exit.
    static Assets assets;
    return assets;
}

// The whole launch, of which reading and registering the four lists is the part that grows with them.
void BM_LaunchWithFourImageLists(benchmark::State& state) {
    const Assets& assets = TheAssets();
    for (auto _ : state) {
        auto host = assets.Launch();
        benchmark::DoNotOptimize(Kiv::Device::GetPDDevice()->GetImageResourceCount());
        state.PauseTiming();
        host->Quit();
        // Destroyed while the timer is paused; left to the end of the scope, the destructor would
        // run after ResumeTiming and be counted as launch time.
        host.reset();
        state.ResumeTiming();
    }
    // Worked out from the constants, not read from the registry: 4 * 300 items plus one composite
    // per list make 1204, the nine parts counting as one.
    state.counters["resources"] = static_cast<double>(4 * ITEMS_PER_LIST + 4);
}
BENCHMARK(BM_LaunchWithFourImageLists)->Unit(benchmark::kMillisecond);

// Preloading every item at the size of the loaded class: one page texture per page, one image per item.
void BM_PreloadEveryItem(benchmark::State& state) {
    const Assets& assets = TheAssets();
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass launches its own kernel outside the timing, so the loop below does not meet a
        // host that has already preloaded these items.
        auto host = assets.Launch();
        state.ResumeTiming();
        for (int i = 0; i < ITEMS_PER_LIST; ++i) {
            Kiv::Ptr<Kiv::Str> name = Kiv::Str::Create("item" + std::to_string(i));
            Kiv::ImageBase::PreloadImage(name, ITEM_SIZE, ITEM_SIZE);
        }
        // Timed together with the loop above, since the timer stops only after it.
        Kiv::ImageBase::PreloadDuplicates();
        state.PauseTiming();
        host->Quit();
        host.reset();
        state.ResumeTiming();
    }
    state.counters["images"] = ITEMS_PER_LIST;
}
BENCHMARK(BM_PreloadEveryItem)->Unit(benchmark::kMillisecond);

}  // namespace
