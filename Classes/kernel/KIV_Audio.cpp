/*
 * Forwards music and effect requests to the installed player and keeps the background volume, the
 * playing flag and the effects switch itself. Starting a sound must first pass the device's audio
 * switch, and an effect also the effects switch. An effect preload requested during the preload
 * set-up becomes a queued step, which later calls back into this class to reach the player.
 */
#include "KIV_Audio.h"

#include "KIV_AudioPreloadCallback.h"
#include "KIV_Device.h"
#include "KIV_Library.h"

namespace Kiv {

KIV_REGISTER_CLASS(Audio, KIV_INIT_LEVEL_DEFAULT);

Ptr<PDAudioPlayer> Audio::_player;
double Audio::_backgroundVolume = 1.0;
bool Audio::_backgroundPlaying = false;
bool Audio::_enable = true;

static double ClampVolume(double volume) {
    if (!(volume > 0.0)) return 0.0;  // also NaN
    return volume < 1.0 ? volume : 1.0;
}

void Audio::_KivInitClass() {
    _backgroundVolume = 1.0;
    _backgroundPlaying = false;
    _enable = true;
}

void Audio::SetPlayer(PDAudioPlayer* player) {
    _player = player;
}

void Audio::PreloadBackground(Str* name) {
    if (_player) _player->PreloadMusic(name);
}

void Audio::PlayBackground(Str* name) {
    if (!Device::IsAudioEnabled()) return;
    // Records the request, not audible sound: it is set even without a player, while a request
    // refused above leaves it as it was.
    _backgroundPlaying = true;
    if (_player) _player->PlayMusic(name, true);
}

void Audio::StopBackground() {
    _backgroundPlaying = false;
    if (_player) _player->StopMusic();
}

void Audio::SetBackgroundVolume(double volume) {
    _backgroundVolume = ClampVolume(volume);
    if (_player) _player->SetMusicVolume(_backgroundVolume);
}

void Audio::SetEffectsVolume(double volume) {
    if (_player) _player->SetEffectsVolume(ClampVolume(volume));
}

double Audio::GetEffectsVolume() {
    return _player ? _player->GetEffectsVolume() : 1.0;
}

void Audio::Play(Str* name, bool loop) {
    if (!Device::IsAudioEnabled() || !_enable) return;
    if (_player) _player->PlayEffect(name, loop);
}

void Audio::PlayEffect(Str* name) {
    Play(name, false);
}

void Audio::PlayEffectRepeat(Str* name) {
    Play(name, true);
}

void Audio::StopEffect(Str*) {
    KIV_ASSERT(false);
}

void Audio::StopAllEffects() {
    if (_player) _player->StopAllEffects();
}

void Audio::EnableEffects(bool enable) {
    _enable = enable;
    // Play tests the switch only at the start of an effect, so effects already sounding, loops
    // above all, must be stopped here.
    if (!enable) StopAllEffects();
}

void Audio::PreloadEffect(Str* name) {
    // The queued step calls this method again, so the set-up flag must be cleared before steps
    // run; otherwise each step would only queue another.
    if (Device::IsSetupPreload()) {
        Device::AddPreload(new AudioPreloadCallback(name));
        return;
    }
    if (_player) _player->PreloadEffect(name);
}

}  // namespace Kiv
