/*
 * Stateless helpers for absolute values, bit counts and plane vectors, with angles in radians.
 */
#include "KIV_MathBase.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "KIV_Assert.h"

namespace Kiv {

// Negation in unsigned arithmetic, so that the most negative value maps to itself instead of overflowing.
int MathBase::Abs(int v) {
    // For -5 the unsigned form is 4294967291, and 0 minus that wraps to 5.
    return v < 0 ? static_cast<int>(0u - static_cast<uint32_t>(v)) : v;
}

long long MathBase::Abs(long long v) {
    return v < 0 ? static_cast<long long>(0ull - static_cast<uint64_t>(v)) : v;
}

double MathBase::Abs(double v) {
    return std::fabs(v);
}

int MathBase::GetBitCount(int v) {
    return std::popcount(static_cast<uint32_t>(v));
}

int MathBase::GetUnsignedBitWidth(int v) {
    KIV_ASSERT(v >= 0 && v < (1 << 30));
    // Zero is treated apart because bit_width(0) is 0, while a written zero still takes one bit; 5
    // (binary 101) gives 3.
    return v == 0 ? 1 : std::bit_width(static_cast<uint32_t>(v));
}

double MathBase::GetVectorLength(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double MathBase::GetVectorAngle(double x1, double y1, double x2, double y2) {
    // The result lies between -PI and PI and is 0 when both points coincide.
    return std::atan2(y2 - y1, x2 - x1);
}

double MathBase::GetVectorX(double x, double length, double angle) {
    return x + length * std::cos(angle);
}

double MathBase::GetVectorY(double y, double length, double angle) {
    return y + length * std::sin(angle);
}

}  // namespace Kiv
