/*
 * Reads sound files through the resource loader, caches them by file name and plays them with
 * SDL_mixer. Preload and play calls share two load methods, which read a file until it has loaded
 * once and then answer from the cache. The device flag decides how far a call goes: while it is
 * false, files are still read and volumes stored, but nothing is played. End empties both caches
 * and closes the device, and the destructor runs it too.
 */
#include "vorra/MixerSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>

namespace vorra {

MixerSoundPlayer::MixerSoundPlayer(const ResourceLoader& resources) : loader(resources) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "vorra: no audio (%s); running silent\n", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        std::fprintf(stderr, "vorra: no audio device (%s); running silent\n", Mix_GetError());
        // End skips the shutdown while device is false, so the subsystem opened above is given
        // back here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    device = true;
    Mix_AllocateChannels(CHANNELS);
}

MixerSoundPlayer::~MixerSoundPlayer() {
    End();
}

// Half volume, 0.5, becomes 64 on the mixer's scale of 0 to 128.
int MixerSoundPlayer::ToMixer(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

MixerSoundPlayer::Music* MixerSoundPlayer::LoadMusic(const std::string& file) {
    const auto known = music.find(file);
    if (known != music.end()) return known->second.get();
    auto entry = std::make_unique<Music>();
    if (!loader.ReadAll(file, &entry->bytes)) return nullptr;
    if (device) {
        SDL_RWops* rw = SDL_RWFromConstMem(entry->bytes.data(), static_cast<int>(entry->bytes.size()));
        entry->music = rw != nullptr ? Mix_LoadMUS_RW(rw, 1) : nullptr;
        if (entry->music == nullptr) return nullptr;
    }
    // Moving the pointer leaves the Music object and its bytes in place, so the memory SDL_mixer
    // streams from stays valid.
    return (music[file] = std::move(entry)).get();
}

Mix_Chunk* MixerSoundPlayer::LoadEffect(const std::string& file) {
    const auto known = effects.find(file);
    if (known != effects.end()) return known->second;
    std::vector<std::uint8_t> bytes;
    if (!loader.ReadAll(file, &bytes)) return nullptr;
    Mix_Chunk* chunk = nullptr;
    if (device) {
        // An effect is decoded whole into its chunk, so the local bytes may go when this returns.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (chunk == nullptr) return nullptr;
    }
    effects[file] = chunk;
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
    if (!device) return true;
    Mix_VolumeMusic(ToMixer(musicVolume));
    // Mix_PlayMusic counts plays, so once is 1; Mix_PlayChannel in PlayEffect counts repeats, so
    // once is 0.
    Mix_PlayMusic(m->music, loop ? -1 : 1);
    return true;
}

void MixerSoundPlayer::StopMusic() {
    if (device) Mix_HaltMusic();
}

void MixerSoundPlayer::PauseMusic() {
    if (device) Mix_PauseMusic();
}

void MixerSoundPlayer::ResumeMusic() {
    if (device) Mix_ResumeMusic();
}

void MixerSoundPlayer::SetMusicVolume(float volume) {
    musicVolume = ClampVolume(volume);
    if (device) Mix_VolumeMusic(ToMixer(musicVolume));
}

bool MixerSoundPlayer::PreloadEffect(const std::string& file) {
    // A silent load returns null even on success, so the map entry tells a known file from a
    // failed read.
    if (LoadEffect(file) != nullptr || (!device && effects.contains(file))) return true;
    std::fprintf(stderr, "vorra: cannot load sound %s\n", file.c_str());
    return false;
}

bool MixerSoundPlayer::PlayEffect(const std::string& file, bool loop) {
    if (!PreloadEffect(file)) return false;
    if (!device) return true;
    const int channel = Mix_PlayChannel(-1, effects[file], loop ? -1 : 0);
    // With no free channel the result is -1, which Mix_Volume would take as all channels.
    if (channel >= 0) Mix_Volume(channel, ToMixer(effectsVolume));
    return true;
}

void MixerSoundPlayer::StopAllEffects() {
    if (device) Mix_HaltChannel(-1);
}

void MixerSoundPlayer::SetEffectsVolume(float volume) {
    effectsVolume = ClampVolume(volume);
    if (device) Mix_Volume(-1, ToMixer(effectsVolume));
}

void MixerSoundPlayer::End() {
    if (device) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    // Music is freed before its entry, because it reads from the bytes stored there.
    for (auto& [name, m] : music) {
        if (m->music != nullptr) Mix_FreeMusic(m->music);
    }
    music.clear();
    for (auto& [name, chunk] : effects) {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    effects.clear();
    if (!device) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = false;
}

}  // namespace vorra
