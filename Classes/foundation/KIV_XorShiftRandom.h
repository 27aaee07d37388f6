// The framework's generator: a 64-bit xorshift (21, 35, 4) that returns the low 31 bits of the state
// before each step.
#pragma once

#include <cstdint>

#include "KIV_Random.h"

namespace Kiv {

class XorShiftRandom : public Random {
public:
    XorShiftRandom();
    explicit XorShiftRandom(int seed);

    using Random::GetInt;
    // The seed sign-extended to 64 bits; 0 is replaced by 74565.
    void Initialize(int seed) override;
    int GetInt() override;
    uint64_t GetState() const { return state; }

private:
    uint64_t state;
};

}  // namespace Kiv
