// The settings object: reset values, every field through save and load, the saved game's presence rules,
// volume clamping, and the save-and-flush request.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "KIV_Device.h"
#include "KIV_GameLayer.h"
#include "ProgressTestSupport.h"

namespace ModelTest {
namespace {

using Tintwell::Config;
using Tintwell::GameState;
using Tintwell::PuzzleWithState;

class ConfigTest : public ProgressTest {
protected:
    // Null until a save has written the node, so a test that edits stored values must save before
    // it asks for it.
    Kiv::Storage* ConfigNode() { return Stored()->GetChildStorage(Config::CFG_CONFIG); }

    // A level of the first pack with the position after its first n solution steps.
    PuzzleWithState* Game(int steps) {
        Kiv::Ptr<Tintwell::Puzzle> level = Registry()->GetPackage(0)->LoadPuzzle(3);
        if (steps < 0) return new PuzzleWithState(level, nullptr);
        // The board has no window here and serves only to play the steps by the game's rules;
        // playing the whole solution leaves a won position.
        Kiv::Ptr<Tintwell::GameLayer> board = new Tintwell::GameLayer();
        board->Initialize(level, nullptr);
        for (int i = 0; i < steps; i++)
            board->MakeStep(level->GetSolutionStep(i), false);
        return new PuzzleWithState(level, board->GetState());
    }
};

TEST_F(ConfigTest, ResetGivesTheResetValuesAndTheTimeOfTheReset) {
    // Set before Settings(), because the two message times are taken from the clock at the reset.
    device()->now = 1'800'000'123;
    Config* config = Settings();
    EXPECT_EQ(Config::Shared(), config);
    EXPECT_EQ(config->GetCurGame(), nullptr);
    EXPECT_EQ(config->GetSoundVolume(), 1.0);
    EXPECT_EQ(config->GetMusicVolume(), 1.0);
    EXPECT_EQ(config->GetRateGameControl(), -1);
    EXPECT_FALSE(config->GetRateGameUpdate());
    EXPECT_EQ(config->GetRateGamePos(), 0);
    EXPECT_EQ(config->GetLastRateMsg(), 1'800'000'123);
    EXPECT_EQ(config->GetLastNewsRemindMsg(), 1'800'000'123);
    EXPECT_EQ(config->GetTotalScores(), 0);
    EXPECT_EQ(config->GetBestScores(), 0);
    EXPECT_EQ(config->GetReportPackage()->GetLength(), 0);
    EXPECT_FALSE(config->GetColorSymbols());
    // A second Config while one is shared is fatal. The statement runs in a child process, so this
    // test goes on afterwards.
    EXPECT_DEATH(new Config(), "Runtime error KIV_Config.cpp");
}

TEST_F(ConfigTest, EveryFieldSurvivesSaveAndLoad) {
    Config* config = Settings();
    // Every value set here differs from its reset value, so a field that is not stored or not read
    // shows up after the Reset below. 5'000'000'000 does not fit in 32 bits, and 0.3 has to come
    // back as exactly the same double.
    config->SetCurGame(Game(2));
    config->SetSoundVolume(0.3);
    config->SetMusicVolume(0.0);
    config->SetRateGameControl(17);
    config->SetRateGameUpdate(true);
    config->SetRateGamePos(Config::RATEGAME_POS_RATED);
    config->SetLastRateMsg(5'000'000'000LL);
    config->SetLastNewsRemindMsg(1'600'000'000);
    config->SetTotalScores(12345);
    config->SetBestScores(400);
    config->SetReportPackage(Kiv::Str::Create("PRO"));
    config->SetColorSymbols(true);
    config->Save(Kiv::Device::GetStorage());

    device()->now = 1;
    config->Reset();
    config->Load(Kiv::Device::GetStorage());
    ASSERT_NE(config->GetCurGame(), nullptr);
    EXPECT_EQ(config->GetCurGame()->GetPuzzle()->GetPackNumber(), 3);
    ASSERT_NE(config->GetCurGame()->GetState(), nullptr);
    EXPECT_EQ(config->GetCurGame()->GetState()->GetRedoPos(), 2);
    EXPECT_EQ(config->GetSoundVolume(), 0.3);
    EXPECT_EQ(config->GetMusicVolume(), 0.0);
    EXPECT_EQ(config->GetRateGameControl(), 17);
    EXPECT_TRUE(config->GetRateGameUpdate());
    EXPECT_EQ(config->GetRateGamePos(), -1);
    EXPECT_EQ(config->GetLastRateMsg(), 5'000'000'000LL);
    EXPECT_EQ(config->GetLastNewsRemindMsg(), 1'600'000'000);
    EXPECT_EQ(config->GetTotalScores(), 12345);
    EXPECT_EQ(config->GetBestScores(), 400);
    EXPECT_EQ(config->GetReportPackage()->GetString(), "PRO");
    EXPECT_TRUE(config->GetColorSymbols());
}

TEST_F(ConfigTest, MissingValuesKeepTheirResetValues) {
    Config* config = Settings();
    config->SetTotalScores(99);
    config->SetSoundVolume(0.5);
    config->SetColorSymbols(true);
    config->Save(Kiv::Device::GetStorage());
    // A file written before the colour symbols existed lacks their key.
    ConfigNode()->Remove(Config::CFG_SOUND_VOLUME);
    ConfigNode()->Remove(Config::CFG_COLOR_SYMBOLS);
    device()->now = 77;
    // Load starts from the reset values and then takes what is stored: without its key the volume
    // is 1.0 again, not the 0.5 still held in memory, while the total of 99 is read back.
    config->Load(Kiv::Device::GetStorage());
    EXPECT_EQ(config->GetSoundVolume(), 1.0);
    EXPECT_FALSE(config->GetColorSymbols());
    EXPECT_EQ(config->GetTotalScores(), 99);

    Stored()->Remove(Config::CFG_CONFIG);
    // With the whole node gone the reset values remain, and the time of the last rating message
    // becomes the time of this load, 77.
    config->Load(Kiv::Device::GetStorage());
    EXPECT_EQ(config->GetTotalScores(), 0);
    EXPECT_EQ(config->GetLastRateMsg(), 77);
}

TEST_F(ConfigTest, StoredVolumesAreClampedToZeroToOne) {
    Config* config = Settings();
    config->Save(Kiv::Device::GetStorage());
    Kiv::Ptr<Kiv::Storage> node = ConfigNode();
    node->SetDouble(Config::CFG_SOUND_VOLUME, 2.5);
    node->SetDouble(Config::CFG_MUSIC_VOLUME, -0.25);
    config->Load(Kiv::Device::GetStorage());
    EXPECT_EQ(config->GetSoundVolume(), 1.0);
    EXPECT_EQ(config->GetMusicVolume(), 0.0);

    // A value that is no finite number is replaced by 1.0 and not clamped: even minus infinity
    // gives 1.0 below, where -0.25 gave 0.0.
    node->SetStr(Config::CFG_SOUND_VOLUME, Kiv::Str::Create("nan"));
    node->SetStr(Config::CFG_MUSIC_VOLUME, Kiv::Str::Create("loud"));
    config->Load(Kiv::Device::GetStorage());
    EXPECT_EQ(config->GetSoundVolume(), 1.0);
    EXPECT_EQ(config->GetMusicVolume(), 1.0);

    EXPECT_EQ(Config::ClampVolume(std::numeric_limits<double>::quiet_NaN()), 1.0);
    EXPECT_EQ(Config::ClampVolume(-std::numeric_limits<double>::infinity()), 1.0);
    EXPECT_EQ(Config::ClampVolume(0.25), 0.25);
}

TEST_F(ConfigTest, OnlyAnUnwonPositionIsKeptForResumption) {
    Config* config = Settings();
    int solutionLength = Game(-1)->GetPuzzle()->GetSolutionCount();
    struct Row {
        const char* name;
        int steps;  // −1: the level without a position
        bool kept;
    };
    const Row rows[] = {{"unwon position", 1, true},
                        {"level not played yet", -1, false},
                        {"won position", solutionLength, false},
                        {"no game", -2, false}};
    for (const Row& row : rows) {
        // Each round stores an unwon game first, so the rows that keep nothing prove that Save
        // removes an older game and does not merely skip writing a new one.
        config->SetCurGame(Game(1));
        config->Save(Kiv::Device::GetStorage());
        ASSERT_TRUE(ConfigNode()->ContainsStorage(Config::CFG_CUR_GAME_STATE));
        // -2 stands for no game at all, while -1 makes Game return the level without a position.
        config->SetCurGame(row.steps == -2 ? nullptr : Game(row.steps));
        config->Save(Kiv::Device::GetStorage());
        EXPECT_EQ(ConfigNode()->ContainsStorage(Config::CFG_CUR_GAME_STATE), row.kept) << row.name;
        config->Load(Kiv::Device::GetStorage());
        EXPECT_EQ(config->GetCurGame() != nullptr, row.kept) << row.name;
    }
}

TEST_F(ConfigTest, AGameThatDoesNotLoadIsDroppedAndTheRestLoads) {
    Config* config = Settings();
    config->SetCurGame(Game(1));
    config->SetBestScores(300);
    config->Save(Kiv::Device::GetStorage());
    Kiv::Ptr<Kiv::Storage> game = ConfigNode()->GetChildStorage(Config::CFG_CUR_GAME_STATE);
    Kiv::Ptr<Kiv::Storage> state = game->GetChildStorage(PuzzleWithState::CFG_STATE);
    // The altered colour count makes the stored game fail to load. Load then drops the game alone,
    // and the best score of 300 is still read.
    state->SetInt(GameState::CFG_COLORCOUNT, 6);
    config->Load(Kiv::Device::GetStorage());
    EXPECT_EQ(config->GetCurGame(), nullptr);
    EXPECT_EQ(config->GetBestScores(), 300);
}

TEST_F(ConfigTest, SaveAndFlushUsesTheInstalledRequest) {
    // Static, so the lambda can count without a capture. It is set to 0 again below because its
    // value outlives a repeated run in the same process.
    static int requests = 0;
    requests = 0;
    Config::SetSaveAndFlushFunction([] { ++requests; });
    Config* config = Settings();
    config->SaveAndFlush();
    EXPECT_EQ(requests, 1);
    // The installed request takes the place of the save, so nothing has been stored.
    EXPECT_EQ(ConfigNode(), nullptr);
}

TEST_F(ConfigTest, SaveAndFlushWithoutRequestSavesAndFlushesAtTheNextFrame) {
    Config* config = Settings();
    config->SetBestScores(205);
    config->SaveAndFlush();
    ASSERT_NE(ConfigNode(), nullptr);
    EXPECT_EQ(Kiv::Ptr<Kiv::Storage>(Kiv::Device::GetStorage()->GetChildStorage(Config::CFG_CONFIG))
                  ->GetInt(Config::CFG_BEST_SCORES, 0),
              205);
    // The save happens inside the call, as the stored 205 shows, but the flush waits for the next
    // frame.
    EXPECT_EQ(device()->flushes, 0);
    Kiv::Device::HandleFrame();
    EXPECT_EQ(device()->flushes, 1);
}

}  // namespace
}  // namespace ModelTest
