/*
 * Renders the music loops from the scores in SongBook. RenderSong looks a score up by name and a
 * Renderer mixes it bar by bar into a LoopBuffer, each bar layering pads, bass, arpeggio, melody,
 * drums and bubbles. Positions are counted in sample frames from a whole-number beat, and notes
 * that run past the end wrap round to the beginning, which makes the loop seamless. Reverb and
 * peak scaling need the complete mix, so they come after the last bar. Drum noise and bubbles
 * share one generator, so the order of the calls is part of the sound.
 */
#include "Music.h"

#include <cmath>

#include "Synth.h"

namespace Tintwell::Sound {

namespace {

// The loudest sample of a loop: well below the effects' peak, so music sits behind them.
constexpr double MUSIC_PEAK = 0.4;

// Chooses the formula in Lead, which plays both the arpeggio and the melody.
enum class Voice { Mallet, Keys, Marimba, Glass };

// How loud each part of a loop plays (0: silent), and how much room it has.
struct Mix {
    // Songs name just the fields they change, so pad, bass and reverb are on unless set otherwise
    // and the rest are off. Designated initialisers have to follow the order of declaration here.
    double pad = 0.5;
    double bass = 0.5;
    double kick = 0.0;
    double hats = 0.0;
    double claps = 0.0;
    double bubbles = 0.0;
    double reverb = 0.25;
};

// Degrees count from 0, the key note. The scale and both progressions must not be empty, since
// their sizes are used as divisors.
struct Song {
    SongInfo info;
    int root = 60;            // MIDI note of the key
    std::vector<int> scale;   // semitones above the root
    std::vector<int> chords;  // scale degree of each bar's chord, cycling
    std::vector<int> bridge;  // the progression of the loop's middle third
    Voice lead = Voice::Mallet;
    int arpSteps = 0;  // arpeggio notes per beat (0: none)
    std::uint32_t seed = 1;
    Mix mix;
};

Song MakeSong(SongInfo info, int root, std::vector<int> scale, std::vector<int> chords,
              std::vector<int> bridge, Voice lead, int arpSteps, std::uint32_t seed, Mix mix) {
    return {info, root, std::move(scale), std::move(chords), std::move(bridge), lead, arpSteps, seed, mix};
}

const std::vector<Song>& SongBook() {
    const std::vector<int> major = {0, 2, 4, 5, 7, 9, 11};
    // Built once and left unchanged; a Renderer keeps a reference to its entry instead of a copy.
    static const std::vector<Song> songs = {
        // Menu: calm C major mallets over pads, only a shaker.
        MakeSong({"bk_menu", 100, 24}, 60, major, {0, 5, 3, 4}, {3, 4, 2, 5}, Voice::Mallet, 2, 101,
                 {.pad = 0.55, .bass = 0.4, .hats = 0.12, .reverb = 0.3}),
        // Game 1: relaxed D dorian keys with a soft groove.
        MakeSong({"bk_game1", 90, 24}, 62, {0, 2, 3, 5, 7, 9, 10}, {0, 3, 0, 6}, {5, 3, 6, 4}, Voice::Keys, 0,
                 202, {.pad = 0.45, .bass = 0.6, .kick = 0.35, .hats = 0.25, .reverb = 0.22}),
        // Game 2: A minor marimba in sixteenths, claps on two and four.
        MakeSong({"bk_game2", 105, 28}, 57, {0, 2, 3, 5, 7, 8, 10}, {0, 5, 2, 6}, {3, 4, 0, 4},
                 Voice::Marimba, 4, 303,
                 {.pad = 0.35, .bass = 0.55, .kick = 0.3, .hats = 0.2, .claps = 0.22, .reverb = 0.2}),
        // Game 3 (Atlantis): slow E lydian glass over long pads and bubbles, no drums.
        MakeSong({"bk_game3", 70, 18}, 52, {0, 2, 4, 6, 7, 9, 11}, {0, 1, 0, 5}, {3, 1, 5, 1}, Voice::Glass,
                 0, 404, {.pad = 0.8, .bass = 0.3, .bubbles = 0.6, .reverb = 0.5}),
        // Game 4: brighter F major mallets, four on the floor.
        MakeSong({"bk_game4", 120, 32}, 65, major, {0, 4, 5, 3}, {1, 4, 0, 5}, Voice::Mallet, 2, 505,
                 {.pad = 0.4, .bass = 0.55, .kick = 0.3, .hats = 0.3, .reverb = 0.22}),
    };
    return songs;
}

// A 5 ms fade at the end of every note, so cutting its decay never clicks.
double Tail(long long i, long long total) {
    // SAMPLE_RATE / 200 is 220 frames in integer arithmetic. The last sample of a note has left =
    // 1 and so plays at 1/220 of its level.
    const long long left = total - i;
    return left >= SAMPLE_RATE / 200 ? 1.0 : static_cast<double>(left) / (SAMPLE_RATE / 200);
}

long long BeatFrames(const SongInfo& s) {
    // 100 bpm gives exactly 26460 frames. A tempo that doesn't divide 2646000 would be rounded
    // down and play slightly fast, but bars and loop would still fit, as both are multiples of
    // this value.
    return 60LL * SAMPLE_RATE / s.bpm;
}

// Meant for a single Run: a second one would add the notes to a buffer that already holds them and
// continue the random sequence.
class Renderer {
public:
    explicit Renderer(const Song& score)
        : song(score),
          beat(BeatFrames(score.info)),
          buffer(static_cast<std::size_t>(LoopFrames(score.info))),
          rnd(score.seed) {}

