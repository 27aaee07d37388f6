// tintwell-levels: solves flood boards, writes the ten shipped level packs and checks pack files.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "KIV_LevelGenerator.h"
#include "KIV_Object.h"
#include "KIV_PackChecker.h"
#include "KIV_PackIO.h"

using namespace Tintwell;

namespace {

constexpr const char* USAGE =
    "usage: tintwell-levels solve [--dataset-rule] [--quiet] [--seconds S] [--memory-mb M] FILE...\n"
    "       tintwell-levels make-packs DIRECTORY\n"
    "       tintwell-levels check [--seconds S] [--memory-mb M] PACK...\n"
    "FILE is a pack file (*.dat) or a text file of boards, one per line (digits 1 ... c, start top-left).\n";

constexpr std::size_t MEGABYTE = std::size_t{1} << 20;

struct Options {
    FloodRule rule = FloodRule::Game;
    bool quiet = false;
    SolveLimits limits;
    std::vector<std::string> files;
};

// Parses the options after the command; false on an unknown or incomplete option.
bool ParseOptions(int argc, char** argv, Options* options) {
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--dataset-rule") {
            options->rule = FloodRule::Dataset;
        } else if (arg == "--quiet") {
            options->quiet = true;
        } else if (arg == "--seconds" && hasValue) {
            options->limits.seconds = std::atof(argv[++i]);
        } else if (arg == "--memory-mb" && hasValue) {
            options->limits.memoryBytes = static_cast<std::size_t>(std::atoll(argv[++i])) * MEGABYTE;
        } else if (arg.starts_with("--")) {
            return false;
        } else {
            options->files.push_back(arg);
        }
    }
    return !options->files.empty();
}

struct NamedBoard {
    std::string name;
    FloodBoard board;
    char firstSymbol;  // how the input writes colour 0
};

bool IsPackFile(const std::string& path) {
    return path.ends_with(".dat");
}

bool ReadBoards(const std::string& path, std::vector<NamedBoard>* boards) {
    std::string error;
    if (IsPackFile(path)) {
        const auto levels = PackIO::Read(path, &error);
        if (!levels) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
            return false;
        }
        for (std::size_t i = 0; i < levels->size(); ++i) {
            boards->push_back({path + ":" + std::to_string(i), (*levels)[i].board, 'A'});
        }
        return true;
    }
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "%s: cannot open\n", path.c_str());
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty()) continue;
        const auto board = FloodBoard::ParseLine(line, &error);
        if (!board) {
            std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), number, error.c_str());
            return false;
        }
        boards->push_back({path + ":" + std::to_string(number), *board, '1'});
    }
    return true;
}

std::string Spell(const std::vector<int>& steps, char firstSymbol) {
    std::string text;
    for (int step : steps)
        text.push_back(static_cast<char>(firstSymbol + step));
    return text;
}

int Solve(const Options& options) {
    std::vector<NamedBoard> boards;
    for (const std::string& file : options.files) {
        if (!ReadBoards(file, &boards)) return 1;
    }
    long optimalTotal = 0;
    long greedyTotal = 0;
    std::size_t nodes = 0;
    int unproven = 0;
    int unsolvable = 0;
    double totalMs = 0;
    double worstMs = 0;
    std::string worstName;
    for (const NamedBoard& named : boards) {
        const auto start = std::chrono::steady_clock::now();
        const SolveResult result = FloodSolver::Solve(named.board, options.rule, options.limits);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const auto greedy = FloodSolver::Greedy(named.board, options.rule);
        totalMs += ms;
        nodes += result.expanded;
        if (ms > worstMs) worstMs = ms, worstName = named.name;
        const int greedyLength = greedy ? static_cast<int>(greedy->size()) : -1;
        greedyTotal += greedyLength;
        if (!result.solvable) {
            ++unsolvable;
            if (!options.quiet) std::printf("%s unsolvable\n", named.name.c_str());
            continue;
        }
        if (result.optimal) {
            optimalTotal += result.upper;
        } else {
            ++unproven;
        }
        if (options.quiet) continue;
        const std::string steps = result.optimal
                                      ? std::to_string(result.upper)
                                      : std::to_string(result.lower) + ".." +
                                            (result.upper < 0 ? "?" : std::to_string(result.upper));
        std::printf("%s steps %s%s greedy %d time %.2f ms nodes %zu solution %s\n", named.name.c_str(),
                    steps.c_str(), result.optimal ? "" : " (limit hit)", greedyLength, ms, result.expanded,
                    Spell(result.solution, named.firstSymbol).c_str());
    }
    std::printf(
        "solved %zu boards under the %s rule: optimal total %ld, greedy total %ld, %d unproven, %d "
        "unsolvable; "
        "time %.1f ms, worst %.2f ms (%s), %zu nodes expanded\n",
        boards.size(), options.rule == FloodRule::Game ? "game" : "dataset", optimalTotal, greedyTotal,
        unproven, unsolvable, totalMs, worstMs, worstName.c_str(), nodes);
    return unproven == 0 && unsolvable == 0 ? 0 : 2;
}

int MakePacks(const Options& options) {
    const std::filesystem::path directory = options.files.front();
    int written = 0;
    for (const PackPlan& plan : PackPlan::All()) {
        const auto start = std::chrono::steady_clock::now();
        LevelGenerator generator(plan);
        const auto made = generator.Make();
        if (!made) {
            std::fprintf(stderr, "%s: a place of the pack found no fitting board\n", plan.name);
            return 1;
        }
        std::vector<PackLevel> levels;
        int shortest = 1 << 30;
        int longest = 0;
        for (const GeneratedLevel& level : *made) {
            levels.push_back({level.board, level.solution, level.difficulty.Grade()});
            shortest = std::min(shortest, level.difficulty.optimal);
            longest = std::max(longest, level.difficulty.optimal);
        }
        std::string error;
        const std::string path = (directory / plan.fileName).string();
        if (!PackIO::Write(path, levels, &error)) {
            std::fprintf(stderr, "%s: %s\n", plan.fileName, error.c_str());
            return 1;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%s: %zu levels, %d ... %d steps, %.1f s\n", path.c_str(), levels.size(), shortest,
                    longest, seconds);
        Kiv::Object::DeleteUnused();
        ++written;
    }
    std::printf("make-packs: wrote %d packs into %s\n", written, directory.string().c_str());
    return 0;
}

int Check(const Options& options) {
    int faultCount = 0;
    for (const std::string& file : options.files) {
        const std::string name = std::filesystem::path(file).filename().string();
        const PackPlan* plan = PackPlan::Find(name.c_str());
        if (plan == nullptr) {
            std::printf("%s: not a pack of the table\n", file.c_str());
            ++faultCount;
            continue;
        }
        const std::vector<std::string> faults = PackChecker(*plan, options.limits).Check(file);
        for (const std::string& fault : faults)
            std::printf("%s: %s\n", file.c_str(), fault.c_str());
        std::printf("%s: %s\n", file.c_str(), faults.empty() ? "sound" : "FAULTY");
        faultCount += static_cast<int>(faults.size());
        Kiv::Object::DeleteUnused();
    }
    std::printf("check: %zu packs, %d faults\n", options.files.size(), faultCount);
    return faultCount == 0 ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const std::string command = argc > 1 ? argv[1] : "";
    if (!ParseOptions(argc, argv, &options)) {
        std::fputs(USAGE, stderr);
        return 1;
    }
    if (command == "solve") return Solve(options);
    if (command == "make-packs") return MakePacks(options);
    if (command == "check") return Check(options);
    std::fputs(USAGE, stderr);
    return 1;
}
