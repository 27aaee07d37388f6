// Time to load and to save a settings tree of the size the game keeps: ten packs of progress, one saved
// game with 30 steps of history on a 20 x 20 board, and about 30 settings, all through the scrambling
// storage as the game writes them. Each iteration includes the end-of-frame destruction of its objects.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "KIV_AtomicTextOutputOnFile.h"
#include "KIV_EncryptedStorage.h"
#include "KIV_IntegrityRecord.h"
#include "KIV_Library.h"
#include "KIV_MemoryStorage.h"
#include "KIV_SettingsScrambling.h"
#include "KIV_TextInputOnFile.h"
#include "KIV_TextInputOnString.h"
#include "KIV_TextOutputOnFile.h"
#include "KIV_TextOutputOnString.h"

using namespace Kiv;

namespace {

// One character stands for one cell, so a board is a string of 400. The history alone holds 30
// such strings, 12,000 characters, against about 3,200 in the other generated strings, so
// HISTORY_STEPS and BOARD_CELLS weigh most on the figures.
constexpr int BOARD_CELLS = 20 * 20;
constexpr int PACK_COUNT = 10;
constexpr int LEVELS_PER_PACK = 100;
constexpr int HISTORY_STEPS = 30;
constexpr int SETTING_COUNT = 30;

Str* K(const std::string& key) {
    return Str::Create(key);
}

// Every third character is first, the others run through the four characters from second on, and
// the pattern repeats after 12. Cells('.', 'A', 12) gives ".BC.AB.DA.CD". The text is the same on
// each run, which keeps the figures comparable.
std::string Cells(char first, char second, int count) {
    std::string cells;
    for (int i = 0; i < count; ++i)
        cells.push_back(i % 3 == 0 ? first : static_cast<char>(second + i % 4));
    return cells;
}

// The remainder of i by 5 picks the value type, so the 30 settings split into six each of int,
// double, bool, long and string.
void FillSettings(Storage* config) {
    for (int i = 0; i < SETTING_COUNT; ++i) {
        const std::string key = "setting" + std::to_string(i);
        switch (i % 5) {
            case 0:
                config->SetInt(K(key), i * 1237);
                break;
            case 1:
                config->SetDouble(K(key), i / 7.0);
                break;
            case 2:
                config->SetBool(K(key), i % 2 == 0);
                break;
            case 3:
                config->SetLong(K(key), 1700000000LL + i);
                break;
            default:
                config->SetStr(K(key), K("LULA"));
                break;
        }
    }
}

// Only the shape and the size matter here: the numbers are mostly a flat 20 and the strings do not
// form a playable board.
void FillSavedGame(Storage* game) {
    Storage* puzzle = game->CreateChildStorage(K("puzzle"));
    for (const char* key : {"colors", "width", "height", "sourceX", "sourceY", "difficulty", "number"}) {
        puzzle->SetInt(K(key), 20);
    }
    puzzle->SetStr(K("data"), K(Cells('.', 'A', BOARD_CELLS)));
    puzzle->SetStr(K("solution"), K(Cells('A', 'B', 24)));
    puzzle->SetStr(K("package"), K("LULA"));
    Storage* state = game->CreateChildStorage(K("state"));
    for (const char* key : {"colors", "width", "height", "redoPos"})
        state->SetInt(K(key), 20);
    state->SetDouble(K("elapsed"), 123.456);
    state->SetStr(K("board"), K(Cells('.', 'A', BOARD_CELLS)));
    state->SetStr(K("sources"), K(Cells('1', '0', BOARD_CELLS)));
    Storage* history = state->CreateChildStorage(K("history"));
    // Each step is a child storage named by its index and carries a full 400-character copy of the
    // sources beside its two colours. Step 5 stores the colours 5 and 0, step 6 stores 0 and 1.
    for (int step = 0; step < HISTORY_STEPS; ++step) {
        Storage* record = history->CreateChildStorage(K(std::to_string(step)));
        record->SetInt(K("colorOld"), step % 6);
        record->SetInt(K("colorNew"), (step + 1) % 6);
        record->SetStr(K("sources"), K(Cells('1', '0', BOARD_CELLS)));
    }
}

// Two strings per pack, one character for each of its 100 levels.
void FillProgress(Storage* puzzles) {
    for (int pack = 0; pack < PACK_COUNT; ++pack) {
        Storage* progress = puzzles->CreateChildStorage(K("pack" + std::to_string(pack)));
        progress->SetStr(K("status"), K(Cells('x', 'a', LEVELS_PER_PACK)));
        progress->SetStr(K("solution"), K(Cells('y', 'k', LEVELS_PER_PACK)));
    }
}

// The values go in through the scrambling wrapper, but the plain root beneath it is returned. The
// benchmarks therefore save and load values already scrambled, and the wrapper's work stays
// outside their loops. The saved game sits inside "config", while "puzzles" is its sibling. The
// result is a bare pointer that each caller puts into a Ptr at once.
MemoryStorage* GameSizedTree() {
    MemoryStorage* root = new MemoryStorage();
    Ptr<EncryptedStorage> scrambled = new EncryptedStorage(root, SettingsScrambling::KEY);
    Ptr<Storage> config = scrambled->CreateChildStorage(K("config"));
    FillSettings(config);
    Ptr<Storage> game = config->CreateChildStorage(K("curGame"));
    FillSavedGame(game);
    Ptr<Storage> puzzles = scrambled->CreateChildStorage(K("puzzles"));
    FillProgress(puzzles);
    return root;
}

// A fresh directory for each benchmark run, removed with everything in it at the end, so leftovers
// of a save go too. mkdtemp replaces the six X in place, which is why it gets the string's own
// buffer.
class SettingsFile {
public:
    SettingsFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kiv-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        dir = pattern;
        path = dir + "/settings2.dat";
    }
    ~SettingsFile() { std::filesystem::remove_all(dir); }