    std::vector<float> Run() {
        for (int bar = 0; bar < song.info.bars; ++bar)
            Bar(bar);
        // Has to follow the last bar, because the reverb carries the end of the loop over into its
        // start.
        buffer.Reverb(song.mix.reverb, 0.72);
        return buffer.Render(MUSIC_PEAK);
    }

private:
    // Turns a scale degree into a MIDI note, moving up an octave for each time round the scale.
    // With root 62 and the dorian scale, degree 10 becomes d = 3 and one octave: 62 + 5 + 12 = 79.
    // The double remainder keeps d in range for negative degrees as well.
    int Degree(int degree, int octave = 0) const {
        const int n = static_cast<int>(song.scale.size());
        const int d = ((degree % n) + n) % n;
        return song.root + song.scale[d] + 12 * (octave + (degree - d) / n);
    }

    // The loop opens sparsely: the first bars carry only pads and bass, a breath at the seam.
    bool Full(int bar) const { return bar >= 2 && bar < song.info.bars - 1; }

    void Bar(int bar) {
        // With 24 bars the bridge covers bars 8 to 15; with 28 the divisions round down and it
        // covers 9 to 17.
        const bool middle = bar >= song.info.bars / 3 && bar < 2 * song.info.bars / 3;
        const std::vector<int>& progression = middle ? song.bridge : song.chords;
        // Indexed by the bar within the whole loop, not within the section, so a bridge starting
        // at bar 9 begins with its second chord (9 % 4 = 1).
        const int chord = progression[static_cast<std::size_t>(bar) % progression.size()];
        const long long start = bar * 4 * beat;
        // Every other scale degree stacks up a triad: in C major, chord 5 gives notes 69, 72 and
        // 76, which are A, C and E.
        const int tones[3] = {Degree(chord), Degree(chord + 2), Degree(chord + 4)};
        if (song.mix.pad > 0) {
            for (int k = 0; k < 3; ++k)
                Pad(start, tones[k], 4 * beat, song.mix.pad * 0.16, -0.5 + 0.5 * k);
        }
        if (song.mix.bass > 0) {
            for (int b = 0; b < 4; ++b) {
                // Songs without a kick get bass on the first and third beats only.
                if (song.mix.kick == 0 && b % 2 == 1) continue;
                // Two octaves below the chord; with a kick, the fourth beat jumps up a fifth (7
                // semitones) to lead into the next bar.
                Bass(start + b * beat, Degree(chord, -2) + (b == 3 && song.mix.kick > 0 ? 7 : 0),
                     song.mix.bass * 0.5);
            }
        }
        if (song.arpSteps > 0 && Full(bar)) {
            const int steps = 4 * song.arpSteps;
            for (int s = 0; s < steps; ++s) {
                // Six-note pattern: the three chord tones, then the same three an octave higher.
                const int note = tones[s % 3] + 12 * ((s / 3) % 2);
                // Multiplying before dividing keeps rounding from adding up over the steps.
                // Alternate notes go right and left.
                Lead(start + s * beat / song.arpSteps, note, 0.12, (s % 2 == 0) ? 0.35 : -0.35, 0.18);
            }
        }
        Melody(bar, start, chord);
        Drums(bar, start);
        if (song.mix.bubbles > 0) {
            for (int k = 0; k < 5; ++k)
                Bubble(start + static_cast<long long>(rnd.Range(0, 4.0) * beat), rnd.Range(500, 1300));
        }
    }

