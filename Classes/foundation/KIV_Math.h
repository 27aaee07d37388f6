// The framework's numeric constants and rounding on top of MathBase.
#pragma once

#include "KIV_MathBase.h"

namespace Kiv {

class Math : public MathBase {
public:
    Math() = delete;

    static constexpr double PI = 3.141592653589793;
    // Nearest int, halves away from zero.
    static int RoundNear(double x);
};

}  // namespace Kiv
