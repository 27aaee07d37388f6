/*
 * Provides the sound building blocks: a table-based sine, envelopes, a filter, seeded random
 * numbers and the stereo loop mix. Oscillators take their phase in cycles, not radians, so a
 * steady tone is simply hz * t with t in seconds. A LoopBuffer is filled with Add, given its
 * Reverb once and then read by Render. Render and FinishEffect both scale by the loudest sample,
 * so callers can mix at any level.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tintwell::Sound {

namespace {

constexpr int TABLE = 4096;

// The extra last entry repeats the start of the wave, giving index 4095 a right-hand neighbour to
// interpolate towards.
const std::array<float, TABLE + 1>& SineTable() {
    static const std::array<float, TABLE + 1> table = [] {
        std::array<float, TABLE + 1> t{};
        for (int i = 0; i <= TABLE; ++i)
            t[i] = static_cast<float>(std::sin(2 * M_PI * i / TABLE));
        return t;
    }();
    return table;
}

}  // namespace

double Random::Next() {
    // A linear congruential step that relies on unsigned overflow wrapping round. Its low bits are
    // the least random, so the shift drops them, and dividing by 2^24 scales the rest to below 1.
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(state >> 40) / static_cast<double>(1ull << 24);
}

double Sine(double phase) {
    // Keeps just the fraction of the phase, for negative phases too: -0.25 becomes 0.75. A phase
    // of 0.25 reads entry 1024, the crest.
    const double p = (phase - std::floor(phase)) * TABLE;
    const int i = static_cast<int>(p);
    const double f = p - i;
    const auto& t = SineTable();
    return t[i] + (t[i + 1] - t[i]) * f;
}

double Soft(double phase) {
    return 0.8 * Sine(phase) + 0.15 * Sine(2 * phase) + 0.07 * Sine(3 * phase);
}

double NoteHz(double midiNote) {
    // Note 69 is 440 Hz and 12 notes double it, so 81 is 880 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

double Pluck(double t, double attack, double decay) {
    if (t < 0) return 0;
    // An attack of 0 skips this line, so there is no division by zero.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

double Swell(double t, double attack, double length, double release) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    if (t < attack + length) return 1;
    const double r = t - attack - length;
    // Holds 0 once the release is over; a release of 0 ends the sound at once.
    return r < release ? 1 - r / release : 0;
}

void Filter::Run(double in, double cutoffHz, double resonance) {
    // The limit of 7350 Hz keeps f at 1 or below, where this filter stays stable; a request for
    // 8000 Hz runs at 7350.
    const double f = 2 * std::sin(M_PI * std::min(cutoffHz, SAMPLE_RATE / 6.0) / SAMPLE_RATE);
    // The order matters: low uses the previous band, high the new low, and band is updated last. A
    // larger resonance value damps more.
    low += f * band;
    high = in - low - resonance * band;
    band += f * high;
}

void LoopBuffer::Add(long long frame, double value, double pan) {
    const long long n = static_cast<long long>(left.size());
    // Wraps in both directions: in a buffer of 100 frames, 103 becomes 3 and -2 becomes 98. The
    // buffer must not be empty.
    const std::size_t i = static_cast<std::size_t>(((frame % n) + n) % n);
    // Equal-power panning: the squares of both gains add up to 1, so the centre gives 0.707 on
    // each side. Pan has to stay within -1 to 1 for the roots to exist.
    left[i] += value * std::sqrt(0.5 * (1 - pan));
    right[i] += value * std::sqrt(0.5 * (1 + pan));
}

void LoopBuffer::Reverb(double mix, double feedback) {
    const std::size_t n = left.size();
    // Unequal delays of about 32 to 37 ms keep the echoes from coinciding.
    const std::size_t delays[4] = {1557, 1617, 1491, 1422};
    std::vector<double> wetL(n, 0.0), wetR(n, 0.0);
    std::vector<std::vector<double>> lines;
    for (std::size_t d : delays)
        lines.emplace_back(d, 0.0);
    std::size_t pos[4] = {0, 0, 0, 0};
    double damp[4] = {0, 0, 0, 0};
    // The first pass only fills the delay lines with the loop's ending; the second records, so the
    // tail already rings at frame 0. The dry signal stays unchanged until both are done.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            const double in = 0.5 * (left[i] + right[i]);
            double out[4];
            for (int k = 0; k < 4; ++k) {
                const double y = lines[k][pos[k]];
                damp[k] = damp[k] * 0.35 + y * 0.65;
                // The smoothed echo is fed back, so highs die away first; feedback must stay below
                // 1 for the tail to fade.
                lines[k][pos[k]] = in + damp[k] * feedback;
                pos[k] = (pos[k] + 1) % lines[k].size();
                out[k] = y;
            }
            if (pass == 1) {
                wetL[i] = (out[0] + out[2]) * 0.5;
                wetR[i] = (out[1] + out[3]) * 0.5;
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        left[i] += wetL[i] * mix;
        right[i] += wetR[i] * mix;
    }
}

std::vector<float> LoopBuffer::Render(double peak) const {
    // Not 0, so a silent buffer doesn't cause a division by zero.
    double top = 1e-9;
    for (std::size_t i = 0; i < left.size(); ++i)
        top = std::max({top, std::abs(left[i]), std::abs(right[i])});
    const double gain = peak / top;
    std::vector<float> out(left.size() * 2);
    for (std::size_t i = 0; i < left.size(); ++i) {
        out[2 * i] = static_cast<float>(left[i] * gain);
        out[2 * i + 1] = static_cast<float>(right[i] * gain);
    }
    return out;
}

std::vector<float> FinishEffect(std::vector<double> samples, double peak) {
    double top = 1e-9;
    for (double s : samples)
        top = std::max(top, std::abs(s));
    // Fades the last 10 ms (441 samples), or a quarter of a very short sound, so that it ends
    // without a click.
    const std::size_t fade = std::min<std::size_t>(samples.size() / 4, SAMPLE_RATE / 100);
    std::vector<float> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double v = samples[i] * peak / top;
        const std::size_t left = samples.size() - i;
        if (left < fade) v *= static_cast<double>(left) / fade;
        out[i] = static_cast<float>(v);
    }
    return out;
}

}  // namespace Tintwell::Sound