    // A phrase of two bars is made once per pair from the seed and repeated with a varied ending.
    void Melody(int bar, long long start, int chord) {
        const bool answer = bar % 4 >= 2;
        if (!Full(bar) && song.lead != Voice::Glass) return;
        // The generator is reseeded in every bar from values that are equal for both bars of a
        // pair, so the two share rhythm and steps and differ by their chord. Groups of four bars
        // take one of three variants, so the material returns after 12 bars.
        Random phrase(song.seed * 31 + static_cast<std::uint32_t>((bar / 4) % 3) * 7 + (answer ? 3 : 0));
        const int slots = 8;
        for (int s = 0; s < slots; ++s) {
            const double p = phrase.Next();
            // Leaves the slot silent: about 30% of the slots sound for glass and 58% for the other
            // voices.
            if (p < (song.lead == Voice::Glass ? 0.7 : 0.42)) continue;
            const int step = static_cast<int>(phrase.Range(0, 5));
            // Steps 0 to 4 land 0, 2, 4, 1 and 5 degrees above the chord, so three of the five are
            // chord tones.
            const int note = Degree(chord + (step == 4 ? 5 : step * 2 % 5), 1);
            // Slots are half a beat apart and the odd ones come a twelfth of a beat late, for
            // swing: at 90 bpm slot 1 starts at 14700 + 2450 = 17150 frames.
            const long long at = start + s * beat / 2 + ((s % 2 == 1) ? beat / 12 : 0);
            Lead(at, note, song.lead == Voice::Glass ? 0.22 : 0.26, phrase.Range(-0.3, 0.3),
                 song.lead == Voice::Glass ? 1.2 : 0.45);
        }
    }

    void Drums(int bar, long long start) {
        if (!Full(bar) && bar != song.info.bars - 1) return;
        for (int b = 0; b < 4; ++b) {
            // Below 120 bpm the kick plays on beats one and three, from 120 on every beat.
            if (song.mix.kick > 0 && (b % 2 == 0 || song.info.bpm >= 120))
                Kick(start + b * beat, song.mix.kick);
            if (song.mix.claps > 0 && b % 2 == 1) Noise(start + b * beat, 0.12, 1800, song.mix.claps, 0.2);
            for (int e = 0; e < 2; ++e) {
                if (song.mix.hats > 0) {
                    // The off-beat hat comes a tenth of a beat late and is the louder of the two.
                    const long long swing = e == 1 ? beat / 10 : 0;
                    Noise(start + b * beat + e * beat / 2 + swing, 0.035, 8000,
                          song.mix.hats * (e == 0 ? 0.6 : 1.0), 0.45);
                }
            }
        }
    }

    void Pad(long long at, int note, long long length, double level, double pan) {
        const double hz = NoteHz(note);
        const double seconds = static_cast<double>(length) / SAMPLE_RATE;
        const long long total = length + SAMPLE_RATE;  // release runs into the next bar
        for (long long i = 0; i < total; ++i) {
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            // The three parts add up to the bar plus one second, exactly the frames rendered: a
            // 2.4 s bar rises for 0.72 s, holds for 1.32 s and fades for 1.36 s, across the next
            // bar's entry.
            const double env = Swell(t, seconds * 0.3, seconds * 0.55, seconds * 0.15 + 1.0);
            // The second oscillator is 0.3% sharp and beats slowly against the first, which widens
            // the sound; the third adds the octave below.
            const double v = Soft(hz * t) + 0.6 * Sine(hz * 1.003 * t + 0.3) + 0.4 * Sine(hz * 0.5 * t);
            buffer.Add(at + i, v * env * level, pan);
        }
    }

    void Bass(long long at, int note, double level) {
        const double hz = NoteHz(note);
        const long long total = SAMPLE_RATE * 14 / 10;
        for (long long i = 0; i < total; ++i) {
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            buffer.Add(
                at + i,
                level * (Sine(hz * t) + 0.25 * Sine(2 * hz * t)) * Pluck(t, 0.008, 0.22) * Tail(i, total), 0);
        }
    }

