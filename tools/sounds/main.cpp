// The sound tool: synthesises the 14 effects (mono) or one music loop (stereo) and writes them as Ogg
// Vorbis. Every sound comes from fixed seeds, so the files are the same on every build.
//
//   tintwell_sounds effects <out dir>
//   tintwell_sounds music <name> <out dir>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Effects.h"
#include "Music.h"
#include "OggWriter.h"
#include "Synth.h"

namespace {

using namespace Tintwell::Sound;

constexpr double EFFECT_PEAK = 0.89;  // about -1 dBFS
constexpr float EFFECT_QUALITY = 0.3f;
constexpr float MUSIC_QUALITY = 0.35f;

int WriteEffects(const std::string& dir) {
    for (const Effect& e : Effects()) {
        const std::vector<float> samples = FinishEffect(e.make(), EFFECT_PEAK);
        if (!WriteOggVorbis(dir + "/" + e.name + ".ogg", samples, 1, EFFECT_QUALITY)) {
            std::fprintf(stderr, "sounds: cannot write %s\n", e.name.c_str());
            return 1;
        }
        std::printf("sounds: %s.ogg, %.2f s\n", e.name.c_str(),
                    static_cast<double>(samples.size()) / SAMPLE_RATE);
    }
    return 0;
}

int WriteMusic(const std::string& name, const std::string& dir) {
    const std::vector<float> samples = RenderSong(name);
    if (samples.empty()) {
        std::fprintf(stderr, "sounds: no song called %s\n", name.c_str());
        return 2;
    }
    if (!WriteOggVorbis(dir + "/" + name + ".ogg", samples, 2, MUSIC_QUALITY)) {
        std::fprintf(stderr, "sounds: cannot write %s\n", name.c_str());
        return 1;
    }
    std::printf("sounds: %s.ogg, %.1f s loop\n", name.c_str(),
                static_cast<double>(samples.size() / 2) / SAMPLE_RATE);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    const std::string mode = argc > 1 ? argv[1] : "";
    int rc = 2;
    if (mode == "effects" && argc == 3) {
        std::filesystem::create_directories(argv[2]);
        rc = WriteEffects(argv[2]);
    } else if (mode == "music" && argc == 4) {
        std::filesystem::create_directories(argv[3]);
        rc = WriteMusic(argv[2], argv[3]);
    } else {
        std::fprintf(stderr, "usage: tintwell_sounds effects <out dir> | music <name> <out dir>\n");
        return 2;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("sounds: %s %s in %.1f s\n", mode.c_str(), rc == 0 ? "done" : "FAILED", seconds);
    return rc;
}
