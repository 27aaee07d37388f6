// Level packs and their registry: the fixed table, level counts and levels read from the pack files, the
// stored progress strings and solve information, and the totals over all packs.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "KIV_Device.h"
#include "KIV_Integer.h"
#include "KIV_PackFile.h"
#include "KIV_PuzzleSolveInfo.h"
#include "PackTestSupport.h"
#include "ProgressTestSupport.h"

namespace ModelTest {
namespace {

using Tintwell::Package;
using Tintwell::PackageManager;
using Tintwell::PuzzleSolveInfo;

Kiv::Str* S(const char* text) {
    return Kiv::Str::Create(text);
}

// Fixture for packs and stored progress. Its helpers go straight to the device's storage, so the
// tests can check what a pack saved and plant strings that a pack itself wouldn't write.
class PackageTest : public ProgressTest {
protected:
    // The pack's node in the device's storage (null when it was never written).
    Kiv::Storage* PackNode(Package* package) {
        Kiv::Storage* puzzles = Stored()->GetChildStorage(Package::CFG_PUZZLES);
        // Progress is filed under the resource name of the pack, not under its name or display
        // name.
        return puzzles ? puzzles->GetChildStorage(package->GetResourceName()) : nullptr;
    }
    std::string StoredText(Package* package, Kiv::Str* key) {
        Kiv::Ptr<Kiv::Storage> node = PackNode(package);
        return node ? node->GetStr(key, Kiv::Str::Empty)->GetString() : std::string("<none>");
    }
    void StoreText(Package* package, Kiv::Str* key, const std::string& text) {
        // Creates the nodes on the way down, so progress can be planted for a pack that hasn't
        // saved yet.
        Kiv::Ptr<Kiv::Storage> puzzles = Stored()->CreateChildStorage(Package::CFG_PUZZLES);
        Kiv::Ptr<Kiv::Storage> node = puzzles->CreateChildStorage(package->GetResourceName());
        node->SetStr(key, Kiv::Str::Create(text));
    }
    // The same pack made again from the stored progress.
    Package* Reread(const std::string& name) {
        // Just the resource name matters for finding the progress, so the other arguments are
        // fixed. The file must already be on the device, because the constructor reads the level
        // count from it.
        return new Package(S("TEST"), Kiv::LocalStr::Create("Test"), S("bk_game1"), S(name.c_str()), false, 0,
                           0, 5, 5);
    }
};

// The order of the table is part of the contract, because other tests reach packs by index: 0 is
// LULA, 7 is PRO and 9 is ATLANTIDA.
TEST_F(PackageTest, RegistryHoldsTheTenPacksInTableOrder) {
    struct Row {
        const char* name;
        const char* displayName;
        const char* music;
        const char* resource;
        int difficultyMin, difficultyMax, sizeMin, sizeMax;
    };
    const Row rows[] = {
        {"LULA", "Lula", "bk_game1", "pck_lula.dat", 0, 0, 6, 6},
        {"PEMBINA", "Pembina", "bk_game4", "pck_pembina.dat", 0, 0, 7, 7},
        {"HIBERNIA", "Hibernia", "bk_game2", "pck_hibernia.dat", 1, 1, 8, 8},
        {"HASSI", "Hassi", "bk_game1", "pck_hassi.dat", 1, 1, 9, 9},
        {"CANTARELL", "Cantarell", "bk_game4", "pck_cantarell.dat", 1, 1, 10, 10},
        {"GHAWAR", "Ghawar", "bk_game2", "pck_ghawar.dat", 2, 2, 10, 10},
        {"KASHAGAN", "Kashagan", "bk_game1", "pck_kashagan.dat", 0, 2, 8, 10},
        {"PRO", "Pro", "bk_game2", "pck_pro.dat", 0, 2, 8, 10},
        {"TENGIZ", "Tengiz", "bk_game4", "pck_tengiz.dat", 2, 2, 11, 11},
        {"ATLANTIDA", "Atlantis", "bk_game3", "pck_atlantida.dat", 2, 2, 12, 12},
    };
    PackageManager* registry = Registry();
    ASSERT_EQ(registry->GetPackageCount(), 10);
    int levels = 0;
    for (int i = 0; i < 10; i++) {
        Package* package = registry->GetPackage(i);
        EXPECT_EQ(package->GetName()->GetString(), rows[i].name);
        EXPECT_EQ(package->GetDisplayName()->GetString(), rows[i].displayName);
        EXPECT_EQ(package->GetBkMusic()->GetString(), rows[i].music);
        EXPECT_EQ(package->GetResourceName()->GetString(), rows[i].resource);
        EXPECT_FALSE(package->IsSequential());
        EXPECT_EQ(package->GetDifficultyMin(), rows[i].difficultyMin);
        EXPECT_EQ(package->GetDifficultyMax(), rows[i].difficultyMax);
        EXPECT_EQ(package->GetSizeMin(), rows[i].sizeMin);
        EXPECT_EQ(package->GetSizeMax(), rows[i].sizeMax);
        Kiv::Ptr<Kiv::BitStreamReader> file =
            Kiv::Device::CreateResourceBitReader(package->GetResourceName());
        // The expected count is read from the pack file itself, so the test goes on working when
        // levels are added to a pack.
        EXPECT_EQ(package->GetCount(), Tintwell::PackFile::ReadCount(file));
        levels += package->GetCount();
    }
    EXPECT_EQ(registry->GetTotalLevelCount(), levels);
    // Each level can earn three stars.
    EXPECT_EQ(registry->GetTotalStarCount(), 3 * levels);
}

TEST_F(PackageTest, FindPackageMatchesTheNameExactly) {
    PackageManager* registry = Registry();
    EXPECT_EQ(registry->FindPackage(S("ATLANTIDA")), registry->GetPackage(9));
    EXPECT_EQ(registry->FindPackage(S(PackageManager::SIMPLEST_PACKAGE)), registry->GetPackage(0));
    // This is the display name of pack 0. The search goes by the internal name "LULA" and is
    // case-sensitive, so neither this nor the lower-case form is found.
    EXPECT_EQ(registry->FindPackage(S("Lula")), nullptr);
    EXPECT_EQ(registry->FindPackage(S("lula")), nullptr);
    // This constant names no pack in the table, so code that looks it up has to handle null.
    EXPECT_EQ(registry->FindPackage(S(PackageManager::FREE_PACKAGE)), nullptr);
    EXPECT_EQ(registry->FindPackage(Kiv::Str::Empty), nullptr);
}

// Registry supplies the first manager, and making another must end the program. The attempt runs
// in a child process, so the manager of the test process isn't affected.
TEST_F(PackageTest, ASecondRegistryIsAProgrammingError) {
    Registry();
    EXPECT_DEATH(new PackageManager(), "Runtime error KIV_PackageManager.cpp");
}

TEST_F(PackageTest, LoadPuzzleReadsLevelIThroughTheOffsetTableEveryTime) {
    Kiv::Ptr<Package> package = MakePackage("three.dat", {SmallLevel(1), SmallLevel(2), SmallLevel(3)});
    ASSERT_EQ(package->GetCount(), 3);
    Kiv::Ptr<Tintwell::Puzzle> level = package->LoadPuzzle(2);
    // SmallLevel(n) gives a level with n solution steps, so the number of steps shows which record
    // was read: index 2 holds SmallLevel(3).
    EXPECT_EQ(level->GetSolutionCount(), 3);
    EXPECT_EQ(level->GetPackage(), package);
    EXPECT_EQ(level->GetPackNumber(), 2);

    // Nothing is cached: a changed file gives the changed level, as a new object.
    device()->AddPack("three.dat", {SmallLevel(4), SmallLevel(5), SmallLevel(6)});
    Kiv::Ptr<Tintwell::Puzzle> again = package->LoadPuzzle(2);
    // The first level is still held here, so its address can't have been reused and different
    // pointers do mean different objects.
    EXPECT_NE(again, level);
    EXPECT_EQ(again->GetSolutionCount(), 6);
    // With three levels the valid indexes are 0 to 2. Both neighbours of that range end the
    // program.
    EXPECT_DEATH(package->LoadPuzzle(3), "Runtime error KIV_Package.cpp");
    EXPECT_DEATH(package->LoadPuzzle(-1), "Runtime error KIV_Package.cpp");
}

TEST_F(PackageTest, AMissingOrEmptyPackFileIsAProgrammingError) {
    EXPECT_DEATH(Reread("missing.dat"), "Runtime error");
    // Three zero bytes are a complete 24 bit count of 0. ReadCount refuses it, and a pack without
    // levels can't be made.
    device()->packs["empty.dat"] = {0, 0, 0};
    EXPECT_DEATH(Reread("empty.dat"), "Runtime error KIV_Package.cpp");
}

TEST_F(PackageTest, ProgressStringsUseMarkersAndPrintableFiller) {
    // SmallLevel is called once here and the six entries share one level object. That is enough,
    // since this test is about the progress and not the boards.
    Kiv::Ptr<Package> package = MakePackage("six.dat", std::vector<Tintwell::Puzzle*>(6, SmallLevel()));
    package->SetPuzzleStarted(1);
    package->SetPuzzleSolveInfo(2, 3, new PuzzleSolveInfo(10, 20));
    package->SetPuzzleSolveInfo(3, 2, new PuzzleSolveInfo(0, 20));
    package->SetPuzzleSolveInfo(4, 1, new PuzzleSolveInfo(0, 20));
    package->SetPuzzleSolutionUsed(4);

    std::string status = StoredText(package, Package::CFG_PUZZLESSTATUS);
    std::string solution = StoredText(package, Package::CFG_PUZZLESSOLUTION);
    // One character per level in both strings, whatever the progress is.
    ASSERT_EQ(status.size(), 6u);
    ASSERT_EQ(solution.size(), 6u);
    // Levels 1 to 4 are started, three stars, two stars and one star, which is the order of the
    // characters in STATUS_MARKERS. Levels 0 and 5 have no progress and hold filler.
    EXPECT_EQ(status.substr(1, 4), std::string(Package::STATUS_MARKERS, 4));
    EXPECT_EQ(solution[4], Package::SOLUTION_MARKER);
    // Filler is written again by each save, so the ranges are checked on fifty stored strings and
    // not on one.
    for (int save = 0; save < 50; save++) {
        package->SavePuzzlesStatus();
        status = StoredText(package, Package::CFG_PUZZLESSTATUS);
        solution = StoredText(package, Package::CFG_PUZZLESSOLUTION);
        for (int i : {0, 5}) {
            EXPECT_GE(status[i], Package::STATUS_FILLER_FIRST);
            EXPECT_LT(status[i], Package::STATUS_FILLER_FIRST + Package::FILLER_RUN);
        }
        // Level 4 is the one whose solution was used, so the other five places must hold filler
        // from the solution run.
        for (int i : {0, 1, 2, 3, 5}) {
            EXPECT_GE(solution[i], Package::SOLUTION_FILLER_FIRST);
            EXPECT_LT(solution[i], Package::SOLUTION_FILLER_FIRST + Package::FILLER_RUN);
        }
    }
    // Both runs lie in printable ASCII and hold no marker.
    std::set<char> markers(Package::STATUS_MARKERS, Package::STATUS_MARKERS + 4);
    // If a marker were inside the filler run, a level without progress could be read back as
    // started or solved. The end of the run is exclusive, and 33 to 126 leaves out the blank.
    for (int c = Package::STATUS_FILLER_FIRST; c < Package::STATUS_FILLER_FIRST + Package::FILLER_RUN; c++)
        EXPECT_TRUE(c >= 33 && c <= 126 && !markers.count(static_cast<char>(c))) << c;
    for (int c = Package::SOLUTION_FILLER_FIRST; c < Package::SOLUTION_FILLER_FIRST + Package::FILLER_RUN;
         c++)
        EXPECT_TRUE(c >= 33 && c <= 126 && c != Package::SOLUTION_MARKER) << c;
}

TEST_F(PackageTest, ProgressIsReadBackWhenThePackIsMade) {
    Kiv::Ptr<Package> package = MakePackage("six.dat", std::vector<Tintwell::Puzzle*>(6, SmallLevel()));
    package->SetPuzzleStarted(0);
    package->SetPuzzleSolveInfo(1, 3, new PuzzleSolveInfo(10, 20));
    package->SetPuzzleSolveInfo(2, 1, new PuzzleSolveInfo(0, 20));
    package->SetPuzzleSolutionUsed(2);
    package->SetPuzzleSolutionUsed(5);

    // A second pack object knows nothing of the first, so whatever it reports must have come from
    // the storage.
    Kiv::Ptr<Package> again = Reread("six.dat");
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(again->GetPuzzleStatus(i), package->GetPuzzleStatus(i)) << i;
        EXPECT_EQ(again->IsPuzzleSolutionUsed(i), package->IsPuzzleSolutionUsed(i)) << i;
    }
    EXPECT_TRUE(again->IsPuzzleStarted(0));
    EXPECT_EQ(again->GetPuzzleStars(1), 3);
    EXPECT_EQ(again->GetPuzzleStars(2), 1);
    // Levels 2 and 5. Level 5 has no status at all, which shows that using a solution is kept
    // apart from being started or solved.
    EXPECT_EQ(again->GetSolutionUsedCount(), 2);
}

TEST_F(PackageTest, ShortLongAndForeignProgressStrings) {
    device()->AddPack("six.dat", std::vector<Tintwell::Puzzle*>(6, SmallLevel()));
    {
        // This pack exists to supply the resource name for StoreText. It read its progress before
        // the strings were planted, so the test makes another one below.
        Kiv::Ptr<Package> probe = Reread("six.dat");
        std::string markers(Package::STATUS_MARKERS, 4);
        // Short: the rest has no status. Foreign characters (a digit, a blank) read as no status.
        StoreText(probe, Package::CFG_PUZZLESSTATUS, markers.substr(3, 1) + "0 " + markers.substr(1, 1));
        // Nine markers for six levels. The three extra ones must be ignored and must not be read
        // as levels.
        StoreText(probe, Package::CFG_PUZZLESSOLUTION, std::string(9, Package::SOLUTION_MARKER));
    }
    Kiv::Ptr<Package> package = Reread("six.dat");
    // The zeros stand for no status: two for the foreign characters and two for the places past
    // the end of the string.
    const int expected[] = {Package::STATUS_ONE_STAR, 0, 0, Package::STATUS_THREE_STARS, 0, 0};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(package->GetPuzzleStatus(i), expected[i]) << i;
        EXPECT_TRUE(package->IsPuzzleSolutionUsed(i)) << i;
    }
    // The next save writes one character per level.
    package->SavePuzzlesStatus();
    // The nine planted characters have shrunk to six, so saving also repairs the length.
    EXPECT_EQ(StoredText(package, Package::CFG_PUZZLESSOLUTION), std::string(6, Package::SOLUTION_MARKER));
}

