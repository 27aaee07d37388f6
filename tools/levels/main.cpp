// tintwell-levels: solves flood boards, writes the ten shipped level packs and checks pack files.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "KIV_BatchSolver.h"
#include "KIV_BoardFile.h"
#include "KIV_LevelGenerator.h"
#include "KIV_Object.h"
#include "KIV_PackChecker.h"
#include "KIV_PackIO.h"

using namespace Tintwell;

namespace {

constexpr const char* USAGE =
    "usage: tintwell-levels solve [--dataset-rule] [--quiet] [--seconds S] [--memory-mb M] [--jobs N]\n"
    "                             [--width W] FILE...\n"
    "       tintwell-levels generate --size ROWSxCOLUMNS --colors C --count N [--seed S] DIRECTORY\n"
    "       tintwell-levels make-packs DIRECTORY\n"
    "       tintwell-levels check [--seconds S] [--memory-mb M] PACK...\n"
    "FILE is a pack file (*.dat); a text file of boards, one per line (digits 1 ... 9, start top-left,\n"
    "square or rows of W cells); or one board in the three-line form: \"rows columns colours\", the cells,\n"
    "the known optimum (0 for none).\n";

constexpr std::size_t MEGABYTE = std::size_t{1} << 20;

// One set of options serves all commands, and each command reads the fields it needs. Zero in
// rows, colors or count means the option was not given, which Generate refuses.
struct Options {
    FloodRule rule = FloodRule::Game;
    bool quiet = false;
    SolveLimits limits;
    // hardware_concurrency may answer 0 when the number of threads is unknown, hence the floor of
    // one job.
    int jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    int width = 0;  // cells per row of one-line boards, 0 for square ones
    int rows = 0;
    int columns = 0;
    int colors = 0;
    int count = 0;
    std::uint64_t seed = 1;
    std::vector<std::string> files;
};

// A number in lo ... hi, the whole text; nothing otherwise.
template <typename T>
std::optional<T> NumberIn(std::string_view text, T lo, T hi) {
    T value{};
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be compared to refuse
    // "12x". Empty text and numbers too large for T show up in the error code.
    if (code != std::errc{} || end != text.data() + text.size() || value < lo || value > hi)
        return std::nullopt;
    return value;
}

// "ROWSxCOLUMNS", each side 1 ... the largest.
bool ParseSize(std::string_view text, Options* options) {
    // Splits at the first x: "12x8" is 12 rows of 8 columns, while "12x8x2" leaves "8x2" for the
    // columns and is refused. The options change only when both sides are good.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    const auto rows = NumberIn(text.substr(0, x), 1, FloodBoard::MAX_SIDE);
    const auto columns = NumberIn(text.substr(x + 1), 1, FloodBoard::MAX_SIDE);
    if (!rows || !columns) return false;
    options->rows = *rows;
    options->columns = *columns;
    return true;
}

// The options that take a whole number from 1 to a largest one.
struct WholeOption {
    const char* name;
    // A pointer to the member of Options that receives the value, so a new whole-number option
    // needs just a row in the table below.
    int Options::*field;
    int largest;
};
constexpr int MANY = 1 << 20;
constexpr WholeOption WHOLE_OPTIONS[] = {
    {"--jobs", &Options::jobs, MANY},
    {"--width", &Options::width, FloodBoard::MAX_SIDE},
    {"--colors", &Options::colors, FloodBoard::MAX_COLORS},
    {"--count", &Options::count, MANY},
};

// Takes the value of an option that has one; false for an unknown option or a value out of range.
bool ParseValue(const std::string& arg, std::string_view value, Options* options) {
    if (arg == "--seconds") {
        const auto seconds = NumberIn(value, 0.001, 1e9);
        if (seconds) options->limits.seconds = *seconds;
        return seconds.has_value();
    }
    if (arg == "--memory-mb") {
        const auto megabytes = NumberIn<std::size_t>(value, 1, std::size_t{1} << 30);
        // The upper limit of 2^30 megabytes keeps the product at 2^50 bytes, which fits a 64-bit
        // size_t.
        if (megabytes) options->limits.memoryBytes = *megabytes * MEGABYTE;
        return megabytes.has_value();
    }
    if (arg == "--size") return ParseSize(value, options);
    if (arg == "--seed") {
        // The range is that of the type itself, so zero is a valid seed and from_chars alone turns
        // larger numbers away.
        const auto seed = NumberIn<std::uint64_t>(value, 0, std::numeric_limits<std::uint64_t>::max());
        if (seed) options->seed = *seed;
        return seed.has_value();
    }
    for (const WholeOption& option : WHOLE_OPTIONS) {
        if (arg != option.name) continue;
        const auto number = NumberIn(value, 1, option.largest);
        if (number) options->*option.field = *number;
        return number.has_value();
    }
    return false;
}

// Parses the options after the command; false on an unknown, incomplete or out-of-range option.
bool ParseOptions(int argc, char** argv, Options* options) {
    // Options start after the program name and the command. With no arguments at all the loop does
    // not run and the missing file makes the result false.
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dataset-rule") {
            options->rule = FloodRule::Dataset;
        } else if (arg == "--quiet") {
            options->quiet = true;
        } else if (arg.starts_with("--")) {
            // The test for a following argument must come first, as the increment then consumes
            // it. The value is taken as it stands, even if it begins with dashes.
            if (i + 1 >= argc || !ParseValue(arg, argv[++i], options)) return false;
        } else {
            options->files.push_back(arg);
        }
    }
    // At least one file or directory is required, which is what lets Generate and MakePacks call
    // files.front() without a check.
    return !options->files.empty();
}

