/*
 * Runs the shared layout along the width: the height is given, and the width is the sum of the
 * children's extents and horizontal margins.
 */
#include "KIV_HorzLayout.h"

namespace Kiv {

void HorzLayout::SetOptimalSize(double height) {
    double width = LayoutPass(height, false);
    SetOwnSize(width, height);
}

double HorzLayout::GetOptimalWidth(double height) {
    return MeasureAlong(height);
}

Size* HorzLayout::GetOptimalSize(double, double height) {
    return new Size(GetOptimalWidth(height), height);
}

void HorzLayout::SetOptimalSize(double, double height) {
    SetOptimalSize(height);
}

}  // namespace Kiv
