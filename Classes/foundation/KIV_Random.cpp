#include "KIV_Random.h"

#include <cstdint>

#include "KIV_Assert.h"
#include "KIV_PDTimeMeter.h"
#include "KIV_Ptr.h"
#include "KIV_XorShiftRandom.h"

namespace Kiv {

namespace {

// The device's random seed: the monotonic clock in milliseconds, as a non-negative int.
int ClockSeed() {
    return static_cast<int>(_GetCurrentTick() & 0x7fffffffu);
}

}  // namespace

int Random::GetInt(int n) {
    KIV_ASSERT(n > 0);
    return GetInt() % n;
}

int Random::GetInt(int lo, int hi) {
    KIV_ASSERT(hi >= lo);
    // The range is computed in 64 bits: hi - lo + 1 may exceed the int range.
    int64_t range = static_cast<int64_t>(hi) - lo + 1;
    return static_cast<int>(lo + GetInt() % range);
}

bool Random::GetBool() {
    return GetInt() % 2 == 0;
}

double Random::GetDouble() {
    return (GetInt() % 1000000000) / 1000000000.0;
}

double Random::GetDouble(double lo, double hi) {
    return lo + GetDouble() * (hi - lo);
}

double Random::GetDouble(double max) {
    KIV_ASSERT(max > 0);
    return GetDouble(0, max);
}

Random* Random::Shared() {
    static Random* shared = nullptr;
    if (!shared) {
        shared = CreateGenerator();
        shared->AddRef();
    }
    return shared;
}

Random* Random::CreateGenerator() {
    return new XorShiftRandom(ClockSeed());
}

Random* Random::CreateGenerator(int seed) {
    return new XorShiftRandom(seed);
}

}  // namespace Kiv
