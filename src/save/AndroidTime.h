#pragma once
// Brellin::Android::Time: clock snapshots and the game-day boundary on 8-byte buffers.
// A clock value is the int64 binary date-time form, little-endian: ticks of 100 ns since
// 0001-01-01 00:00 in bits 0-61 and the kind in bits 62-63 (1 = UTC); every stored value is UTC.
// The rule that matters: a game day begins at 06:00 local time, and the next boundary is always
// set from the date of the check that passed (a pass at 03:00 sets 06:00 of the next day).
// Time comes from engine::Clock, so tests fix and move it.
#include <cstdint>
#include <string>

#include "engine/Clock.h"
#include "core/DataStream.h"

namespace Brellin::Android {

class Time {
public:
    static constexpr int CLOCK_SNAP_SHOT_SIZE = 8;
    static constexpr int NEW_DATE_PERIOD_HOUR = 6;

    enum class Result : int32_t { Success = 0, NotTiming = 1, Penalty = 2, Error = -1, EmptyBuffer = -2 };
    static std::string ResultName(Result result);

    static void Init() {}
    static void Finish() {}
    static int GetHandoverContextSize() { return CLOCK_SNAP_SHOT_SIZE; }
    static int GetClockSnapShotSize() { return CLOCK_SNAP_SHOT_SIZE; }

    // Today's local midnight, as UTC, into the buffer (when it is 8 bytes long).
    static void CopyHandoverContextFirst(Morvane::Bytes& buffer);
    // The day check: NotTiming before the boundary in the buffer; else the buffer takes the next
    // boundary (tomorrow 06:00 local, as UTC) and the result is Success; Error for a buffer that
    // is not 8 bytes long (left unchanged).
    static Result IsNewDate(Morvane::Bytes& buffer);
    // The current UTC time into the buffer (when it is 8 bytes long).
    static void GetCurrentClockSnapShot(Morvane::Bytes& buffer);
    // Seconds from buffer0's time to buffer1's, rounded to the nearest second (halves to even).
    static int64_t DiffClockSnapShot(const Morvane::Bytes& buffer0, const Morvane::Bytes& buffer1);

    // The binary date-time form of a UTC instant and back (the kind bits are ignored on reading).
    static int64_t ToBinary(engine::TimePoint utc);
    static engine::TimePoint FromBinary(int64_t value);
    static int64_t ToTicks(engine::TimePoint utc);  // ticks since 0001-01-01, no kind bits
    static engine::TimePoint FromTicks(int64_t ticks);
    static Morvane::Bytes Snapshot(engine::TimePoint utc);       // 8-byte buffer
    static engine::TimePoint Read(const Morvane::Bytes& buffer);  // buffer must be 8 bytes
};

}  // namespace Brellin::Android
