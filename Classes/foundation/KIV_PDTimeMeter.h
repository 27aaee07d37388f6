// Millisecond stopwatch on the framework's tick, for frame times, idle budgets and frame-rate lowering.
// Elapsed times are unsigned 32-bit tick differences, so they stay correct across one wrap of the tick.
#pragma once

#include <cstdint>

#include "KIV_Object.h"

namespace Kiv {

// Milliseconds truncated to 32 bits (wraps after about 49.7 days): the installed tick source, by default the
// monotonic clock.
uint32_t _GetCurrentTick();

// A host that owns the time (the engine's clock, a test's manual clock) installs it here; null restores the
// monotonic clock.
using TickSource = uint32_t (*)();
void _SetTickSource(TickSource source);

class PDTimeMeter : public Object {
public:
    // Starts at the current tick.
    PDTimeMeter();

    void Restart();
    uint32_t GetStartTick() const { return startTick; }
    // Seconds since the start, never negative.
    double GetElapsedTime() const;
    // Seconds from start to now on the wrapping tick scale.
    static double ElapsedBetween(uint32_t start, uint32_t now);

private:
    uint32_t startTick;
};

}  // namespace Kiv
