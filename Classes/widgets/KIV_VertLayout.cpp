/*
 * Derives a height from a width, by a layout pass when sizing and by measuring alone when asked;
 * the overrides ignore the height they are given.
 */
#include "KIV_VertLayout.h"

namespace Kiv {

void VertLayout::SetOptimalSize(double width) {
    double height = LayoutPass(width, false);
    SetOwnSize(width, height);
}

double VertLayout::GetOptimalHeight(double width) {
    return MeasureAlong(width);
}

Size* VertLayout::GetOptimalSize(double width, double) {
    return new Size(width, GetOptimalHeight(width));
}

void VertLayout::SetOptimalSize(double width, double) {
    SetOptimalSize(width);
}

}  // namespace Kiv
