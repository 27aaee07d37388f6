// The sound player behind Audio: one looping music track and any number of effects, named without file
// extension (the backend picks the shipped file). Volumes arrive already clamped to 0...1.
#pragma once

#include "KIV_Object.h"
#include "KIV_Str.h"

namespace Kiv {

class PDAudioPlayer : public virtual Object {
public:
    virtual void PreloadMusic(Str* name) = 0;
    // Another name replaces the track.
    virtual void PlayMusic(Str* name, bool loop) = 0;
    // The file stays loaded.
    virtual void StopMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void SetMusicVolume(double volume) = 0;
    virtual void PreloadEffect(Str* name) = 0;
    virtual void PlayEffect(Str* name, bool loop) = 0;
    virtual void StopAllEffects() = 0;
    virtual void SetEffectsVolume(double volume) = 0;
    virtual double GetEffectsVolume() = 0;
    // Stops and frees everything.
    virtual void End() = 0;
};

}  // namespace Kiv
