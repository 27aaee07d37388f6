#include "KIV_Math.h"

#include <climits>
#include <cmath>

namespace Kiv {

// Converting a double outside the int range is undefined behaviour, so such values saturate (NaN gives 0).
int Math::RoundNear(double x) {
    double rounded = x >= 0 ? x + 0.5 : x - 0.5;
    if (std::isnan(rounded)) return 0;
    if (rounded <= INT_MIN - 1.0) return INT_MIN;
    if (rounded >= INT_MAX + 1.0) return INT_MAX;
    return static_cast<int>(rounded);
}

}  // namespace Kiv
