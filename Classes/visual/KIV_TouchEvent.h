// A touch event as the layers receive it: an id, a position in the receiver's coordinates, and a copy
// shifted into another layer's coordinates.
#pragma once

#include <cstdint>

#include "KIV_Object.h"

namespace Kiv {

class TouchEvent : public Object {
public:
    virtual int64_t GetId() = 0;
    virtual double GetX() = 0;
    virtual double GetY() = 0;
    // A new event at (x + dx, y + dy), otherwise equal.
    virtual TouchEvent* CreateCopyWithOffset(double dx, double dy) = 0;
};

}  // namespace Kiv
