/*
 * Synthesises each sound effect as one channel of doubles at SAMPLE_RATE. A maker function takes a
 * zeroed buffer from Silence, which fixes the effect's length, then either computes samples
 * directly or lets the Add helpers mix bubbles, bells and noise on top of what is there. Levels
 * are only relative to each other and sums may pass 1, so the result needs scaling before it is
 * stored. Random numbers come from generators with fixed seeds, so adding or removing a draw
 * changes what follows it. Effects() pairs each maker with its name.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>

#include "Synth.h"

namespace Tintwell::Sound {

namespace {

// The length is cut to whole samples: 0.045 s gives 1984, not 1984.5. The helpers stop at the end
// of this buffer, so a sound started too late is cut short.
std::vector<double> Silence(double seconds) {
    return std::vector<double>(static_cast<std::size_t>(seconds * SAMPLE_RATE), 0.0);
}
double Time(std::size_t i) {
    return static_cast<double>(i) / SAMPLE_RATE;
}

// A bubble: a sine whose pitch rises quickly while it decays, the sound of a drop into liquid.
void AddBubble(std::vector<double>& out, double start, double hz, double length, double level) {
    // The pitch moves, so the phase is summed sample by sample; multiplying the current frequency
    // by t would give a different sweep.
    double phase = 0;
    const std::size_t first = static_cast<std::size_t>(start * SAMPLE_RATE);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = Time(i - first);
        if (t > length) break;
        // Climbs from hz to 2.6 times hz over the bubble's length, so 620 Hz ends at 1612 Hz.
        const double f = hz * (1 + 1.6 * t / length);
        phase += f / SAMPLE_RATE;
        const double tail = std::min(1.0, (length - t) / 0.005);  // no click where the bubble is cut
        out[i] += level * Sine(phase) * Pluck(t, 0.002, length / 3.5) * tail;
    }
}

// A bell: two inharmonic partials with a frequency-modulated shimmer.
void AddBell(std::vector<double>& out, double start, double hz, double decay, double level) {
    const std::size_t first = static_cast<std::size_t>(start * SAMPLE_RATE);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = Time(i - first);
        const double env = Pluck(t, 0.003, decay);
        // The envelope starts from 0 in its attack, so without the 0.05 s condition the loop would
        // end on its first sample.
        if (t > 0.05 && env < 1e-4) break;
        // The modulation fades faster than the bell itself, leaving a bright strike and a purer
        // ring. Its greatest swing, 1.2 times 0.25, shifts the phase by 0.3 of a cycle.
        const double mod = Sine(hz * 3.5 * t) * 1.2 * std::exp(-t / (decay * 0.4));
        out[i] += level * env *
                  (Sine(hz * t + mod * 0.25) + 0.35 * Sine(hz * 2.76 * t) * std::exp(-t / (decay * 0.5)));
    }
}

void AddNoise(std::vector<double>& out, double start, double length, double lowHz, double highHz,
              double level, std::uint32_t seed) {
    // A generator of its own keeps this noise from disturbing the caller's sequence of draws.
    Random rnd(seed);
    Filter filter;
    const std::size_t first = static_cast<std::size_t>(start * SAMPLE_RATE);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = Time(i - first);
        if (t > length) break;
        // Runs from 0 to 1 and drives both the cutoff, which falls when highHz is below lowHz, and
        // the loudness: the sine factor is 0.45 at the start, peaks at about u = 0.41 and reaches
        // 0 at the end.
        const double u = t / length;
        filter.Run(rnd.Noise(), lowHz + (highHz - lowHz) * u, 1.2);
        // Audible from the first milliseconds, swelling to the middle and fading to the end.
        out[i] += level * filter.band * std::min(1.0, t / 0.004) * std::sin(M_PI * (0.15 + 0.85 * u));
    }
}

std::vector<double> Button() {
    auto out = Silence(0.045);
    Random rnd(11);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // Three decays without an attack: the noise is gone first and leaves the click, while the
        // 950 Hz tone lasts longest.
        out[i] = Sine(1900 * t) * std::exp(-t / 0.006) + 0.3 * rnd.Noise() * std::exp(-t / 0.002) +
                 0.4 * Sine(950 * t) * std::exp(-t / 0.01);
    }
    return out;
}

std::vector<double> Color() {
    auto out = Silence(0.09);
    AddBubble(out, 0, 620, 0.08, 1.0);
    return out;
}

std::vector<double> Flow() {
    auto out = Silence(2.1);
    Random rnd(23);
    Filter f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // Both parts end together. The swell starts falling at 0.08 + 1.3 = 1.38 s, and the
        // constant 0.4 is withdrawn over the same 0.7 s, so the level is 0.4 at the start, 1 on
        // the plateau, 0.5 at 1.73 s and 0 from 2.08 s.
        const double env =
            0.4 + 0.6 * Swell(t, 0.08, 1.3, 0.7) - (t > 1.38 ? 0.4 * std::min(1.0, (t - 1.38) / 0.7) : 0.0);
        // Two slow sines of unrelated rates move the cutoff between 0 and 1000 Hz without an
        // obvious repeat.
        f.Run(rnd.Noise(), 500 + 300 * Sine(3.1 * t) + 200 * Sine(7.3 * t), 0.9);
        out[i] = 0.35 * f.band * env + 0.15 * f.low * env;
    }
    // These draws continue the generator that made the noise, so a different buffer length would
    // also move all the bubbles.
    for (int k = 0; k < 26; ++k) {
        const double start = rnd.Range(0.02, 1.6);
        // Later bubbles are quieter: the factor is about 0.99 for a start at 0.02 s and 0.06 at
        // 1.6 s.
        AddBubble(out, start, rnd.Range(300, 900), rnd.Range(0.04, 0.12),
                  rnd.Range(0.2, 0.5) * (1.7 - start) / 1.7);
    }
    return out;
}

std::vector<double> Tube() {
    auto out = Silence(0.55);
    AddNoise(out, 0, 0.4, 2600, 900, 0.5, 31);
    // The clunk at the end of the slide: a low thump with a short metallic ring.
    const std::size_t hit = static_cast<std::size_t>(0.38 * SAMPLE_RATE);
    for (std::size_t i = hit; i < out.size(); ++i) {
        const double t = Time(i - hit);
        // The phase is in cycles, so 90t - 30t² means a pitch of 90 - 60t Hz, a slight droop. It
        // is added because the slide's noise lasts until 0.4 s, 20 ms past the hit.
        out[i] += Sine(90 * t - 30 * t * t) * std::exp(-t / 0.05) +
                  0.3 * (Sine(1230 * t) + Sine(1867 * t)) * std::exp(-t / 0.04);
    }
    return out;
}

// Sizes 1 and 2 have their own settings and any other value gets the largest. One main bubble
// starts at once, the loop adds 0, 2 or 6 smaller ones, and the splash noise begins at size 2.
std::vector<double> Water(int size) {
    Random rnd(40 + size);
    const double length = size == 1 ? 0.26 : size == 2 ? 0.45 : 0.72;
    auto out = Silence(length);
    const int bubbles = size == 1 ? 1 : size == 2 ? 3 : 7;
    AddBubble(out, 0, size == 1 ? 520 : 380, length * 0.6, 1.0);
    for (int k = 1; k < bubbles; ++k) {
        AddBubble(out, rnd.Range(0.02, length * 0.6), rnd.Range(300, 800), rnd.Range(0.05, 0.12),
                  rnd.Range(0.3, 0.6));
    }
    if (size > 1) AddNoise(out, 0, length * 0.8, 3000, 1200, size == 2 ? 0.25 : 0.4, 50 + size);
    return out;
}

std::vector<double> BadMove() {
    auto out = Silence(0.3);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // Multiplied by t again below, this gives a phase of 110t - 40t², so the pitch heard falls
        // at 80 Hz per second, from 110 to 86 Hz over the buffer.
        const double f = 110 - 40 * t;
        double buzz = 0;
        // Odd harmonics at 1/h strength are the start of a square wave, which makes the buzz.
        for (int h = 1; h <= 7; h += 2)
            buzz += Sine(f * h * t) / h;
        out[i] = (0.9 * Sine(f * t) + 0.35 * buzz) * Pluck(t, 0.004, 0.08);
    }
    return out;
}

std::vector<double> StarFall() {
    auto out = Silence(0.8);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // Falls exponentially from 1500 Hz to 1500 * 0.22 = 330 Hz at 0.8 s, with a 1% vibrato at
        // 7 Hz.
        const double f = 1500 * std::pow(0.22, t / 0.8) * (1 + 0.01 * Sine(7 * t));
        phase += f / SAMPLE_RATE;
        out[i] = (Sine(phase) + 0.25 * Sine(2 * phase)) * Swell(t, 0.01, 0.45, 0.34);
    }
    AddNoise(out, 0, 0.8, 4000, 600, 0.35, 61);
    return out;
}

std::vector<double> Star() {
    auto out = Silence(0.45);
    AddBell(out, 0, 1760, 0.12, 1.0);
    AddBell(out, 0.04, 2637, 0.09, 0.5);
    return out;
}

std::vector<double> LevelComplete() {
    auto out = Silence(2.2);
    // The first four are played as a run 0.12 s apart; the fifth sounds only on top of the final
    // chord.
    const double notes[5] = {72, 76, 79, 84, 88};
    for (int k = 0; k < 4; ++k)
        AddBell(out, 0.12 * k, NoteHz(notes[k]), 0.25, 0.7);
    // The final chord, held and fading.
    for (double n : {72.0, 76.0, 79.0, 84.0})
        AddBell(out, 0.55, NoteHz(n), 0.6, 0.45);
    AddBell(out, 0.55, NoteHz(notes[4]), 0.5, 0.3);
    // The low tone starts with the chord, so its time is counted from 0.55 s. Its swell takes 1.62
    // s and is over at 2.17 s, just inside the buffer.
    for (std::size_t i = static_cast<std::size_t>(0.55 * SAMPLE_RATE); i < out.size(); ++i) {
        const double t = Time(i) - 0.55;
        out[i] += 0.25 * Soft(NoteHz(48) * t) * Swell(t, 0.02, 0.6, 1.0);
    }
    return out;
}

std::vector<double> MsgBox() {
    auto out = Silence(0.3);
    AddNoise(out, 0, 0.28, 500, 2500, 0.5, 71);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        phase += (380 + 500 * t) / SAMPLE_RATE;
        out[i] += 0.6 * Sine(phase) * Pluck(t, 0.005, 0.05);
    }
    return out;
}

std::vector<double> Tip() {
    auto out = Silence(0.24);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // The second blip gets a shifted time, and Pluck returns 0 for negative times, so it stays
        // silent until 0.07 s.
        out[i] =
            0.7 * Sine(880 * t) * Pluck(t, 0.003, 0.04) + 0.7 * Sine(1320 * t) * Pluck(t - 0.07, 0.003, 0.06);
    }
    return out;
}

std::vector<double> Success() {
    auto out = Silence(0.95);
    AddBell(out, 0, NoteHz(76), 0.3, 0.7);
    AddBell(out, 0.1, NoteHz(80), 0.3, 0.6);
    AddBell(out, 0.2, NoteHz(83), 0.35, 0.6);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        out[i] += 0.25 * Soft(NoteHz(64) * t) * Swell(t, 0.05, 0.4, 0.45);
    }
    return out;
}

}  // namespace

const std::vector<Effect>& Effects() {
    // Built on the first call and kept, so the returned reference stays valid. The makers take no
    // arguments, so the water sizes are bound by lambdas without captures, which convert to plain
    // function pointers.
    static const std::vector<Effect> effects = {
        {"badmove", BadMove},
        {"button", Button},
        {"color", Color},
        {"flow", Flow},
        {"levelcomplete", LevelComplete},
        {"msgbox", MsgBox},
        {"star", Star},
        {"starfall", StarFall},
        {"success", Success},
        {"tip", Tip},
        {"tube", Tube},
        {"water1", [] { return Water(1); }},
        {"water2", [] { return Water(2); }},
        {"water3", [] { return Water(3); }},
    };
    return effects;
}

}  // namespace Tintwell::Sound
