/*
 * Holds two sound players to the same rules: one that plays through SDL and one that merely writes
 * down the calls it gets. The mixer tests run once with a silent device and once with none, each
 * time with a new player and a generated WAV file in a temporary directory. A shared table of
 * volumes makes sure that both players clamp alike. The engine test swaps in the recorder and
 * reads back what reached it.
 */
#include <SDL.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "vorra/MixerSoundPlayer.h"

namespace vorra::testing {
namespace {

namespace fs = std::filesystem;

// A tenth of a second of a quiet 16-bit mono tone, as a RIFF/WAVE file.
void WriteWav(const fs::path& file) {
    const std::uint32_t rate = 8000, samples = 800, dataBytes = samples * 2;
    std::vector<std::uint8_t> w;
    // RIFF numbers are little-endian; shifting the bytes out one by one gives that order on any
    // host. The data size 1600 is 0x640 and becomes 40 06 00 00.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            w.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        w.push_back(static_cast<std::uint8_t>(v));
        w.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
    tag("RIFF");
    // Counts everything after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // header and then the samples, 1636 in all.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    // The format chunk: PCM, one channel, 8000 samples a second, 16000 bytes a second, 2 bytes per
    // sample frame and 16 bits per sample.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    // A sawtooth that repeats every 40 samples, so 200 Hz, with a peak of 3900 out of 32767.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>((i % 40) * 100));
    FILE* f = std::fopen(file.c_str(), "wb");
    std::fwrite(w.data(), 1, w.size(), f);
    std::fclose(f);
}

class MixerTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vorra-sound-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name of a parameterised test contains a slash before its index, so the path has one
        // level more, which this call creates too.
        fs::create_directories(dir);
        WriteWav(dir / "tip.wav");
        loader.SetRoot(dir.string());
        // Must be set before the player is made, because SDL reads the variable when it opens the
        // audio driver.
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        player = std::make_unique<MixerSoundPlayer>(loader);
    }
    void TearDown() override {
        // The player goes first, while its files and the loader still exist.
        player.reset();
        unsetenv("SDL_AUDIODRIVER");
        fs::remove_all(dir);
    }
    fs::path dir;
    ResourceLoader loader;
    std::unique_ptr<MixerSoundPlayer> player;
};

// "dummy" is a working device without sound; "none-such" leaves the player without any device.
TEST_P(MixerTest, OnlyAMissingFileIsAnErrorWithOrWithoutADevice) {
    EXPECT_EQ(player->HasDevice(), std::string(GetParam()) == "dummy");
    EXPECT_TRUE(player->PreloadEffect("tip.wav"));
    // The calls succeed without a device too, so game code need not ask whether there is sound.
    EXPECT_TRUE(player->PlayEffect("tip.wav", false));
    EXPECT_TRUE(player->PlayEffect("tip.wav", true));
    player->StopAllEffects();
    EXPECT_TRUE(player->PlayMusic("tip.wav", true));
    player->PauseMusic();
    player->ResumeMusic();
    player->StopMusic();
    // A missing name fails in both runs, so the file is looked up even when nothing could be
    // played.
    EXPECT_FALSE(player->PreloadEffect("missing.wav"));
    EXPECT_FALSE(player->PlayEffect("missing.wav", false));
    EXPECT_FALSE(player->PreloadMusic("missing.ogg"));
}

// Set → read back: values inside 0…1 exactly as set, anything else clamped (NaN to 0).
const std::pair<float, float> VOLUMES[] = {{0.3f, 0.3f}, {0.7f, 0.7f},  {0.0f, 0.0f}, {1.0f, 1.0f},
                                           {1.5f, 1.0f}, {-0.2f, 0.0f}, {NAN, 0.0f}};

// NaN is false in every ordered comparison, so a clamp that tests just for "below 0" and "above 1"
// would let it through; the table's last row covers that.
void ExpectClampedVolumes(SoundPlayer& player) {
    for (const auto& [set, read] : VOLUMES) {
        player.SetMusicVolume(set);
        player.SetEffectsVolume(set);
        // Compared exactly, so the getter must return the stored float. Read back from the mixer's
        // 128 steps, 0.3 would become 38 / 128, about 0.297.
        EXPECT_EQ(player.MusicVolume(), read) << set;
        EXPECT_EQ(player.EffectsVolume(), read) << set;
    }
}

TEST_P(MixerTest, VolumeGettersReturnTheStoredClampedValue) {
    ExpectClampedVolumes(*player);
}

TEST_P(MixerTest, EffectsBeyondTheFreeChannelsAreDroppedSilently) {
    // The effects loop, so none of them ends and frees its channel; the last eight find no room
    // and still report success.
    for (int i = 0; i < MixerSoundPlayer::CHANNELS + 8; ++i)
        EXPECT_TRUE(player->PlayEffect("tip.wav", true));
    player->End();
    EXPECT_FALSE(player->HasDevice());
}

INSTANTIATE_TEST_SUITE_P(Drivers, MixerTest, ::testing::Values("dummy", "none-such"));

using EngineSoundTest = EngineTest;

TEST_F(EngineSoundTest, HeadlessEngineRecordsPauseResumeAndVolumes) {
    auto recorder = std::make_unique<RecordingSoundPlayer>();
    // Ownership moves to the engine on the next line; this plain pointer stays usable as long as
    // the engine keeps that player.
    RecordingSoundPlayer* r = recorder.get();
    engine().SetSoundPlayer(std::move(recorder));
    SoundPlayer& s = engine().Sound();
    s.PlayMusic("bk_menu.ogg", true);
    s.PauseMusic();
    s.ResumeMusic();
    s.SetMusicVolume(0.5f);
    s.SetEffectsVolume(0.25f);
    s.PlayEffect("water2.ogg", false);
    // The whole list is compared, so neither installing the player nor the engine may add a call
    // of its own.
    EXPECT_EQ(r->Calls(), (std::vector<std::string>{"PlayMusic bk_menu.ogg loop", "PauseMusic", "ResumeMusic",
                                                    "SetMusicVolume 0.500", "SetEffectsVolume 0.250",
                                                    "PlayEffect water2.ogg once"}));
    EXPECT_EQ(s.EffectsVolume(), 0.25f);
}

TEST(RecordingSoundPlayerTest, VolumesAreClampedAsTheMixersAre) {
    RecordingSoundPlayer r;
    ExpectClampedVolumes(r);
    // Drops the calls made by the volume table, so that one entry is left to compare.
    r.ClearCalls();
    r.SetMusicVolume(2.0f);
    // The log holds the clamped value, not the 2.0 that was passed in.
    EXPECT_EQ(r.Calls(), std::vector<std::string>{"SetMusicVolume 1.000"});
}

}  // namespace
}  // namespace vorra::testing
