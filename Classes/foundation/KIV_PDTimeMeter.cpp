/*
 * Every meter reads time through one replaceable tick function, so installing another source also
 * affects meters already started.
 */
#include "KIV_PDTimeMeter.h"

#include <time.h>

namespace Kiv {

namespace {

uint32_t MonotonicTick() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened to 64 bits before multiplying, so the nanosecond count does not overflow; only the
    // final millisecond value is cut to 32 bits.
    uint64_t nanoseconds =
        static_cast<uint64_t>(now.tv_sec) * 1000000000u + static_cast<uint64_t>(now.tv_nsec);
    return static_cast<uint32_t>(nanoseconds / 1000000u);
}

TickSource tickSource = &MonotonicTick;

}  // namespace

uint32_t _GetCurrentTick() {
    return tickSource();
}

void _SetTickSource(TickSource source) {
    tickSource = source != nullptr ? source : &MonotonicTick;
}

PDTimeMeter::PDTimeMeter() : startTick(_GetCurrentTick()) {}

void PDTimeMeter::Restart() {
    startTick = _GetCurrentTick();
}

double PDTimeMeter::GetElapsedTime() const {
    return ElapsedBetween(startTick, _GetCurrentTick());
}

double PDTimeMeter::ElapsedBetween(uint32_t start, uint32_t now) {
    // With start 4294967290 and now 4 the subtraction wraps to 10, giving 0.01 seconds.
    uint32_t difference = now - start;
    return static_cast<double>(difference) / 1000.0;
}

}  // namespace Kiv
