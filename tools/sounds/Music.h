// The five music loops: each a described song (tempo, key, chords, instruments) rendered into a loop
// buffer of a whole number of bars, so the loop point is sample-exact. Used by the sound tool.
#pragma once

#include <string>
#include <vector>

namespace Tintwell::Sound {

struct SongInfo {
    const char* name = "";  // file name without ".ogg"
    int bpm = 0;
    int bars = 0;
};

const std::vector<SongInfo>& Songs();
// Interleaved stereo samples of the named loop; empty for an unknown name.
std::vector<float> RenderSong(const std::string& name);
// Frames per loop: bars x 4 beats, each an exact number of samples.
long long LoopFrames(const SongInfo& song);

}  // namespace Tintwell::Sound
