/*
 * Supplies time from the system's monotonic and calendar clocks, or from a hand-moved clock
 * installed through one plain global pointer.
 */
#include "vorra/Clock.h"

#include <ctime>

namespace vorra {

namespace {

SystemClock systemClock;
Clock* current = &systemClock;

}  // namespace

std::uint64_t SystemClock::MonotonicMicros() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1'000'000u +
           static_cast<std::uint64_t>(ts.tv_nsec) / 1000u;
}

std::int64_t SystemClock::UtcSeconds() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

ManualClock::ManualClock(std::uint64_t startMicros, std::int64_t startUtc)
    : micros(startMicros), utcAnchor(startMicros), utc(startUtc) {}

std::int64_t ManualClock::UtcSeconds() {
    // Whole seconds only: with utc 100 anchored at 1,000,000, micros 2,999,999 gives 101.
    return utc + static_cast<std::int64_t>((micros - utcAnchor) / 1'000'000u);
}

void ManualClock::SetUtc(std::int64_t seconds) {
    utc = seconds;
    // Without a new anchor, time that has already passed would be added to the new value.
    utcAnchor = micros;
}

Clock& TheClock() {
    return *current;
}

void SetClock(Clock* clock) {
    current = clock != nullptr ? clock : &systemClock;
}

}  // namespace vorra