bool IsPackFile(const std::string& path) {
    return path.ends_with(".dat");
}

// Appends the boards of one file to the list and prints its own reason on failure, so the caller
// needs just the answer.
bool ReadBoards(const std::string& path, int width, std::vector<ListedBoard>* boards) {
    std::string error;
    if (IsPackFile(path)) {
        const auto levels = PackIO::Read(path, &error);
        if (!levels) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
            return false;
        }
        // Each level is named by path and index, as in "a.dat:0". The known optimum is given as 0,
        // so solve passes no verdict on a pack's levels; comparing them with their stored
        // solutions is the work of check.
        for (std::size_t i = 0; i < levels->size(); ++i)
            boards->push_back(
                {path + ":" + std::to_string(i), (*levels)[i].board, 0, BoardSpelling::Letters});
        return true;
    }
    auto read = BoardFile::Read(path, width, &error);
    if (!read) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    boards->insert(boards->end(), read->begin(), read->end());
    return true;
}

// How a result stands to the known optimum of its board.
enum class Verdict {
    Unknown,    // none is known
    Agrees,     // proven equal
    Open,       // the known optimum lies within the bounds of an unproven board
    Disagrees,  // a bug in the solver or a wrong published figure
};

Verdict Judge(const SolveResult& result, int known) {
    if (known == 0) return Verdict::Unknown;
    // A known optimum means that a solution exists, so a result of unsolvable contradicts it.
    if (!result.solvable) return Verdict::Disagrees;
    if (result.optimal) return result.upper == known ? Verdict::Agrees : Verdict::Disagrees;
    // A negative upper bound means no solution was found yet and leaves the range open above. With
    // a lower bound of 10, a known 14 is within bounds if upper is -1, but disagrees if upper is
    // 12.
    const bool within = known >= result.lower && (result.upper < 0 || known <= result.upper);
    return within ? Verdict::Open : Verdict::Disagrees;
}

std::string VerdictText(Verdict verdict, int known) {
    // Indexed by the value of Verdict, so the words must stay in the order of the enum.
    static constexpr const char* WORDS[] = {"", " agrees", " within bounds", " DISAGREES"};
    if (verdict == Verdict::Unknown) return {};
    return " known " + std::to_string(known) + WORDS[static_cast<int>(verdict)];
}

// A proven board gives one number, "12"; an unproven one gives its bounds, "10..12 (limit hit)",
// or "10..? (limit hit)" without an upper one.
std::string StepsText(const SolveResult& result) {
    if (result.optimal) return std::to_string(result.upper);
    return std::to_string(result.lower) + ".." + (result.upper < 0 ? "?" : std::to_string(result.upper)) +
           " (limit hit)";
}

