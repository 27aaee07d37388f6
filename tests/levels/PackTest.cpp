// The committed level packs: they pass the checker (load, replay on GameLayer, optimal, sound, graded) and
// the generator writes them again byte for byte.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>

#include "KIV_Difficulty.h"
#include "KIV_LevelGenerator.h"
#include "KIV_Object.h"
#include "KIV_PackChecker.h"
#include "KIV_PackIO.h"
#include "KIV_PackPlan.h"

using namespace Tintwell;

namespace Tintwell {

// Failure messages name the pack rather than dumping its bytes.
void PrintTo(const PackPlan& plan, std::ostream* out) {
    *out << plan.name;
}

}  // namespace Tintwell

namespace {

std::string AssetPath(const PackPlan& plan) {
    return (std::filesystem::path(KIV_SOURCE_DIR) / "assets" / plan.fileName).string();
}

// Reads in binary mode, so line-ending bytes arrive unchanged. A file that cannot be opened gives
// an empty vector rather than an error, and then differs from a pack that has content.
std::vector<char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test runs once per plan, which GetParam returns by reference. Objects of the Kiv library
// made while reading or checking a pack are collected after each test.
class CommittedPack : public testing::TestWithParam<PackPlan> {
protected:
    void TearDown() override { Kiv::Object::DeleteUnused(); }
};

TEST_P(CommittedPack, PassesTheChecker) {
    const PackPlan& plan = GetParam();
    // The checker returns a list of fault messages, and an empty list is a pass. On failure the
    // whole list is printed, so one run shows each fault it found.
    const std::vector<std::string> faults = PackChecker(plan, SolveLimits{}).Check(AssetPath(plan));
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

// Regenerates the pack from its plan alone, writes it to a temporary file and compares the bytes.
// This holds only while generation is deterministic, so a change to the generator's choices or to
// the file format means the committed packs must be written again.
TEST_P(CommittedPack, IsWhatTheGeneratorWrites) {
    const PackPlan& plan = GetParam();
    const auto made = LevelGenerator(plan).Make();
    ASSERT_TRUE(made.has_value());
    std::vector<PackLevel> levels;
    for (const GeneratedLevel& level : *made)
        levels.push_back({level.board, level.solution, level.difficulty.Grade()});
    // The process id keeps test processes that run in parallel from writing to the same file.
    const std::string path = testing::TempDir() + "/" + std::to_string(getpid()) + "_" + plan.fileName;
    std::string error;
    ASSERT_TRUE(PackIO::Write(path, levels, &error)) << error;
    EXPECT_EQ(Bytes(path), Bytes(AssetPath(plan)));
    std::filesystem::remove(path);
}

// The plan's name becomes the test's suffix. GoogleTest needs these names to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(TenPacks, CommittedPack, testing::ValuesIn(PackPlan::All()),
                         [](const testing::TestParamInfo<PackPlan>& info) {
                             return std::string(info.param.name);
                         });

// Each case spoils one level of a sound pack; the checker must name the fault.
TEST(PackChecker, NamesEveryKindOfFault) {
    const PackPlan& plan = PackPlan::All()[0];
    std::string error;
    const auto sound = PackIO::Read(AssetPath(plan), &error);
    const auto larger = PackIO::Read(AssetPath(PackPlan::All()[1]), &error);
    ASSERT_TRUE(sound.has_value() && larger.has_value()) << error;
    const PackLevel& tutorial = sound->front();
    ASSERT_EQ(tutorial.board.At(1, 0), 1);  // the first band: colour 2 borders the source nowhere
    std::size_t wasteful = 0;               // a level where the greedy strategy needs more steps
    // Finds the first level where the greedy solution is not as short as the stored one. The index
    // is raised inside the assertion, so running out of levels ends the test instead of reading
    // past the end.
    while (FloodSolver::Greedy((*sound)[wasteful].board, FloodRule::Game)->size() ==
           (*sound)[wasteful].solution.size()) {
        ASSERT_LT(++wasteful, sound->size());
    }
    const PackLevel& corner = (*sound)[12];  // its bottom-right corner is cut off below
    // Keeps the source away from the corner and from the two cells that become holes. For a width
    // of 6 the limit is 9: the corner (5, 5) sums to 10 and its neighbours (4, 5) and (5, 4) to 9,
    // so all three are ruled out.
    ASSERT_LT(corner.board.sourceX + corner.board.sourceY, 2 * corner.board.width - 3);
    const struct {
        const char* fault;
        std::function<void(std::vector<PackLevel>&)> spoil;
    } cases[] = {
        {"levels instead of", [](auto& levels) { levels.pop_back(); }},
        {"repeats an earlier level", [](auto& levels) { levels[7] = levels[6]; }},
        {"grade outside the pack's range", [](auto& levels) { levels[5].difficulty = Difficulty::HARD; }},
        {"stored grade differs", [](auto& levels) { levels[5].difficulty = Difficulty::MEDIUM; }},
        {"step 1 absorbs nothing",
         [](auto& levels) { levels[0].solution.insert(levels[0].solution.begin(), 2); }},
        {"won before step", [](auto& levels) { levels[4].solution.push_back(levels[4].solution.back()); }},
        {"not won after the last step", [](auto& levels) { levels[8].solution.pop_back(); }},
        {"optimum",
         [&](auto& levels) {
             // The greedy solution still wins the level but takes more steps than the stored one,
             // so the length is what is wrong here.
             levels[wasteful].solution = *FloodSolver::Greedy(levels[wasteful].board, FloodRule::Game);
         }},
        {"oil that the source cannot reach",
         [](auto& levels) {
             FloodBoard& board = levels[12].board;
             // Holes to the left of and above the bottom-right cell close both ways into it.
             board.Set(board.width - 2, board.height - 1, FloodBoard::CELL_HOLE);
             board.Set(board.width - 1, board.height - 2, FloodBoard::CELL_HOLE);
         }},
        {"not the tutorial board", [](auto& levels) { std::swap(levels[0], levels[1]); }},
        {"outside the pack's sizes", [&](auto& levels) { levels[10] = (*larger)[10]; }},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so one case's damage does not carry over to the
        // next.
        std::vector<PackLevel> levels = *sound;
        c.spoil(levels);
        const std::string path =
            testing::TempDir() + "/spoilt_" + std::to_string(getpid()) + "_" + plan.fileName;
        ASSERT_TRUE(PackIO::Write(path, levels, &error)) << error;
        // The faults are joined into one string and searched for a fragment. A spoilt level may
        // raise further faults beside the expected one without failing the case.
        const std::string faults = testing::PrintToString(PackChecker(plan, SolveLimits{}).Check(path));
        EXPECT_NE(faults.find(c.fault), std::string::npos) << c.fault << " not in " << faults;
        std::filesystem::remove(path);
        Kiv::Object::DeleteUnused();
    }
}

}  // namespace
