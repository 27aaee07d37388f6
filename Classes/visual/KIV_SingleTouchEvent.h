// One event of a single-finger touch: begin, move, end or cancel, numbered by the window, with the stylus
// type and click count the platform reported.
#pragma once

#include "KIV_TouchEvent.h"

namespace Kiv {

class SingleTouchEvent : public TouchEvent {
public:
    static constexpr int TOUCH_BEGIN = 0;
    static constexpr int TOUCH_MOVE = 1;
    static constexpr int TOUCH_END = 2;
    static constexpr int TOUCH_CANCEL = 3;

    SingleTouchEvent(long long id, int phase, double x, double y, int stilusType, int clickCount)
        : id(id), phase(phase), x(x), y(y), stilusType(stilusType), clickCount(clickCount) {}

    int64_t GetId() override { return id; }
    double GetX() override { return x; }
    double GetY() override { return y; }
    TouchEvent* CreateCopyWithOffset(double dx, double dy) override {
        return new SingleTouchEvent(id, phase, x + dx, y + dy, stilusType, clickCount);
    }

    int GetPhase() const { return phase; }
    void SetPhase(int value) { phase = value; }
    void SetId(long long value) { id = value; }
    void SetPosition(double px, double py) {
        x = px;
        y = py;
    }
    int GetStilusType() const { return stilusType; }
    int GetClickCount() const { return clickCount; }

private:
    long long id;
    int phase;
    double x;
    double y;
    int stilusType;
    int clickCount;
};

}  // namespace Kiv
