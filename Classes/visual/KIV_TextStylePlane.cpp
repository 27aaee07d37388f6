/*
 * Stores one colour with its offset, after asserting a colour and non-negative offsets.
 */
#include "KIV_TextStylePlane.h"

#include "KIV_Assert.h"

namespace Kiv {

TextStylePlane::TextStylePlane(Color* planeColor, int x, int y) : color(planeColor), xOffset(x), yOffset(y) {
    KIV_ASSERT(planeColor != nullptr);
    KIV_ASSERT(x >= 0 && y >= 0);
}

}  // namespace Kiv