// Marking a solved level as started must not take its stars away. The started and solved counts
// don't overlap: level 0 counts as solved and level 1 as started.
TEST_F(PackageTest, StartedDoesNotOverrideStars) {
    Kiv::Ptr<Package> package = MakePackage("two.dat", {SmallLevel(), SmallLevel()});
    package->SetPuzzleSolveInfo(0, 2, new PuzzleSolveInfo(0, 5));
    package->SetPuzzleStarted(0);
    package->SetPuzzleStarted(1);
    EXPECT_EQ(package->GetPuzzleStars(0), 2);
    EXPECT_FALSE(package->IsPuzzleStarted(0));
    EXPECT_TRUE(package->IsPuzzleStarted(1));
    EXPECT_EQ(package->GetStartedCount(), 1);
    EXPECT_EQ(package->GetSolvedCount(), 1);
    // A solved level has 1 to 3 stars, so 0 and 4 are refused as programming errors.
    EXPECT_DEATH(package->SetPuzzleSolveInfo(1, 0, new PuzzleSolveInfo(0, 0)),
                 "Runtime error KIV_Package.cpp");
    EXPECT_DEATH(package->SetPuzzleSolveInfo(1, 4, new PuzzleSolveInfo(0, 0)),
                 "Runtime error KIV_Package.cpp");
}

