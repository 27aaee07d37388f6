// Audio's player on the engine: names become the shipped sound files, volumes pass through unchanged.
#pragma once

#include "KIV_PDAudioPlayer.h"
#include "vorra/SoundPlayer.h"

namespace Kiv {

// Music and effect names are turned into file paths in the source file; stopping, pausing and
// ending go straight to the engine's player.
class AudioPlayerImpl : public PDAudioPlayer {
public:
    explicit AudioPlayerImpl(vorra::SoundPlayer* player) : player(player) {}

    void PreloadMusic(Str* name) override;
    void PlayMusic(Str* name, bool loop) override;
    void StopMusic() override { player->StopMusic(); }
    void PauseMusic() override { player->PauseMusic(); }
    void ResumeMusic() override { player->ResumeMusic(); }
    // The engine takes float, so a value such as 0.1 loses precision on the way in.
    void SetMusicVolume(double volume) override { player->SetMusicVolume(static_cast<float>(volume)); }
    void PreloadEffect(Str* name) override;
    void PlayEffect(Str* name, bool loop) override;
    void StopAllEffects() override { player->StopAllEffects(); }
    void SetEffectsVolume(double volume) override { player->SetEffectsVolume(static_cast<float>(volume)); }
    double GetEffectsVolume() override { return player->EffectsVolume(); }
    void End() override { player->End(); }

private:
    // Borrowed, not deleted here: OnLaunch passes the engine's own player, which must outlive this
    // object.
    vorra::SoundPlayer* player;
};

}  // namespace Kiv
