/*
 * Implements a sound player that plays nothing: each command is appended to a text log in call
 * order. Only the two volumes are kept as state, and they are clamped before being stored and
 * logged.
 */
#include "vorra/SoundPlayer.h"

#include <algorithm>
#include <cstdio>

namespace vorra {

namespace {

std::string WithVolume(const char* call, float volume) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %.3f", call, static_cast<double>(volume));
    return text;
}

}  // namespace

// NaN fails the comparison and so falls to 0.
float ClampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}

bool RecordingSoundPlayer::PreloadMusic(const std::string& file) {
    calls.push_back("PreloadMusic " + file);
    return true;
}

// Reports success without looking for the file, so callers carry on as if the track were playing.
bool RecordingSoundPlayer::PlayMusic(const std::string& file, bool loop) {
    calls.push_back("PlayMusic " + file + (loop ? " loop" : " once"));
    return true;
}

void RecordingSoundPlayer::StopMusic() {
    calls.push_back("StopMusic");
}

void RecordingSoundPlayer::PauseMusic() {
    calls.push_back("PauseMusic");
}

void RecordingSoundPlayer::ResumeMusic() {
    calls.push_back("ResumeMusic");
}

void RecordingSoundPlayer::SetMusicVolume(float volume) {
    musicVolume = ClampVolume(volume);
    // Logs the stored value rather than the argument: a volume of 2 appears as "SetMusicVolume
    // 1.000".
    calls.push_back(WithVolume("SetMusicVolume", musicVolume));
}

bool RecordingSoundPlayer::PreloadEffect(const std::string& file) {
    calls.push_back("PreloadEffect " + file);
    return true;
}

bool RecordingSoundPlayer::PlayEffect(const std::string& file, bool loop) {
    calls.push_back("PlayEffect " + file + (loop ? " loop" : " once"));
    return true;
}

void RecordingSoundPlayer::StopAllEffects() {
    calls.push_back("StopAllEffects");
}

void RecordingSoundPlayer::SetEffectsVolume(float volume) {
    effectsVolume = ClampVolume(volume);
    calls.push_back(WithVolume("SetEffectsVolume", effectsVolume));
}

// The log and both volumes survive this call; ClearCalls empties the log.
void RecordingSoundPlayer::End() {
    calls.push_back("End");
}

}  // namespace vorra
