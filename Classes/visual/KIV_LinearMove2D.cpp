#include "KIV_LinearMove2D.h"

#include <cmath>

namespace Kiv {

void LinearMove2D::Initialize() {
    double dx = toX - fromX;
    double dy = toY - fromY;
    elapsed = 0.0;
    double distance = std::hypot(dx, dy);
    // A movement without length takes no time and has no velocity, whatever the speed (rather than 0 / 0).
    moveDuration = distance > 0 ? distance / speed : 0.0;
    velocityX = moveDuration > 0 ? dx / moveDuration : 0.0;
    velocityY = moveDuration > 0 ? dy / moveDuration : 0.0;
}

bool LinearMove2D::Move(double dt) {
    if (IsCompleted()) return true;
    x += dt * velocityX;
    y += dt * velocityY;
    elapsed += dt;
    if (elapsed < moveDuration) return false;
    x = toX;
    y = toY;
    return true;
}

bool LinearMove2D::IsCompleted() {
    return x == toX && y == toY && elapsed >= moveDuration;
}

}  // namespace Kiv
