/*
 * Compares points by exact coordinates, testing identity first so that the same object needs no
 * cast.
 */
#include "KIV_Point.h"

#include "KIV_ObjectCast.h"

namespace Kiv {

bool Point::Equals(Object* other) const {
    if (other == this) return true;
    Point* point = ObjectCast<Point>(other);
    if (!point) return false;
    return x == point->x && y == point->y;
}

}  // namespace Kiv
