/*
 * Steps a 64-bit state by shifts and xors, so equal seeds give equal sequences.
 */
#include "KIV_XorShiftRandom.h"

namespace Kiv {

namespace {

constexpr int DEFAULT_SEED = 74565;

}  // namespace

XorShiftRandom::XorShiftRandom() : state(0) {
    Initialize(DEFAULT_SEED);
}

XorShiftRandom::XorShiftRandom(int seed) : state(0) {
    Initialize(seed);
}

void XorShiftRandom::Initialize(int seed) {
    // State 0 would never change, because shifting and xoring zero gives zero, and every number
    // would be 0.
    if (seed == 0) seed = DEFAULT_SEED;
    state = static_cast<uint64_t>(static_cast<int64_t>(seed));
}

int XorShiftRandom::GetInt() {
    uint64_t previous = state;
    uint64_t next = previous ^ (previous << 21);
    next ^= next >> 35;
    next ^= next << 4;
    state = next;
    return static_cast<int>(previous & 0x7fffffffu);
}

}  // namespace Kiv
