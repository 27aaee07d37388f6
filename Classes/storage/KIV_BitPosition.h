// Bit-position arithmetic shared by the bit reader and the bit writer, whose positions are 32-bit bit
// counts.
#pragma once

#include <climits>

namespace Kiv {

struct BitPosition {
    // The largest position that is a whole number of bytes.
    static constexpr int MAX_ALIGNED = INT_MAX & ~7;

    // position rounded up to a multiple of 8, or -1 when that is past MAX_ALIGNED.
    static constexpr int Align(int position) {
        return position > MAX_ALIGNED ? -1 : static_cast<int>((static_cast<long long>(position) + 7) & ~7LL);
    }
};

}  // namespace Kiv
