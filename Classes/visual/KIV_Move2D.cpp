/*
 * Sets end points, speed and current point before calling Initialize, so that a subclass can
 * derive its path from complete values.
 */
#include "KIV_Move2D.h"

#include <utility>

namespace Kiv {

void Move2D::Start(double startX, double startY, double targetX, double targetY, double pixelsPerSecond) {
    fromX = startX;
    fromY = startY;
    toX = targetX;
    toY = targetY;
    speed = pixelsPerSecond;
    x = fromX;
    y = fromY;
    Initialize();
}

void Move2D::StartReverse() {
    // Jumps to the old target, even if the point had not arrived there.
    x = toX;
    y = toY;
    std::swap(fromX, toX);
    std::swap(fromY, toY);
    Initialize();
}

}  // namespace Kiv
