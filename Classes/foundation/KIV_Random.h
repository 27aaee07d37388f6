// Pseudo-random numbers for decorative effects and the pack-status saving: the abstract generator with its
// derived ranges, and the process-wide shared generator.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class Random : public Object {
public:
    ~Random() override = default;
    virtual void Initialize(int seed) = 0;
    // 0 ... 2^31 - 1.
    virtual int GetInt() = 0;

    // GetInt() mod n; n > 0 is required.
    int GetInt(int n);
    // lo + GetInt() mod (hi - lo + 1); hi >= lo is required.
    int GetInt(int lo, int hi);
    // True when GetInt() is even.
    bool GetBool();
    // [0, 1) in steps of 1e-9.
    double GetDouble();
    double GetDouble(double lo, double hi);
    // GetDouble(0, max); max > 0 is required.
    double GetDouble(double max);

    // The process-wide generator, created on first use and kept for the life of the library.
    static Random* Shared();
    // A new XorShiftRandom seeded from the monotonic clock, or with seed.
    static Random* CreateGenerator();
    static Random* CreateGenerator(int seed);
};

}  // namespace Kiv
