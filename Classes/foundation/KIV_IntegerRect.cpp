/*
 * Compares rectangles by identity first, then by position and size once the other object has been
 * cast.
 */
#include "KIV_IntegerRect.h"

#include "KIV_ObjectCast.h"

namespace Kiv {

bool IntegerRect::Equals(Object* other) const {
    if (other == this) return true;
    IntegerRect* rect = ObjectCast<IntegerRect>(other);
    if (!rect) return false;
    return x == rect->x && y == rect->y && width == rect->width && height == rect->height;
}

}  // namespace Kiv
