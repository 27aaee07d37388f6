// The one source of time for the engine loop, particles and the framework's tick and UTC queries.
// Tests install a ManualClock so that every run is repeatable.
#pragma once

#include <cstdint>

namespace vorra {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint64_t MonotonicMicros() = 0;  // never decreases
    virtual std::int64_t UtcSeconds() = 0;        // calendar time
};

class SystemClock : public Clock {
public:
    std::uint64_t MonotonicMicros() override;
    std::int64_t UtcSeconds() override;
};

// Moves only when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(std::uint64_t startMicros = 1'000'000, std::int64_t startUtc = 1'700'000'000);
    std::uint64_t MonotonicMicros() override { return micros; }
    std::int64_t UtcSeconds() override;  // moves along with the monotonic time
    void Advance(std::uint64_t elapsed) { micros += elapsed; }
    void SetUtc(std::int64_t seconds);

private:
    std::uint64_t micros;
    std::uint64_t utcAnchor;  // monotonic time at which utc was set
    std::int64_t utc;
};

Clock& TheClock();            // a SystemClock unless SetClock() installed another
void SetClock(Clock* clock);  // null restores the system clock

}  // namespace vorra
