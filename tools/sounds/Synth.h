// Small deterministic synthesis kit for the sound tool: a seeded random source, oscillators from
// wavetables, envelopes, one-pole and state-variable filters, and a looped stereo mix buffer whose
// writes wrap around its end, so that music loops join sample-exactly.
#pragma once

#include <cstdint>
#include <vector>

#include "OggWriter.h"

namespace Tintwell::Sound {

class Random {
public:
    explicit Random(std::uint32_t seed) : state(seed * 2654435761u + 1u) {}
    double Next();  // 0 .. 1
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }
    double Noise() { return Next() * 2.0 - 1.0; }

private:
    std::uint64_t state;
};

double Sine(double phase);  // phase in cycles
double Soft(double phase);  // a warm wave: fundamental with a little of the 2nd and 3rd harmonic
double NoteHz(double midiNote);

// Attack-decay envelope: linear rise over `attack` seconds, then exponential fall with time constant.
double Pluck(double t, double attack, double decay);
// Attack, hold for `length`, release, each linear (for pads).
double Swell(double t, double attack, double length, double release);

// A state-variable filter (per-sample cutoff allowed).
class Filter {
public:
    // Returns {low, band, high}.
    void Run(double in, double cutoffHz, double resonance);
    double low = 0, band = 0, high = 0;
};

// A stereo buffer of a fixed length; Add writes wrap around so material crossing the end continues at
// the start, which makes the loop seam inaudible by construction.
class LoopBuffer {
public:
    explicit LoopBuffer(std::size_t frames) : left(frames, 0.0), right(frames, 0.0) {}
    std::size_t Frames() const { return left.size(); }
    void Add(long long frame, double value, double pan);  // pan -1 (left) .. 1 (right)
    // A feedback-delay reverb, run twice around the loop so its tail also wraps.
    void Reverb(double mix, double feedback);
    // Interleaved stereo scaled so the peak is `peak`.
    std::vector<float> Render(double peak) const;

private:
    std::vector<double> left;
    std::vector<double> right;
};

// Mono effects: trims nothing, scales the peak and adds a short fade-out.
std::vector<float> FinishEffect(std::vector<double> samples, double peak);

}  // namespace Tintwell::Sound
