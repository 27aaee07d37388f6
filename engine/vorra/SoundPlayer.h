// Music and sound effects for the framework's audio class. Files are resource names with their extension,
// read through the resource loader. A player without an audio device stays silent but keeps its volumes.
#pragma once

#include <string>
#include <vector>

namespace vorra {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // False only when the file cannot be read or decoded.
    virtual bool PreloadMusic(const std::string& file) = 0;
    virtual bool PlayMusic(const std::string& file, bool loop) = 0;  // another file replaces the track
    virtual void StopMusic() = 0;                                    // the file stays loaded
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;  // clamped to 0…1 (ClampVolume)
    virtual float MusicVolume() const = 0;          // the stored, clamped value
    virtual bool PreloadEffect(const std::string& file) = 0;
    virtual bool PlayEffect(const std::string& file,
                            bool loop) = 0;  // dropped silently when no channel is free
    virtual void StopAllEffects() = 0;
    virtual void SetEffectsVolume(float volume) = 0;  // clamped to 0…1
    virtual float EffectsVolume() const = 0;
    virtual void End() = 0;  // stops and frees everything
};

// 0…1; below 0 and NaN give 0 (a settings file may hold anything), above 1 gives 1.
float ClampVolume(float volume);

// Logs every call as text ("PlayMusic bk_menu.ogg loop"), for tests and the headless host.
class RecordingSoundPlayer : public SoundPlayer {
public:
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

    const std::vector<std::string>& Calls() const { return calls; }
    void ClearCalls() { calls.clear(); }

private:
    std::vector<std::string> calls;
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
};

}  // namespace vorra
