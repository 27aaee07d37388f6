// Encodes float samples (-1..1, interleaved) to an Ogg Vorbis file with libvorbisenc, with a fixed
// stream serial number so that the same samples always give the same bytes. Used by the sound tool.
#pragma once

#include <string>
#include <vector>

namespace Tintwell::Sound {

constexpr int SAMPLE_RATE = 44100;

bool WriteOggVorbis(const std::string& path, const std::vector<float>& interleaved, int channels,
                    float quality);

}  // namespace Tintwell::Sound
