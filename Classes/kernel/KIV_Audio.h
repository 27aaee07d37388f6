// The framework's sound: one looping background track and short effects, named without extension; effects
// can be muted as a group and their preloading joins the preload list during the preload set-up.
#pragma once

#include "KIV_PDAudioPlayer.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class Audio {
public:
    static void _KivInitClass();
    // Installed by the kernel at launch; without one the application runs silent.
    static void SetPlayer(PDAudioPlayer* player);
    static PDAudioPlayer* GetPlayer() { return _player; }

    // --- Music ---
    static void PreloadBackground(Str* name);
    // Only while the device's audio is enabled.
    static void PlayBackground(Str* name);
    static void StopBackground();
    static bool IsBackgroundPlaying() { return _backgroundPlaying; }
    // Clamped to 0...1.
    static void SetBackgroundVolume(double volume);
    static double GetBackgroundVolume() { return _backgroundVolume; }

    // --- Effects ---
    static void SetEffectsVolume(double volume);
    static double GetEffectsVolume();
    // Only while the device's audio is enabled and effects are enabled.
    static void PlayEffect(Str* name);
    static void PlayEffectRepeat(Str* name);
    static bool IsEffectPlaying(Str*) { return false; }
    // Not supported: a programming error.
    static void StopEffect(Str* name);
    static void StopAllEffects();
    // Disabling also stops every effect.
    static void EnableEffects(bool enable);
    static bool IsEffectsEnabled() { return _enable; }
    // Queued as a preload step while the application sets up its preloads, else loaded at once.
    static void PreloadEffect(Str* name);

private:
    static void Play(Str* name, bool loop);

    static Ptr<PDAudioPlayer> _player;
    static double _backgroundVolume;
    static bool _backgroundPlaying;
    static bool _enable;
};

}  // namespace Kiv
