// Small numeric helpers shared by layout, drawing and the bit streams.
#pragma once

namespace Kiv {

class MathBase {
public:
    MathBase() = delete;

    static int Abs(int v);
    static long long Abs(long long v);
    static double Abs(double v);
    // Min(a, b) is a when b > a, else b; Max(a, b) is a when a > b, else b.
    static int Min(int a, int b) { return b > a ? a : b; }
    static double Min(double a, double b) { return b > a ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static double Max(double a, double b) { return a > b ? a : b; }
    // Number of 1 bits among all 32 bits.
    static int GetBitCount(int v);
    // Bits needed to write v in base two (1 for 0 and 1); 0 <= v < 2^30 is required.
    static int GetUnsignedBitWidth(int v);
    static double GetVectorLength(double x1, double y1, double x2, double y2);
    static double GetVectorAngle(double x1, double y1, double x2, double y2);
    static double GetVectorX(double x, double length, double angle);
    static double GetVectorY(double y, double length, double angle);
};

}  // namespace Kiv