    std::string dir;
    std::string path;
};

// The library benchmark may call one benchmark function several times while it settles the
// iteration count; the static local lets the library's set-up run on the first call only.
void Init() {
    static const bool initialised = [] {
        _InitLibrary();
        return true;
    }();
    (void)initialised;
}

void BM_SaveSettings(benchmark::State& state) {
    Init();
    SettingsFile file;
    Ptr<MemoryStorage> tree = GameSizedTree();
    for (auto _ : state) {
        Ptr<TextOutputOnFile> out = TextOutputOnFile::CreateFile(file.path.c_str());
        // Close counts as part of the save, both in its time and in its success.
        if (!tree->Save(out) || !out->Close()) state.SkipWithError("save failed");
        // The reference has to go before DeleteUnused, or the output would still be in use and its
        // destruction would fall outside this iteration.
        out = nullptr;
        Object::DeleteUnused();
    }
    // Every iteration writes the same tree to the same path, so the last file's size holds for all
    // of them.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file.path));
}
BENCHMARK(BM_SaveSettings)->Unit(benchmark::kMicrosecond);

// The kernel's save: temporary file, flush, fsync and rename; the fsync is the disk's time, not ours.
void BM_SaveSettingsAtomic(benchmark::State& state) {
    Init();
    SettingsFile file;
    Ptr<MemoryStorage> tree = GameSizedTree();
    // The tree and the steps match BM_SaveSettings, so the gap between the two figures is the
    // price of the atomic replacement.
    for (auto _ : state) {
        Ptr<AtomicTextOutputOnFile> out = AtomicTextOutputOnFile::CreateFile(file.path.c_str());
        if (!tree->Save(out) || !out->Close()) state.SkipWithError("save failed");
        out = nullptr;
        Object::DeleteUnused();
    }
}
BENCHMARK(BM_SaveSettingsAtomic)->Unit(benchmark::kMicrosecond);

void BM_LoadSettings(benchmark::State& state) {
    Init();
    SettingsFile file;
    {
        // The file is written once, before the timing. Without it there would be nothing to load,
        // hence the abort.
        Ptr<MemoryStorage> tree = GameSizedTree();
        Ptr<TextOutputOnFile> out = TextOutputOnFile::CreateFile(file.path.c_str());
        if (!tree->Save(out) || !out->Close()) std::abort();
    }
    for (auto _ : state) {
        // A new storage each time, so that every load fills an empty tree instead of replacing the
        // entries of the one before.
        Ptr<MemoryStorage> loaded = new MemoryStorage();
        Ptr<TextInputOnFile> in = TextInputOnFile::OpenFile(file.path.c_str());
        if (!loaded->Load(in)) state.SkipWithError("load failed");
        in = nullptr;
        loaded = nullptr;
        Object::DeleteUnused();
    }
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMicrosecond);

// The settings file's own path, without the disk: the tree's lines composed in memory and sealed with
// their integrity record; then the sealed bytes checked against the record and loaded strictly.
void BM_SealSettings(benchmark::State& state) {
    Init();
    Ptr<MemoryStorage> tree = GameSizedTree();
    std::size_t size = 0;
    for (auto _ : state) {
        Ptr<TextOutputOnString> out = new TextOutputOnString();
        tree->Save(out);
        // Kept beyond the loop for the counter, which reports the sealed size.
        size = IntegrityRecord::Seal(out->GetText()).size();
        out = nullptr;
        Object::DeleteUnused();
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SealSettings)->Unit(benchmark::kMicrosecond);

void BM_CheckAndLoadSealedSettings(benchmark::State& state) {
    Init();
    std::string sealed;
    {
        Ptr<MemoryStorage> tree = GameSizedTree();
        Ptr<TextOutputOnString> out = new TextOutputOnString();
        tree->Save(out);
        sealed = IntegrityRecord::Seal(out->GetText());
    }
    for (auto _ : state) {
        // Check sets start to where the settings' text begins in the sealed bytes, so it has to
        // run before the input is made from that offset.
        std::size_t start = 0;
        if (IntegrityRecord::Check(sealed, &start) != IntegrityRecord::Verdict::Whole)
            state.SkipWithError("seal");
        Ptr<MemoryStorage> loaded = new MemoryStorage();
        Ptr<TextInputOnString> in = new TextInputOnString(sealed, start);
        if (!loaded->LoadStrict(in)) state.SkipWithError("load failed");
        in = nullptr;
        loaded = nullptr;
        Object::DeleteUnused();
    }
}
BENCHMARK(BM_CheckAndLoadSealedSettings)->Unit(benchmark::kMicrosecond);

}  // namespace
