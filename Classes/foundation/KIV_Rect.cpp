/*
 * Compares rectangles, tests points against them and fits a shape of given proportions into a box.
 */
#include "KIV_Rect.h"

#include "KIV_Assert.h"
#include "KIV_ObjectCast.h"

namespace Kiv {

namespace {

// The room is the space left over on one axis, so alignment 1 pushes the rectangle to the far
// edge.
double AlignedOffset(double room, int align) {
    switch (align) {
        case 0:
            return 0.0;
        case 1:
            return room;
        case 2:
            return room * 0.5;
        default:
            KIV_ASSERT(false);
    }
}

}  // namespace

bool Rect::Equals(Object* other) const {
    if (other == this) return true;
    Rect* rect = ObjectCast<Rect>(other);
    if (!rect) return false;
    return x == rect->x && y == rect->y && width == rect->width && height == rect->height;
}

bool Rect::IsPointInside(double px, double py) const {
    // The far edges are excluded, so a point on an edge shared by two neighbours belongs to only
    // one of them.
    return x <= px && px < x + width && y <= py && py < y + height;
}

Rect* Rect::CalcSubRectToFit(double width, double height, double aspectWidth, double aspectHeight,
                             int horzAlign, int vertAlign) {
    double w = width;
    double h = height;
    // A box wider than the aspect keeps its full height: 200 x 100 with aspect 1:1 gives 100 x
    // 100, centred at x = 50.
    if (width / height > aspectWidth / aspectHeight) {
        w = height * aspectWidth / aspectHeight;
    } else {
        h = width * aspectHeight / aspectWidth;
    }
    return new Rect(AlignedOffset(width - w, horzAlign), AlignedOffset(height - h, vertAlign), w, h);
}

}  // namespace Kiv
