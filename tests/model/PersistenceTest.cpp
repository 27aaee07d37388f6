// Progress, the saved game, statistics and settings survive a save into the settings file, a restart of
// the program and a load, through the kernel's settings file and scrambled storage.
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "KIV_CellText.h"
#include "KIV_Device.h"
#include "KIV_GameLayer.h"
#include "KIV_PuzzleSolveInfo.h"
#include "KIV_WinScore.h"
#include "ProgressTestSupport.h"

namespace ModelTest {
namespace {

using Tintwell::Config;
using Tintwell::Package;
using Tintwell::PackageManager;

// Calling Start() twice in a test stands for two runs of the program: the first finds no file, the
// second reads what the first one flushed.
class PersistenceTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // The test name and process id keep test processes running at the same time from sharing a
        // file. The closing slash is needed because file names are appended directly.
        directory = ::testing::TempDir() + "/progress_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                    std::to_string(getpid()) + "/";
        // A leftover file would make the first load find old data, so it goes together with its
        // backup. If there is none, std::remove just returns an error, which is ignored.
        std::remove((directory + Kiv::SettingsFile::FILE_NAME).c_str());
        std::remove((directory + Kiv::SettingsFile::FILE_NAME + Kiv::SettingsFile::BACKUP_SUFFIX).c_str());
    }

    // What the application controller does at start: the registry, then the settings from storage.
    void Start() {
        // Restart clears the shared registry, so Registry() builds a new one before the settings
        // load; the saved game refers to a package of that registry. Package and Config pointers
        // taken before this call must be fetched again.
        Restart(directory);
        Registry();
        Settings()->Load(Kiv::Device::GetStorage());
    }

    std::string directory;
};

