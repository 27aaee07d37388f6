// Audio: music and effects over the player, the device's audio switch, muted effects, clamped volumes and
// effect preloads queued during the preload set-up.
#include <cmath>

#include "KernelTestSupport.h"

using namespace Kiv;

namespace KivTest {
namespace {

// Stands in for the real player and writes nearly every call as a line of text, in call order.
// Tests can then compare the whole sequence, which also proves that no unexpected call was made.
class RecordingPlayer : public PDAudioPlayer {
public:
    void PreloadMusic(Str* name) override { Log("preload music " + name->GetString()); }
    void PlayMusic(Str* name, bool loop) override {
        Log("play music " + name->GetString() + (loop ? " loop" : ""));
    }
    void StopMusic() override { Log("stop music"); }
    void PauseMusic() override { Log("pause music"); }
    void ResumeMusic() override { Log("resume music"); }
    void SetMusicVolume(double volume) override { Log("music volume " + std::to_string(volume)); }
    void PreloadEffect(Str* name) override { Log("preload effect " + name->GetString()); }
    void PlayEffect(Str* name, bool loop) override {
        Log("play effect " + name->GetString() + (loop ? " loop" : ""));
    }
    void StopAllEffects() override { Log("stop effects"); }
    // Kept out of the log: the value is stored so that GetEffectsVolume can hand it back, as a
    // real backend would.
    void SetEffectsVolume(double volume) override { effectsVolume = volume; }
    double GetEffectsVolume() override { return effectsVolume; }
    void End() override { Log("end"); }

    std::vector<std::string> log;
    double effectsVolume = 1.0;

private:
    void Log(const std::string& line) { log.push_back(line); }
};

class AudioTest : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        player = new RecordingPlayer();
        Audio::SetPlayer(player);
    }
    void TearDown() override {
        // Detaches the player before the base fixture tears down, so the static Audio class does
        // not carry this test's player into the next one.
        Audio::SetPlayer(nullptr);
        KernelTest::TearDown();
    }
    static Ptr<Str> S(const char* text) { return Str::Create(text); }

    Ptr<RecordingPlayer> player;
};

TEST_F(AudioTest, MusicLoopsAndStopsWhileTheMarkFollows) {
    Audio::PlayBackground(S("bk_menu"));
    EXPECT_TRUE(Audio::IsBackgroundPlaying());
    Audio::StopBackground();
    EXPECT_FALSE(Audio::IsBackgroundPlaying());
    EXPECT_EQ(player->log, (std::vector<std::string>{"play music bk_menu loop", "stop music"}));
}

TEST_F(AudioTest, DisabledDeviceAudioStartsNeitherMusicNorEffects) {
    Device::SetAudioEnabled(false);
    Audio::PlayBackground(S("bk_menu"));
    Audio::PlayEffect(S("button"));
    EXPECT_FALSE(Audio::IsBackgroundPlaying());
    EXPECT_TRUE(player->log.empty());
}

// An effect requested while effects are off is dropped, not postponed. "button" is played twice
// here but logged once, after "stop effects", and that line comes from EnableEffects(false)
// itself.
TEST_F(AudioTest, DisabledEffectsStopAndStayQuietUntilEnabled) {
    Audio::PlayEffectRepeat(S("flow"));
    Audio::EnableEffects(false);
    Audio::PlayEffect(S("button"));
    Audio::EnableEffects(true);
    Audio::PlayEffect(S("button"));
    EXPECT_EQ(player->log,
              (std::vector<std::string>{"play effect flow loop", "stop effects", "play effect button"}));
    EXPECT_FALSE(Audio::IsEffectPlaying(S("button")));
    // EXPECT_DEATH runs its statement in a child process, so the runtime error leaves the state of
    // this process alone.
    EXPECT_DEATH(Audio::StopEffect(S("button")), "Runtime error");
}

TEST_F(AudioTest, VolumesAreClampedToTheUnitRange) {
    Audio::SetBackgroundVolume(1.5);
    EXPECT_DOUBLE_EQ(Audio::GetBackgroundVolume(), 1.0);
    Audio::SetBackgroundVolume(0.25);
    EXPECT_DOUBLE_EQ(Audio::GetBackgroundVolume(), 0.25);
    Audio::SetEffectsVolume(-3.0);
    EXPECT_DOUBLE_EQ(Audio::GetEffectsVolume(), 0.0);
    Audio::SetEffectsVolume(std::nan(""));
    EXPECT_DOUBLE_EQ(Audio::GetEffectsVolume(), 0.0);
    // The first logged line must carry the clamped 1.0, not the requested 1.5, so the limit is
    // applied before the player is called.
    EXPECT_EQ(player->log.front(), "music volume " + std::to_string(1.0));
}

TEST_F(AudioTest, EffectPreloadDuringTheSetupWaitsForItsStep) {
    PrepareDevice();
    // While this flag is on, PreloadEffect only queues a step. Clearing the flag does not run it,
    // so the log stays empty until PreloadAll. With the set-up over, "water2" reaches the player
    // at once.
    Device::_SetPreloadSetup(true);
    Audio::PreloadEffect(S("water1"));
    Device::_SetPreloadSetup(false);
    EXPECT_TRUE(player->log.empty());
    Device::PreloadAll();
    EXPECT_EQ(player->log, std::vector<std::string>{"preload effect water1"});
    Audio::PreloadEffect(S("water2"));
    EXPECT_EQ(player->log.back(), "preload effect water2");
}

}  // namespace
}  // namespace KivTest
