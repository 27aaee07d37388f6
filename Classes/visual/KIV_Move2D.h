// A point that moves from one place to another over time, for code that moves something itself (no action
// uses it). Subclasses decide the path; the caller applies the current point.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class Move2D : public Object {
public:
    // Starts at (fromX, fromY) towards (toX, toY).
    void Start(double fromX, double fromY, double toX, double toY, double pixelsPerSecond);
    // Along the x axis: both y values 0.
    void Start(double from, double to, double pixelsPerSecond) { Start(from, 0.0, to, 0.0, pixelsPerSecond); }
    // Back from the old target to the old start.
    void StartReverse();

    double GetX() const { return x; }
    double GetY() const { return y; }
    double GetFromX() const { return fromX; }
    double GetFromY() const { return fromY; }
    double GetToX() const { return toX; }
    double GetToY() const { return toY; }
    double GetPixelsPerSecond() const { return speed; }

    // Advances by dt seconds; true once the movement is complete.
    virtual bool Move(double dt) = 0;
    virtual bool IsCompleted() = 0;
    // Prepares a movement from the current start to the target.
    virtual void Initialize() = 0;

protected:
    Move2D() = default;

    double x = 0.0;
    double y = 0.0;
    double fromX = 0.0;
    double fromY = 0.0;
    double toX = 0.0;
    double toY = 0.0;
    double speed = 0.0;
};

}  // namespace Kiv