// Solving a level again adds score and time to what is stored, but the stars are replaced by the
// latest result, even by a lower one.
TEST_F(PackageTest, SolveInformationAccumulatesAndSaturates) {
    Kiv::Ptr<Package> package = MakePackage("two.dat", {SmallLevel(), SmallLevel()});
    EXPECT_EQ(package->GetPuzzleSolveInfo(0), nullptr);
    package->SetPuzzleSolveInfo(0, 2, new PuzzleSolveInfo(0, 61));
    package->SetPuzzleSolveInfo(0, 1, new PuzzleSolveInfo(5, 30));
    Kiv::Ptr<PuzzleSolveInfo> info = package->GetPuzzleSolveInfo(0);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetScore(), 5);
    // 61 + 30 = 91 seconds and 0 + 5 points, while the stars go from 2 down to 1.
    EXPECT_EQ(info->GetTimeSec(), 91);
    EXPECT_EQ(package->GetPuzzleStars(0), 1);

    package->SetPuzzleSolveInfo(0, 3, new PuzzleSolveInfo(INT_MAX - 1, INT_MAX));
    info = package->GetPuzzleSolveInfo(0);
    // 5 + (INT_MAX - 1) is past the int range, as is 91 + INT_MAX. Both sums stop at INT_MAX,
    // where a wrapped sum would be negative and would no longer load.
    EXPECT_EQ(info->GetScore(), INT_MAX);
    EXPECT_EQ(info->GetTimeSec(), INT_MAX);
    EXPECT_EQ(package->GetPuzzleSolveInfo(1), nullptr);
}

