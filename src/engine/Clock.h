#pragma once
// The device clock, injectable. UtcNow() is the wall clock in UTC; LocalNow() is the same
// instant shifted by the local offset, read as civil time (like a local date-time value).
// MonotonicNow() is real time passing, for how long something has taken: it never jumps with the
// device clock and does not follow the frames, whose game time may run ahead of it.
// Tests fix the clock, advance it and set the offset, and move the monotonic clock on;
// UseSystem() returns to the real clocks.
#include <chrono>
#include <cstdint>

namespace engine {

using TimePoint = std::chrono::system_clock::time_point;
using MonotonicPoint = std::chrono::steady_clock::time_point;

struct CivilTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 4;  // 0 = Sunday
};

class Clock {
public:
    static TimePoint UtcNow();
    static TimePoint LocalNow();
    static std::chrono::minutes LocalOffset();
    static MonotonicPoint MonotonicNow();

    static void SetFixed(TimePoint utc);
    static void Advance(std::chrono::milliseconds delta);
    static void SetLocalOffset(std::chrono::minutes offset);
    static void AdvanceMonotonic(std::chrono::milliseconds delta);
    static void UseSystem();  // real clock and the system's own offset

    static CivilTime ToCivil(TimePoint t);
    static TimePoint FromCivil(const CivilTime& c);
};

}  // namespace engine
