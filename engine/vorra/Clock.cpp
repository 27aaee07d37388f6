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

ManualClock::ManualClock(std::uint64_t startMicros, std::int64_t utc)
    : micros_(startMicros), utcAnchor_(startMicros), utc_(utc) {}

std::int64_t ManualClock::UtcSeconds() {
    return utc_ + static_cast<std::int64_t>((micros_ - utcAnchor_) / 1'000'000u);
}

void ManualClock::SetUtc(std::int64_t seconds) {
    utc_ = seconds;
    utcAnchor_ = micros_;
}

Clock& TheClock() {
    return *current;
}

void SetClock(Clock* clock) {
    current = clock != nullptr ? clock : &systemClock;
}

}  // namespace vorra
