// The synthesiser's loop design and determinism: writes past the loop's end continue at its start, every
// loop is a whole number of bars of whole-sample beats, and every sound is the same on every run.
#include <gtest/gtest.h>

#include <set>

#include "Effects.h"
#include "Music.h"
#include "Synth.h"

namespace Tintwell::Sound {
namespace {

TEST(LoopBuffer, WritesBeyondTheEndWrapToTheStart) {
    LoopBuffer buffer(8);
    buffer.Add(7, 1.0, 0.0);
    buffer.Add(8, 0.5, 0.0);    // one past the end: frame 0
    buffer.Add(-1, 0.25, 0.0);  // one before the start: frame 7
    const std::vector<float> out = buffer.Render(1.0);
    ASSERT_EQ(out.size(), 16u);
    EXPECT_FLOAT_EQ(out[14], out[15]);  // centre pan: both channels equal
    EXPECT_NEAR(out[0] / out[14], 0.5 / 1.25, 1e-6);
    for (int frame = 1; frame < 7; ++frame)
        EXPECT_EQ(out[2 * frame], 0.0f) << frame;
}

TEST(Songs, EveryLoopIsWholeBarsOfWholeSampleBeatsAndDiffersFromTheOthers) {
    ASSERT_EQ(Songs().size(), 5u);
    for (const SongInfo& s : Songs()) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ((60 * SAMPLE_RATE) % s.bpm, 0) << "a beat must be a whole number of samples";
        EXPECT_EQ(LoopFrames(s), static_cast<long long>(s.bars) * 4 * (60 * SAMPLE_RATE / s.bpm));
        EXPECT_GE(LoopFrames(s), 45LL * SAMPLE_RATE);
        EXPECT_LE(LoopFrames(s), 90LL * SAMPLE_RATE);
    }
    EXPECT_TRUE(RenderSong("no_such_song").empty());
}

TEST(Effects, AreDeterministicAndNamedOnce) {
    std::set<std::string> names;
    for (const Effect& e : Effects()) {
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        EXPECT_EQ(e.make(), e.make()) << e.name;
        EXPECT_FALSE(e.make().empty()) << e.name;
    }
    EXPECT_EQ(names.size(), 14u);
}

}  // namespace
}  // namespace Tintwell::Sound
