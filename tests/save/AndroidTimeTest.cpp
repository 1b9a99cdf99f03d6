/*
 * Checks the 8-byte time contexts that decide when a new game day begins, and the number format
 * they are stored in. The day tests pin engine::Clock to a moment and pass a context to
 * Time::IsNewDate, which compares the two and, on success, rewrites the context with the next
 * boundary. One context therefore carries the state from check to check. The local offset and the
 * fixed time belong to the shared clock, so a test that depends on them sets them before its first
 * check.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "save/AndroidTime.h"

using Brellin::Android::Time;
using namespace std::chrono;

namespace {

// Gives the UTC moment of a local wall time: the fields are first read as if they were UTC, then
// the offset is taken off. 06:00 at +9 hours becomes 21:00 UTC of the day before, and 14:30 at
// -300 minutes becomes 19:30 UTC.
engine::TimePoint Local(int y, int mo, int d, int h, int mi, minutes offset) {
    engine::CivilTime c;
    c.year = y, c.month = mo, c.day = d, c.hour = h, c.minute = mi;
    return engine::Clock::FromCivil(c) - offset;
}

}  // namespace

TEST(AndroidTime, DayBoundaryIsSixOClockLocalFromTheDateOfTheCheck) {
    const minutes offset = hours(9);
    engine::Clock::SetLocalOffset(offset);
    struct Case {
        const char* name;
        engine::TimePoint checkAt;
        engine::TimePoint nextBoundary;
    };
    // The boundary is 06:00 on the date after the check, even for a check before 06:00: 03:00 on
    // 10 March leads to 11 March, not to 06:00 the same morning.
    std::vector<Case> cases = {
        {"at 23:00", Local(2024, 3, 10, 23, 0, offset), Local(2024, 3, 11, 6, 0, offset)},
        {"at 01:00", Local(2024, 3, 10, 1, 0, offset), Local(2024, 3, 11, 6, 0, offset)},
        {"at 03:00", Local(2024, 3, 10, 3, 0, offset), Local(2024, 3, 11, 6, 0, offset)},
        {"at 06:00", Local(2024, 3, 10, 6, 0, offset), Local(2024, 3, 11, 6, 0, offset)},
        {"on new year's eve", Local(2024, 12, 31, 12, 0, offset), Local(2025, 1, 1, 6, 0, offset)},
    };
    for (const auto& c : cases) {
        // The stored moment lies an hour before the check, so it has already passed and the check
        // can succeed.
        Morvane::Bytes context = Time::Snapshot(c.checkAt - hours(1));
        engine::Clock::SetFixed(c.checkAt);
        EXPECT_EQ(Time::IsNewDate(context), Time::Result::Success) << c.name;
        // IsNewDate has replaced the snapshot in place, so the same buffer now holds the next
        // boundary.
        EXPECT_EQ(Time::Read(context), c.nextBoundary) << c.name;
    }
    // 23:00 -> seven hours, 01:00 -> 29 hours.
    EXPECT_EQ(cases[0].nextBoundary - cases[0].checkAt, hours(7));
    EXPECT_EQ(cases[1].nextBoundary - cases[1].checkAt, hours(29));
}

TEST(AndroidTime, NewGameFirstCheckPassesThenWaitsForSixOClock) {
    const minutes offset = minutes(-300);
    engine::Clock::SetLocalOffset(offset);
    engine::Clock::SetFixed(Local(2024, 5, 1, 14, 30, offset));
    Morvane::Bytes context(8);
    Time::CopyHandoverContextFirst(context);
    // The first context holds local midnight of the current day, which has passed at any time of
    // that day, so the first check at 14:30 succeeds at once.
    EXPECT_EQ(Time::Read(context), Local(2024, 5, 1, 0, 0, offset));
    EXPECT_EQ(Time::IsNewDate(context), Time::Result::Success);

    struct Step {
        engine::TimePoint at;
        Time::Result expected;
    };
    // The steps share one context, so their order matters. The first check moved the boundary to 2
    // May 06:00: 05:59 is too early, 06:00 exactly is enough and moves it on to 3 May 06:00. The
    // clock set back to April must not push that boundary later, or the last step would fail.
    for (auto s : std::vector<Step>{{Local(2024, 5, 1, 20, 0, offset), Time::Result::NotTiming},
                                    {Local(2024, 5, 2, 5, 59, offset), Time::Result::NotTiming},
                                    {Local(2024, 5, 2, 6, 0, offset), Time::Result::Success},
                                    {Local(2024, 5, 2, 7, 0, offset), Time::Result::NotTiming},
                                    // The clock set back stays NotTiming until the boundary.
                                    {Local(2024, 4, 20, 9, 0, offset), Time::Result::NotTiming},
                                    {Local(2024, 5, 3, 6, 0, offset), Time::Result::Success}}) {
        engine::Clock::SetFixed(s.at);
        EXPECT_EQ(Time::IsNewDate(context), s.expected) << Time::ResultName(s.expected);
    }
}

TEST(AndroidTime, WrongBufferLengthIsAnErrorAndLeftAlone) {
    // One byte short of the 8 a context needs; the 0x11 filling makes any write visible.
    Morvane::Bytes shortBuffer(7, 0x11);
    EXPECT_EQ(Time::IsNewDate(shortBuffer), Time::Result::Error);
    EXPECT_EQ(shortBuffer, Morvane::Bytes(7, 0x11));
    Time::GetCurrentClockSnapShot(shortBuffer);
    Time::CopyHandoverContextFirst(shortBuffer);
    EXPECT_EQ(shortBuffer, Morvane::Bytes(7, 0x11));
}

TEST(AndroidTime, StoredValuesAreUtcBinaryDateTimes) {
    engine::TimePoint t = engine::Clock::FromCivil({2001, 4, 5, 6, 7, 8, 9});
    int64_t v = Time::ToBinary(t);
    // The layout follows .NET's DateTime.ToBinary: the top two bits hold the kind, where 1 means
    // UTC, and the low 62 bits hold the ticks of 100 ns.
    EXPECT_EQ((v >> 62) & 3, 1);
    EXPECT_EQ(v & ((int64_t{1} << 62) - 1), Time::ToTicks(t));
    EXPECT_EQ(Time::FromBinary(v), t);
    // 0001-01-01 is tick 0; the Unix epoch is 621355968000000000 ticks later.
    EXPECT_EQ(Time::ToTicks(engine::TimePoint{}), 621355968000000000LL);

    engine::Clock::SetFixed(t);
    Morvane::Bytes snap(8);
    Time::GetCurrentClockSnapShot(snap);
    EXPECT_EQ(Time::Read(snap), t);
}

TEST(AndroidTime, DiffRoundsToTheNearestSecondWithHalvesToEven) {
    engine::TimePoint base = engine::Clock::FromCivil({2024, 1, 1, 0, 0, 0, 0});
    struct Case {
        milliseconds delta;
        int64_t seconds;
    };
    // Exact halves go to the even second: 1500 ms gives 2, but 2500 ms also gives 2, while 2501 ms
    // is past the half and gives 3. Negative differences mirror this, so -2500 ms gives -2.
    for (auto c : std::vector<Case>{{milliseconds(119000), 119},
                                    {milliseconds(1499), 1},
                                    {milliseconds(1500), 2},
                                    {milliseconds(2500), 2},
                                    {milliseconds(2501), 3},
                                    {milliseconds(-1500), -2},
                                    {milliseconds(-2500), -2},
                                    {milliseconds(-600), -1}}) {
        // The result is the second snapshot minus the first, hence negative when the second is
        // earlier.
        EXPECT_EQ(Time::DiffClockSnapShot(Time::Snapshot(base), Time::Snapshot(base + c.delta)), c.seconds)
            << c.delta.count();
    }
}
