// The sound player on SDL_mixer. Without an audio device (a headless machine, no sound server) it runs
// silent: files are still read, so a missing shipped file is still reported.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vorra/ResourceLoader.h"
#include "vorra/SoundPlayer.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace vorra {

class MixerSoundPlayer : public SoundPlayer {
public:
    static constexpr int CHANNELS = 32;

    explicit MixerSoundPlayer(const ResourceLoader& resources);  // opens the audio device when there is one
    ~MixerSoundPlayer() override;

    bool HasDevice() const { return device; }

    bool PreloadMusic(const std::string& file) override;
    bool PlayMusic(const std::string& file, bool loop) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void SetMusicVolume(float volume) override;
    float MusicVolume() const override { return musicVolume; }
    bool PreloadEffect(const std::string& file) override;
    bool PlayEffect(const std::string& file, bool loop) override;
    void StopAllEffects() override;
    void SetEffectsVolume(float volume) override;
    float EffectsVolume() const override { return effectsVolume; }
    void End() override;

private:
    struct Music {
        std::vector<std::uint8_t> bytes;  // SDL_mixer streams music from this memory
        Mix_Music* music = nullptr;
    };

    Music* LoadMusic(const std::string& file);
    Mix_Chunk* LoadEffect(const std::string& file);
    static int ToMixer(float volume);  // a clamped volume → 0…MIX_MAX_VOLUME

    const ResourceLoader& loader;
    bool device = false;
    std::map<std::string, std::unique_ptr<Music>> music;
    std::map<std::string, Mix_Chunk*> effects;  // null when silent: the file was read and is known
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
};

}  // namespace vorra