TEST_F(PersistenceTest, EverythingSurvivesARestart) {
    Start();
    EXPECT_EQ(device()->loadResult, Kiv::SettingsFile::LoadResult::Missing);
    Package* lula = Registry()->FindPackage(Kiv::Str::Create("LULA"));
    Package* pro = Registry()->FindPackage(Kiv::Str::Create("PRO"));

    // A win, recorded and flushed at the next frame.
    Kiv::Ptr<Tintwell::Puzzle> won = lula->LoadPuzzle(0);
    // A win in exactly the solution's step count earns three stars; the 60.9 seconds come back as
    // 60.
    Kiv::Ptr<Tintwell::WinScore> score =
        Tintwell::WinScore::Record(won, won->GetSolutionCount(), 60.9, false);
    Kiv::Device::HandleFrame();
    EXPECT_EQ(device()->flushes, 1);
    lula->SetPuzzleStarted(2);
    pro->SetPuzzleSolutionUsed(4);
    // Two stars, score 0 and 33 seconds: the zero score leaves the total and best scores equal to
    // those of the win above.
    pro->SetPuzzleSolveInfo(7, 2, new Tintwell::PuzzleSolveInfo(0, 33));

    // A game left in the middle, and changed settings; then the pause saves and flushes.
    Kiv::Ptr<Tintwell::Puzzle> level = lula->LoadPuzzle(5);
    Kiv::Ptr<Tintwell::GameLayer> board = new Tintwell::GameLayer();
    board->Initialize(level, nullptr);
    // Two steps and one undo leave one step taken and one to redo, so the saved state must carry
    // the undone step too.
    board->MakeStep(level->GetSolutionStep(0), false);
    board->MakeStep(level->GetSolutionStep(1), false);
    board->Undo(false);
    board->SetElapsedTime(12.5);
    Kiv::Ptr<Tintwell::GameState> state = board->GetState();
    Config* config = Config::Shared();
    config->SetCurGame(new Tintwell::PuzzleWithState(level, state));
    config->SetSoundVolume(0.4);
    config->SetMusicVolume(0.7);
    config->SetRateGamePos(12);
    // Save fills the storage and the flush writes it to the file, so the flush has to come second.
    config->Save(Kiv::Device::GetStorage());
    Kiv::Device::FlushStorage(true);
    Kiv::Ptr<Kiv::Str> boardText = Tintwell::CellText::FormatCells(state->GetBoard());

    Start();
    EXPECT_EQ(device()->loadResult, Kiv::SettingsFile::LoadResult::Loaded);
    lula = Registry()->FindPackage(Kiv::Str::Create("LULA"));
    pro = Registry()->FindPackage(Kiv::Str::Create("PRO"));
    config = Config::Shared();

    EXPECT_EQ(lula->GetPuzzleStars(0), 3);
    EXPECT_TRUE(lula->IsPuzzleStarted(2));
    EXPECT_TRUE(pro->IsPuzzleSolutionUsed(4));
    EXPECT_EQ(pro->GetPuzzleStars(7), 2);
    Kiv::Ptr<Tintwell::PuzzleSolveInfo> info = lula->GetPuzzleSolveInfo(0);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetScore(), score->GetRecordedScore());
    EXPECT_EQ(info->GetTimeSec(), 60);
    EXPECT_EQ(pro->GetPuzzleSolveInfo(7)->GetTimeSec(), 33);
    EXPECT_EQ(config->GetTotalScores(), score->GetRecordedScore());
    EXPECT_EQ(config->GetBestScores(), score->GetRecordedScore());
    EXPECT_EQ(Registry()->GetCompletedLevelCount(), 2);
    // Three stars from LULA level 0 and two from PRO level 7.
    EXPECT_EQ(PackageManager::GetEarnedStarCount(), 5);
    Kiv::Ptr<Kiv::Integer> started = new Kiv::Integer();
    Kiv::Ptr<Kiv::Integer> shown = new Kiv::Integer();
    Registry()->GetStats(started, nullptr, shown);
    EXPECT_EQ(started->Get(), 1);
    EXPECT_EQ(shown->Get(), 1);

    EXPECT_EQ(config->GetSoundVolume(), 0.4);
    EXPECT_EQ(config->GetMusicVolume(), 0.7);
    EXPECT_EQ(config->GetRateGamePos(), 12);
    Tintwell::PuzzleWithState* game = config->GetCurGame();
    ASSERT_NE(game, nullptr);
    // Compares pointers: the loaded game must use the new registry's own package, not a second
    // copy.
    EXPECT_EQ(game->GetPuzzle()->GetPackage(), lula);
    EXPECT_EQ(game->GetPuzzle()->GetPackNumber(), 5);
    ASSERT_NE(game->GetState(), nullptr);
    EXPECT_EQ(Tintwell::CellText::FormatCells(game->GetState()->GetBoard())->GetString(),
              boardText->GetString());
    EXPECT_EQ(game->GetState()->GetElapsedTime(), 12.5);

    // The resumed board continues where the player left it.
    Kiv::Ptr<Tintwell::GameLayer> resumed = new Tintwell::GameLayer();
    resumed->Initialize(game->GetPuzzle(), game->GetState());
    EXPECT_EQ(resumed->GetSteps(), 1);
    EXPECT_TRUE(resumed->Redo(false));
    // Redo has brought back the second step, so play goes on from solution index 2.
    for (int i = 2; i < level->GetSolutionCount(); i++)
        resumed->MakeStep(level->GetSolutionStep(i), false);
    EXPECT_TRUE(resumed->IsCompleted());
}

TEST_F(PersistenceTest, TheSettingsFileHoldsOnlyPrintableLines) {
    Start();
    for (int i = 0; i < Registry()->GetPackageCount(); i++) {
        Package* package = Registry()->GetPackage(i);
        for (int level = 0; level < package->GetCount(); level += 3)
            package->SetPuzzleStarted(level);
        package->SetPuzzleSolutionUsed(1);
    }
    Config::Shared()->Save(Kiv::Device::GetStorage());
    Kiv::Device::FlushStorage(true);

    std::ifstream file(directory + Kiv::SettingsFile::FILE_NAME, std::ios::binary);
    std::string line;
    int lines = 0;
    while (std::getline(file, line)) {
        ++lines;
        // As unsigned char, bytes from 128 up count as printable instead of negative. Binary mode
        // keeps a carriage return visible, and 13 would fail here.
        for (unsigned char c : line)
            EXPECT_GE(c, 32) << "line " << lines;
    }
    // Without this an empty or unopened file would pass, since the loop would check nothing.
    EXPECT_GT(lines, 40);

    Start();
    EXPECT_EQ(device()->loadResult, Kiv::SettingsFile::LoadResult::Loaded);
    Kiv::Ptr<Kiv::Integer> started = new Kiv::Integer();
    Registry()->GetStats(started, nullptr, nullptr);
    // Marking levels 0, 3, 6 and so on gives 16 per package of 46 to 48 levels, 160 in ten
    // packages. Level 1, with just its solution used, adds nothing.
    EXPECT_EQ(started->Get(), 10 * 16);
}

}  // namespace
}  // namespace ModelTest
