/*
 * Converts between engine time points and 8-byte clock values, and runs the daily check on them.
 * ToBinary and FromBinary go through ToTicks and FromTicks, and the buffer functions use Store and
 * Read on top of these. IsNewDate keeps its state in the caller's buffer, so that buffer must be
 * kept between checks.
 */
#include "save/AndroidTime.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <cstring>

namespace Brellin::Android {
namespace {

using namespace std::chrono;
using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;

constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000LL;
constexpr int64_t KIND_UTC = int64_t{1} << 62;
constexpr int64_t TICK_MASK = (int64_t{1} << 62) - 1;
constexpr int64_t TICKS_PER_SECOND = 10'000'000;

// Writes 8 bytes without a check: callers verify or allocate the size first.
void Store(Morvane::Bytes& buffer, engine::TimePoint utc) {
    int64_t v = Time::ToBinary(utc);
    std::memcpy(buffer.data(), &v, 8);
}

// Local civil midnight of the local date of `utc`, expressed as UTC.
engine::TimePoint LocalMidnightUtc(engine::TimePoint utc) {
    // The offset is added to find the local date and taken off again afterwards. At UTC+9, 20:00
    // UTC on the 1st is 05:00 on the 2nd, whose midnight is 15:00 UTC on the 1st.
    auto offset = engine::Clock::LocalOffset();
    auto local = utc + offset;
    auto midnight = floor<days>(local);
    return engine::TimePoint(midnight) - offset;
}

}  // namespace

std::string Time::ResultName(Result result) {
    switch (result) {
        case Result::Success: return "Success";
        case Result::NotTiming: return "NotTiming";
        case Result::Penalty: return "Penalty";
        case Result::Error: return "Error";
        case Result::EmptyBuffer: return "EmptyBuffer";
    }
    return std::to_string(static_cast<int>(result));
}

int64_t Time::ToTicks(engine::TimePoint utc) {
    return duration_cast<Ticks>(utc.time_since_epoch()).count() + UNIX_EPOCH_TICKS;
}

engine::TimePoint Time::FromTicks(int64_t ticks) {
    // Values read from files may lie outside what the clock can hold: clamp them to its range.
    using Duration = engine::TimePoint::duration;
    // Clock units per tick, 100 for a nanosecond clock. A clock coarser than a tick gives 0, which
    // the max below raises to 1 before dividing.
    const int64_t perTick = duration_cast<Duration>(Ticks(1)).count();
    const int64_t limit = std::numeric_limits<int64_t>::max() / std::max<int64_t>(perTick, 1) - 1;
    // The comparison comes first because subtracting the epoch from a very low value would
    // overflow.
    int64_t sinceEpoch =
        ticks < std::numeric_limits<int64_t>::min() + UNIX_EPOCH_TICKS ? -limit : ticks - UNIX_EPOCH_TICKS;
    sinceEpoch = std::clamp(sinceEpoch, -limit, limit);
    return engine::TimePoint(duration_cast<Duration>(Ticks(sinceEpoch)));
}

int64_t Time::ToBinary(engine::TimePoint utc) { return (ToTicks(utc) & TICK_MASK) | KIND_UTC; }

engine::TimePoint Time::FromBinary(int64_t value) { return FromTicks(value & TICK_MASK); }

Morvane::Bytes Time::Snapshot(engine::TimePoint utc) {
    Morvane::Bytes b(CLOCK_SNAP_SHOT_SIZE);
    Store(b, utc);
    return b;
}

engine::TimePoint Time::Read(const Morvane::Bytes& buffer) {
    int64_t v = 0;
    // A buffer of another size reads as value 0, a time far in the past.
    if (buffer.size() == CLOCK_SNAP_SHOT_SIZE) std::memcpy(&v, buffer.data(), 8);
    return FromBinary(v);
}

void Time::CopyHandoverContextFirst(Morvane::Bytes& buffer) {
    if (buffer.size() != CLOCK_SNAP_SHOT_SIZE) return;
    Store(buffer, LocalMidnightUtc(engine::Clock::UtcNow()));
}

Time::Result Time::IsNewDate(Morvane::Bytes& buffer) {
    if (buffer.size() != CLOCK_SNAP_SHOT_SIZE) return Result::Error;
    auto now = engine::Clock::UtcNow();
    // A check exactly at the boundary passes. A pass at 10:00 local on the 5th stores 06:00 on the
    // 6th.
    if (now < Read(buffer)) return Result::NotTiming;
    Store(buffer, LocalMidnightUtc(now) + days(1) + hours(NEW_DATE_PERIOD_HOUR));
    return Result::Success;
}

void Time::GetCurrentClockSnapShot(Morvane::Bytes& buffer) {
    if (buffer.size() != CLOCK_SNAP_SHOT_SIZE) return;
    Store(buffer, engine::Clock::UtcNow());
}

int64_t Time::DiffClockSnapShot(const Morvane::Bytes& buffer0, const Morvane::Bytes& buffer1) {
    int64_t d = ToTicks(Read(buffer1)) - ToTicks(Read(buffer0));
    int64_t q = d / TICKS_PER_SECOND, r = d % TICKS_PER_SECOND;
    // Division truncates toward zero, so a negative remainder is moved to floor form before
    // rounding. -1.5 s becomes q = -2 with half a second left, and as q is even the result is -2;
    // 2.5 s gives 2 and 3.5 s gives 4.
    if (r < 0) {
        r += TICKS_PER_SECOND;
        --q;
    }
    const int64_t half = TICKS_PER_SECOND / 2;
    if (r > half || (r == half && (q & 1) != 0)) ++q;
    return q;
}

}  // namespace Brellin::Android
