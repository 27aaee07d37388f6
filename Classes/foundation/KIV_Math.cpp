#include "KIV_Math.h"

namespace Kiv {

int Math::RoundNear(double x) {
    return x >= 0 ? static_cast<int>(x + 0.5) : static_cast<int>(x - 0.5);
}

}  // namespace Kiv
