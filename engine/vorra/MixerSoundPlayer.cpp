#include "vorra/MixerSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>

namespace vorra {

MixerSoundPlayer::MixerSoundPlayer(const ResourceLoader& loader) : loader_(loader) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "vorra: no audio (%s); running silent\n", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        std::fprintf(stderr, "vorra: no audio device (%s); running silent\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    device_ = true;
    Mix_AllocateChannels(CHANNELS);
}

MixerSoundPlayer::~MixerSoundPlayer() {
    End();
}

int MixerSoundPlayer::ToMixer(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

MixerSoundPlayer::Music* MixerSoundPlayer::LoadMusic(const std::string& file) {
    const auto known = music_.find(file);
    if (known != music_.end()) return known->second.get();
    auto entry = std::make_unique<Music>();
    if (!loader_.ReadAll(file, &entry->bytes)) return nullptr;
    if (device_) {
        SDL_RWops* rw = SDL_RWFromConstMem(entry->bytes.data(), static_cast<int>(entry->bytes.size()));
        entry->music = rw != nullptr ? Mix_LoadMUS_RW(rw, 1) : nullptr;
        if (entry->music == nullptr) return nullptr;
    }
    return (music_[file] = std::move(entry)).get();
}

Mix_Chunk* MixerSoundPlayer::LoadEffect(const std::string& file) {
    const auto known = effects_.find(file);
    if (known != effects_.end()) return known->second;
    std::vector<std::uint8_t> bytes;
    if (!loader_.ReadAll(file, &bytes)) return nullptr;
    Mix_Chunk* chunk = nullptr;
    if (device_) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (chunk == nullptr) return nullptr;
    }
    effects_[file] = chunk;
    return chunk;
}

bool MixerSoundPlayer::PreloadMusic(const std::string& file) {
    if (LoadMusic(file) != nullptr) return true;
    std::fprintf(stderr, "vorra: cannot load music %s\n", file.c_str());
    return false;
}

bool MixerSoundPlayer::PlayMusic(const std::string& file, bool loop) {
    Music* m = LoadMusic(file);
    if (m == nullptr) {
        std::fprintf(stderr, "vorra: cannot load music %s\n", file.c_str());
        return false;
    }
    if (!device_) return true;
    Mix_VolumeMusic(ToMixer(musicVolume_));
    Mix_PlayMusic(m->music, loop ? -1 : 1);
    return true;
}

void MixerSoundPlayer::StopMusic() {
    if (device_) Mix_HaltMusic();
}

void MixerSoundPlayer::PauseMusic() {
    if (device_) Mix_PauseMusic();
}

void MixerSoundPlayer::ResumeMusic() {
    if (device_) Mix_ResumeMusic();
}

void MixerSoundPlayer::SetMusicVolume(float volume) {
    musicVolume_ = ClampVolume(volume);
    if (device_) Mix_VolumeMusic(ToMixer(musicVolume_));
}

bool MixerSoundPlayer::PreloadEffect(const std::string& file) {
    if (LoadEffect(file) != nullptr || (!device_ && effects_.contains(file))) return true;
    std::fprintf(stderr, "vorra: cannot load sound %s\n", file.c_str());
    return false;
}

bool MixerSoundPlayer::PlayEffect(const std::string& file, bool loop) {
    if (!PreloadEffect(file)) return false;
    if (!device_) return true;
    const int channel = Mix_PlayChannel(-1, effects_[file], loop ? -1 : 0);
    if (channel >= 0) Mix_Volume(channel, ToMixer(effectsVolume_));
    return true;
}

void MixerSoundPlayer::StopAllEffects() {
    if (device_) Mix_HaltChannel(-1);
}

void MixerSoundPlayer::SetEffectsVolume(float volume) {
    effectsVolume_ = ClampVolume(volume);
    if (device_) Mix_Volume(-1, ToMixer(effectsVolume_));
}

void MixerSoundPlayer::End() {
    if (device_) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    for (auto& [name, m] : music_) {
        if (m->music != nullptr) Mix_FreeMusic(m->music);
    }
    music_.clear();
    for (auto& [name, chunk] : effects_) {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    effects_.clear();
    if (!device_) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = false;
}

}  // namespace vorra