    void Lead(long long at, int note, double level, double pan, double decay) {
        const double hz = NoteHz(note);
        // After five decay times a plain decay is down to about 0.7%. Keys decays more slowly and
        // has more left, which is why Tail closes the note.
        const long long total = static_cast<long long>(SAMPLE_RATE * decay * 5);
        for (long long i = 0; i < total; ++i) {
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            double v = 0;
            switch (song.lead) {
                case Voice::Mallet:
                    // The inner sine bends the phase at four times the pitch and dies within a
                    // fraction of a second: a hard strike, then a nearly pure tone.
                    v = Sine(hz * t + 0.2 * Sine(hz * 4 * t) * std::exp(-t / 0.05)) * Pluck(t, 0.002, decay);
                    break;
                case Voice::Keys:
                    v = (Soft(hz * t) + 0.3 * Sine(hz * 2 * t + 0.15 * Sine(hz * t))) *
                        Pluck(t, 0.006, decay * 1.4);
                    break;
                case Voice::Marimba:
                    v = (Sine(hz * t) + 0.4 * Sine(hz * 4 * t) * std::exp(-t / 0.02)) *
                        Pluck(t, 0.001, decay * 0.5);
                    break;
                case Voice::Glass:
                    // Uses a swell instead of a pluck, so glass fades in softly; the partial at
                    // 2.01 drifts against the true octave and shimmers.
                    v = (Sine(hz * t) + 0.3 * Sine(hz * 2.01 * t)) * Swell(t, 0.08, 0.1, decay * 3);
                    break;
            }
            buffer.Add(at + i, v * level * Tail(i, total), pan);
        }
    }

    void Kick(long long at, double level) {
        const long long total = SAMPLE_RATE / 2;
        double phase = 0;
        for (long long i = 0; i < total; ++i) {
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            // Drops from 138 Hz towards 48 Hz within about a tenth of a second, which gives the
            // thump its punch. The phase is summed because the pitch moves.
            phase += (48 + 90 * std::exp(-t / 0.03)) / SAMPLE_RATE;
            buffer.Add(at + i, level * Sine(phase) * Pluck(t, 0.002, 0.09) * Tail(i, total), 0);
        }
    }

    void Noise(long long at, double length, double hz, double level, double pan) {
        Filter f;
        // Three times the nominal length is six decay times, where about 0.25% is left, so Tail
        // isn't needed.
        const long long total = static_cast<long long>(length * SAMPLE_RATE * 3);
        for (long long i = 0; i < total; ++i) {
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            f.Run(rnd.Noise(), hz, 0.8);
            buffer.Add(at + i, level * 0.5 * f.high * Pluck(t, 0.001, length / 2), pan);
        }
    }

    void Bubble(long long at, double hz) {
        const long long total = SAMPLE_RATE / 8;
        double phase = 0;
        const double pan = rnd.Range(-0.7, 0.7);
        for (long long i = 0; i < total; ++i) {
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            // The pitch rises by 37.5% over the eighth of a second: 500 Hz ends near 687 Hz.
            phase += hz * (1 + 3 * t) / SAMPLE_RATE;
            buffer.Add(at + i, song.mix.bubbles * 0.12 * Sine(phase) * Pluck(t, 0.002, 0.025), pan);
        }
    }

    const Song& song;
    long long beat;
    // Members are initialised in this order, and the song must outlive the renderer because it is
    // held by reference.
    LoopBuffer buffer;
    Random rnd;
};

}  // namespace

const std::vector<SongInfo>& Songs() {
    static const std::vector<SongInfo> infos = [] {
        std::vector<SongInfo> v;
        for (const Song& s : SongBook())
            v.push_back(s.info);
        return v;
    }();
    return infos;
}

long long LoopFrames(const SongInfo& song) {
    // Built from the rounded beat, so it matches the bar positions exactly: 24 bars at 100 bpm
    // make 96 * 26460 = 2540160 frames, or 57.6 s.
    return static_cast<long long>(song.bars) * 4 * BeatFrames(song);
}

std::vector<float> RenderSong(const std::string& name) {
    for (const Song& s : SongBook()) {
        // A new Renderer for each call starts again from the song's seed and an empty mix.
        if (s.info.name == name) return Renderer(s).Run();
    }
    return {};
}

}  // namespace Tintwell::Sound
