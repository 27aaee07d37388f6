// A point that moves in a straight line at constant speed and stops exactly on its target.
#pragma once

#include "KIV_Move2D.h"

namespace Kiv {

class LinearMove2D : public Move2D {
public:
    LinearMove2D() = default;

    bool Move(double dt) override;
    // On the target and the movement's time has passed; a zero-length movement is complete at once.
    bool IsCompleted() override;
    void Initialize() override;

private:
    double elapsed = 0.0;
    double moveDuration = 0.0;
    double velocityX = 0.0;
    double velocityY = 0.0;
};

}  // namespace Kiv
