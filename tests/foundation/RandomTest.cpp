/*
 * Checks the xorshift generator against an independent copy of its step and then checks how the
 * ranged calls derive their results from the raw values. The generator is deterministic, so equal
 * seeds must give equal sequences, and a twin with the same seed can predict each result. That
 * works only while both generators have made the same number of draws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FoundationTestSupport.h"
#include "KIV_Ptr.h"
#include "KIV_Random.h"
#include "KIV_XorShiftRandom.h"

using namespace Kiv;
using KivTest::FoundationTest;

namespace {

std::vector<int> Sequence(Random* random, int n) {
    std::vector<int> values;
    for (int i = 0; i < n; ++i)
        values.push_back(random->GetInt());
    return values;
}

// Reference step of the generator, written out independently of the class.
uint64_t Step(uint64_t s) {
    // The arithmetic is on unsigned 64-bit values and the three shifts must keep this order. A
    // zero state would map to itself forever, and SeedingRules expects seed 0 to behave like 74565
    // instead.
    s ^= s << 21;
    s ^= s >> 35;
    s ^= s << 4;
    return s;
}

}  // namespace

using RandomTest = FoundationTest;

TEST_F(RandomTest, SeedingRules) {
    Ptr<XorShiftRandom> zero = new XorShiftRandom(0);
    Ptr<XorShiftRandom> fixed = new XorShiftRandom(74565);
    Ptr<XorShiftRandom> byDefault = new XorShiftRandom();
    EXPECT_EQ(Sequence(zero, 20), Sequence(fixed, 20));
    EXPECT_EQ(Sequence(byDefault, 20), Sequence(new XorShiftRandom(74565), 20));
    Ptr<XorShiftRandom> minusOne = new XorShiftRandom(-1);
    EXPECT_EQ(minusOne->GetState(), ~0ull) << "the seed is sign-extended";
    minusOne->Initialize(5);
    EXPECT_EQ(minusOne->GetInt(), 5) << "the first value comes from the state before the step";
}

TEST_F(RandomTest, StepsMatchTheReference) {
    Ptr<XorShiftRandom> random = new XorShiftRandom(-123456789);
    // The signed cast comes first so that the seed's sign fills the upper 32 bits before the value
    // is taken as unsigned.
    uint64_t state = static_cast<uint64_t>(static_cast<int64_t>(-123456789));
    for (int i = 0; i < 1000; ++i) {
        int value = random->GetInt();
        // Only the low 31 bits of the state are returned, which keeps the value from being
        // negative.
        EXPECT_EQ(value, static_cast<int>(state & 0x7fffffff));
        EXPECT_GE(value, 0);
        state = Step(state);
    }
    EXPECT_EQ(random->GetState(), state);
}

TEST_F(RandomTest, DerivedRanges) {
    Ptr<Random> random = Random::CreateGenerator(99);
    Ptr<Random> twin = Random::CreateGenerator(99);
    for (int i = 0; i < 200; ++i) {
        // A range of one value still uses up a draw, so the twin has to draw as well. Each round
        // makes seven draws on both sides; a change in what any call consumes shifts the
        // comparisons that follow.
        EXPECT_EQ(random->GetInt(3, 3), 3);
        twin->GetInt();
        int raw = twin->GetInt();
        EXPECT_EQ(random->GetBool(), raw % 2 == 0);
        raw = twin->GetInt();
        EXPECT_EQ(random->GetInt(10), raw % 10);
        raw = twin->GetInt();
        // Both ends are included, so there are 11 possible values: a raw 27 leaves 5 and gives 0.
        EXPECT_EQ(random->GetInt(-5, 5), -5 + raw % 11);
        raw = twin->GetInt();
        double d = random->GetDouble();
        // A raw 1500000000 leaves 500000000 and gives 0.5; the remainder stays below 1e9, so 1.0
        // is not reached.
        EXPECT_EQ(d, (raw % 1000000000) / 1e9);
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
        double ranged = random->GetDouble(2.0, 4.0);
        EXPECT_GE(ranged, 2.0);
        EXPECT_LT(ranged, 4.0);
        EXPECT_LT(random->GetDouble(0.5), 0.5);
        twin->GetInt();
        twin->GetInt();
    }
    Ptr<Random> wide = Random::CreateGenerator(5);
    // The range holds 2 to the power 32 values, which an int cannot count. The first raw value
    // equals the seed 5, hence the minimum plus 5.
    EXPECT_EQ(wide->GetInt(-2147483647 - 1, 2147483647), -2147483647 - 1 + 5)
        << "the full int range does not overflow";
    EXPECT_EXIT(random->GetInt(0), ::testing::ExitedWithCode(1), "Runtime error KIV_Random.cpp");
    EXPECT_EXIT(random->GetDouble(0.0), ::testing::ExitedWithCode(1), "Runtime error KIV_Random.cpp");
    EXPECT_EXIT(random->GetInt(5, 4), ::testing::ExitedWithCode(1), "Runtime error KIV_Random.cpp");
}

TEST_F(RandomTest, SharedGeneratorIsKept) {
    Random* shared = Random::Shared();
    Object::DeleteUnused();
    EXPECT_EQ(Random::Shared(), shared);
    EXPECT_GE(shared->GetInt(), 0);
}