// The two step totals can cover different boards: optimal adds up proven boards only, greedy adds
// each board on which the greedy strategy finished. They compare directly only when nothing is
// unproven or unsolvable.
struct Totals {
    long optimal = 0;
    long greedy = 0;
    std::size_t nodes = 0;
    int unproven = 0;
    int unsolvable = 0;
    int known = 0;
    int disagreements = 0;
    double milliseconds = 0;
    double worstMilliseconds = 0;
    std::string worstName;
};

// Prints one board's line (unless quiet) and adds it to the totals; a disagreement is told on stderr always.
void Report(const ListedBoard& listed, const BoardOutcome& outcome, bool quiet, Totals* totals) {
    const SolveResult& result = outcome.result;
    totals->milliseconds += outcome.milliseconds;
    totals->nodes += result.expanded;
    // The comma joins both assignments into the one statement that the condition guards. On equal
    // times the earlier reported board stays the worst.
    if (outcome.milliseconds > totals->worstMilliseconds)
        totals->worstMilliseconds = outcome.milliseconds, totals->worstName = listed.name;
    // The printed line shows -1 when there is no greedy solution; the total leaves such a board
    // out.
    const int greedyLength = outcome.greedy ? static_cast<int>(outcome.greedy->size()) : -1;
    if (outcome.greedy) totals->greedy += greedyLength;
    const Verdict verdict = Judge(result, listed.knownOptimum);
    // The comparisons add 0 or 1. An unsolvable board is not also counted as unproven.
    totals->known += verdict != Verdict::Unknown;
    totals->unsolvable += !result.solvable;
    totals->unproven += result.solvable && !result.optimal;
    if (result.optimal) totals->optimal += result.upper;
    if (verdict == Verdict::Disagrees) {
        ++totals->disagreements;
        std::fprintf(
            stderr,
            "%s: the solver's %s disagrees with the known optimum %d: either the solver is at fault or "
            "the published figure is wrong, which this run cannot decide\n",
            listed.name.c_str(), result.solvable ? StepsText(result).c_str() : "unsolvable",
            listed.knownOptimum);
    }
    // Everything above has run by now, so quiet drops just the board's line and keeps the totals
    // and the disagreements.
    if (quiet) return;
    if (!result.solvable) {
        std::printf("%s unsolvable%s\n", listed.name.c_str(),
                    VerdictText(verdict, listed.knownOptimum).c_str());
        return;
    }
    std::printf("%s steps %s greedy %d time %.2f ms nodes %zu%s solution %s\n", listed.name.c_str(),
                StepsText(result).c_str(), greedyLength, outcome.milliseconds, result.expanded,
                VerdictText(verdict, listed.knownOptimum).c_str(),
                BoardFile::Spell(result.solution, listed.spelling).c_str());
}

// Exit status: 1 for unreadable input (nothing is solved then), 3 when a result disagrees with a known
// optimum, 2 when a board is unproven or unsolvable, else 0.
int Solve(const Options& options) {
    std::vector<ListedBoard> boards;
    bool readable = true;
    // ReadBoards stands first in the condition so that it runs for each file even after a failure,
    // and one run names all the unreadable ones.
    for (const std::string& file : options.files)
        readable = ReadBoards(file, options.width, &boards) && readable;
    if (!readable) return 1;
    // These pointers reach into boards, so the list is built once all files are read; adding a
    // board later could move the elements and leave the pointers dangling.
    std::vector<const FloodBoard*> list;
    for (const ListedBoard& listed : boards)
        list.push_back(&listed.board);
    Totals totals;
    const auto start = std::chrono::steady_clock::now();
    // The index handed to the callback is the position in list, which equals that in boards.
    // Report changes totals without a lock, so the callbacks must not overlap. The flush makes
    // each line appear at once when the output is piped.
    BatchSolver::Run(list, options.rule, options.limits, options.jobs,
                     [&](std::size_t i, const BoardOutcome& outcome) {
                         Report(boards[i], outcome, options.quiet, &totals);
                         if (!options.quiet) std::fflush(stdout);
                     });
    // Wall time is measured around the whole batch, while totals.milliseconds sums the boards;
    // with several jobs the sum can be the larger of the two.
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "solved %zu boards under the %s rule: optimal total %ld, greedy total %ld, %d unproven, %d "
        "unsolvable, "
        "%d of %d known optima disagree; time %.1f ms (wall %.1f ms), worst %.2f ms (%s), %zu nodes "
        "expanded\n",
        boards.size(), options.rule == FloodRule::Game ? "game" : "dataset", totals.optimal, totals.greedy,
        totals.unproven, totals.unsolvable, totals.disagreements, totals.known, totals.milliseconds, wall,
        totals.worstMilliseconds, totals.worstName.c_str(), totals.nodes);
    // A disagreement outranks unproven and unsolvable boards, so status 3 is returned even if
    // those occur too.
    if (totals.disagreements > 0) return 3;
    return totals.unproven == 0 && totals.unsolvable == 0 ? 0 : 2;
}