TEST_F(PackageTest, SolveInformationThatDoesNotLoadIsNone) {
    Kiv::Ptr<Package> package = MakePackage("two.dat", {SmallLevel(), SmallLevel()});
    package->SetPuzzleSolveInfo(1, 3, new PuzzleSolveInfo(10, 20));
    // Each level has its own node below the pack's, named by the level index in decimal.
    Kiv::Ptr<Kiv::Storage> level = PackNode(package)->GetChildStorage(S("1"));
    level->SetInt(PuzzleSolveInfo::CFG_TIMESEC, -1);
    // The same pack object notices the edit, so solve information is read from the storage at each
    // request and not kept in memory.
    EXPECT_EQ(package->GetPuzzleSolveInfo(1), nullptr);
    level->Remove(PuzzleSolveInfo::CFG_TIMESEC);
    EXPECT_EQ(package->GetPuzzleSolveInfo(1), nullptr);
    // The time is made valid again, and 0 is allowed, so that the next check fails because of the
    // score alone.
    level->SetInt(PuzzleSolveInfo::CFG_TIMESEC, 0);
    level->SetInt(PuzzleSolveInfo::CFG_SCORE, -5);
    EXPECT_EQ(package->GetPuzzleSolveInfo(1), nullptr);
}

// Two packs get progress so that a total taken from one of them would be wrong. Lula has levels
// with 3 and 2 stars, Pro with 3 and 1.
TEST_F(PackageTest, TotalsOverAllPacks) {
    PackageManager* registry = Registry();
    Package* lula = registry->GetPackage(0);
    Package* pro = registry->GetPackage(7);
    lula->SetPuzzleSolveInfo(0, 3, new PuzzleSolveInfo(100, 10));
    lula->SetPuzzleSolveInfo(1, 2, new PuzzleSolveInfo(0, 10));
    pro->SetPuzzleSolveInfo(4, 3, new PuzzleSolveInfo(100, 10));
    pro->SetPuzzleSolveInfo(5, 1, new PuzzleSolveInfo(0, 10));
    pro->SetPuzzleStarted(6);
    lula->SetPuzzleStarted(9);
    // The solution was used on a level that is also solved, so it adds to the shown count without
    // changing the solved one.
    lula->SetPuzzleSolutionUsed(1);

    EXPECT_EQ(registry->GetCompletedLevelCount(), 4);
    // 3 + 2 + 3 + 1 = 9 stars over the four solved levels.
    EXPECT_EQ(PackageManager::GetEarnedStarCount(), 9);
    // The counters start at -1, a value no total can have, so a result that wasn't filled in would
    // be noticed.
    Kiv::Ptr<Kiv::Integer> one = new Kiv::Integer(-1);
    Kiv::Ptr<Kiv::Integer> three = new Kiv::Integer(-1);
    // A null argument means that the caller doesn't want this figure. The others must still be
    // filled in.
    registry->GetStarStats(one, nullptr, three);
    EXPECT_EQ(one->Get(), 1);
    EXPECT_EQ(three->Get(), 2);
    Kiv::Ptr<Kiv::Integer> started = new Kiv::Integer(-1);
    Kiv::Ptr<Kiv::Integer> shown = new Kiv::Integer(-1);
    registry->GetStats(started, nullptr, shown);
    // Level 6 of Pro and level 9 of Lula. The four solved levels aren't counted as started.
    EXPECT_EQ(started->Get(), 2);
    EXPECT_EQ(shown->Get(), 1);
    Kiv::Ptr<Kiv::Integer> solved = new Kiv::Integer(-1);
    registry->GetStats(nullptr, solved, nullptr);
    EXPECT_EQ(solved->Get(), 4);
    EXPECT_EQ(lula->GetEarnedStarCount(), 5);
    EXPECT_EQ(lula->GetTotalStarCount(), 3 * lula->GetCount());
}

}  // namespace
}  // namespace ModelTest
