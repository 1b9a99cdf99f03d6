/*
 * Answers time queries from the real clocks unless an override is set, and converts between
 * instants and civil fields. The overrides live in one shared state behind a mutex, and each
 * reader or setter locks it for itself. The wall clock, the local offset and the monotonic clock
 * are overridden separately, so moving one leaves the others alone.
 */
#include "engine/Clock.h"

#include <ctime>
#include <mutex>
#include <optional>

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    // Empty means the system clock is used; once set, wall time stands still until Advance or
    // SetFixed moves it.
    std::optional<TimePoint> fixed;
    std::optional<std::chrono::minutes> offset;
    std::chrono::milliseconds monotonicAhead{0};
};

ClockState& State() {
    static ClockState s;
    return s;
}

std::chrono::minutes SystemOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, so 5400 becomes 90 minutes; daylight saving is
    // included.
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

}  // namespace

TimePoint Clock::UtcNow() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.fixed) return *s.fixed;
    return std::chrono::system_clock::now();
}

std::chrono::minutes Clock::LocalOffset() {
    auto& s = State();
    {
        // The inner scope releases the lock before the system is asked for its offset.
        std::lock_guard lock(s.mutex);
        if (s.offset) return *s.offset;
    }
    return SystemOffset();
}

// Each call takes the lock in turn. The mutex is not recursive, so neither may be called with it
// held.
TimePoint Clock::LocalNow() { return UtcNow() + LocalOffset(); }

MonotonicPoint Clock::MonotonicNow() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return std::chrono::steady_clock::now() + s.monotonicAhead;
}

void Clock::SetFixed(TimePoint utc) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.fixed = utc;
}

void Clock::Advance(std::chrono::milliseconds delta) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // On a running clock the first Advance also freezes it, at the present time plus delta; later
    // calls add to that fixed time.
    s.fixed = (s.fixed ? *s.fixed : std::chrono::system_clock::now()) + delta;
}

void Clock::SetLocalOffset(std::chrono::minutes offset) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.offset = offset;
}

void Clock::AdvanceMonotonic(std::chrono::milliseconds delta) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (delta.count() > 0) s.monotonicAhead += delta;  // it never runs backwards
}

void Clock::UseSystem() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.fixed.reset();
    s.offset.reset();
    s.monotonicAhead = std::chrono::milliseconds(0);
}

CivilTime Clock::ToCivil(TimePoint t) {
    using namespace std::chrono;
    // floor goes to the earlier midnight, so rest is never negative even before 1970: one
    // millisecond before the epoch gives 1969-12-31 23:59:59.999.
    auto days = floor<std::chrono::days>(t);
    year_month_day ymd{days};
    auto rest = duration_cast<milliseconds>(t - days);
    CivilTime c;
    c.year = int(ymd.year());
    c.month = int(unsigned(ymd.month()));
    c.day = int(unsigned(ymd.day()));
    c.hour = int(rest.count() / 3'600'000);
    // For example, 3,723,004 ms gives 1 hour, 62 % 60 = 2 minutes, 3723 % 60 = 3 seconds and 4
    // milliseconds.
    c.minute = int(rest.count() / 60'000 % 60);
    c.second = int(rest.count() / 1000 % 60);
    c.millisecond = int(rest.count() % 1000);
    c.dayOfWeek = int(weekday{days}.c_encoding());
    return c;
}

TimePoint Clock::FromCivil(const CivilTime& c) {
    using namespace std::chrono;
    sys_days d = year{c.year} / month{unsigned(c.month)} / day{unsigned(c.day)};
    // Plain addition lets large parts carry over, so hour 25 is 01:00 on the next day. dayOfWeek
    // is not read.
    return TimePoint(d) + hours(c.hour) + minutes(c.minute) + seconds(c.second) +
           milliseconds(c.millisecond);
}

}  // namespace engine