// Writes plain random boards in the three-line form, one file each, for measuring the solver.
int Generate(const Options& options) {
    // Testing rows is enough for the size, as ParseSize sets rows and columns together.
    if (options.rows == 0 || options.colors == 0 || options.count == 0) {
        std::fputs(USAGE, stderr);
        return 1;
    }
    const std::filesystem::path directory = options.files.front();
    std::error_code error;
    // The error code overload keeps a failure from throwing. If the directory is missing
    // afterwards, the first board file fails to open and is reported below.
    std::filesystem::create_directories(directory, error);
    const auto boards =
        LevelGenerator::Plain(options.rows, options.columns, options.colors, options.count, options.seed);
    for (std::size_t i = 0; i < boards.size(); ++i) {
        char name[32];
        // Four digits keep names sorted up to 9999 boards; the largest count, 1048576, takes seven
        // and still fits the buffer.
        std::snprintf(name, sizeof name, "board-%04zu.txt", i + 1);
        const std::filesystem::path path = directory / name;
        std::ofstream out(path);
        out << BoardFile::Format(boards[i], 0);
        // Flushing first brings out write errors that buffering would hide, and a file that never
        // opened fails the same test.
        if (!out.flush()) {
            std::fprintf(stderr, "%s: cannot write\n", path.string().c_str());
            return 1;
        }
    }
    std::printf("generate: wrote %zu boards of %d x %d in %d colours (seed %llu) into %s\n", boards.size(),
                options.rows, options.columns, options.colors, static_cast<unsigned long long>(options.seed),
                directory.string().c_str());
    return 0;
}

// Generates and writes the packs in table order and stops at the first failure; packs written
// before it stay on disk.
int MakePacks(const Options& options) {
    const std::filesystem::path directory = options.files.front();
    int written = 0;
    for (const PackPlan& plan : PackPlan::All()) {
        const auto start = std::chrono::steady_clock::now();
        // A new generator per pack starts from that pack's own seed, so a change to one plan
        // leaves the others' levels alone. Repeats are therefore ruled out within a pack but not
        // between packs.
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
            // The grade is stored as a plain number; check later measures it again from the board
            // and compares.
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
        // Called once PackIO::Write has returned and its local pointers to this pack's puzzles are
        // gone.
        Kiv::Object::DeleteUnused();
        ++written;
    }
    std::printf("make-packs: wrote %d packs into %s\n", written, directory.string().c_str());
    return 0;
}

int Check(const Options& options) {
    int faultCount = 0;
    for (const std::string& file : options.files) {
        // The plan is found by the bare file name, so a pack may lie in any directory but must
        // keep its name from the table.
        const std::string name = std::filesystem::path(file).filename().string();
        const PackPlan* plan = PackPlan::Find(name.c_str());
        if (plan == nullptr) {
            std::printf("%s: not a pack of the table\n", file.c_str());
            // An unknown name counts as one fault and the remaining files are still checked.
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
    // Options are parsed before the command is looked at, so a command without a file or directory
    // ends here, and an unknown command with one reaches the usage text at the end.
    if (!ParseOptions(argc, argv, &options)) {
        std::fputs(USAGE, stderr);
        return 1;
    }
    if (command == "solve") return Solve(options);
    if (command == "generate") return Generate(options);
    if (command == "make-packs") return MakePacks(options);
    if (command == "check") return Check(options);
    std::fputs(USAGE, stderr);
    return 1;
}
