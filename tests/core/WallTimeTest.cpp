/*
 * Checks how times of the schedule, which carry only a day number and a time of day, are placed on
 * the real calendar in nanoseconds since 1970. One test picks which day's playing is meant, the
 * others cover fractions, midnight and summer time. The fixture fixes the time zone, as the
 * results depend on it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/WallTime.h"

namespace {

constexpr WallNs kHour = 3600 * kNsPerSecond;
// 2026-12-16 00:00:00 UTC.
constexpr WallNs kDay = 1797379200LL * kNsPerSecond;

// Day 1 is the schedule's first day, and day 2 stands for a time past its midnight.
CHighTime TimeOfDay(int day, int hour, int minute, int second = 0)
{
    CHighTime t;
    t.SetDateTime(1601, 1, day, hour, minute, second);
    return t;
}

class WallTimeTest : public ::testing::Test {
protected:
    // Set anew before each test, since a test may switch the zone; tzset makes the C library take
    // it over.
    void SetUp() override
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
};

struct OriginCase {
    const char* name;
    CHighTime origin;
    WallNs length;
    WallNs now;
    WallNs chosen;
};

TEST_F(WallTimeTest, OriginIsTheRunningOrNextPlaying)
{
    // A playing that still runs wins, otherwise the nearer one. At 00:30 a two-second schedule of
    // 23:30 is an hour past but 23 hours ahead, so yesterday's is chosen.
    const OriginCase cases[] = {
        {"before today's", TimeOfDay(1, 14, 0), 2 * kHour, kDay + 13 * kHour, kDay + 14 * kHour},
        {"during today's", TimeOfDay(1, 14, 0), 2 * kHour, kDay + 15 * kHour, kDay + 14 * kHour},
        {"long after today's", TimeOfDay(1, 14, 0), 2 * kHour, kDay + 17 * kHour, kDay + 14 * kHour},
        {"just before midnight", TimeOfDay(1, 0, 10), 2 * kHour, kDay + 23 * kHour + 55 * 60 * kNsPerSecond,
         kDay + 24 * kHour + 10 * 60 * kNsPerSecond},
        {"yesterday's still running", TimeOfDay(1, 23, 0), 2 * kHour, kDay + 5 * 60 * kNsPerSecond,
         kDay - kHour},
        {"yesterday's over, today's far", TimeOfDay(1, 23, 30), 2 * kNsPerSecond, kDay + kHour / 2,
         kDay - kHour / 2},
        {"next day of the schedule", TimeOfDay(2, 0, 30), kHour, kDay + 13 * kHour, kDay + 24 * kHour + kHour / 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseOrigin(c.origin, c.length, c.now), c.chosen) << c.name;
}

TEST_F(WallTimeTest, KeepsTheFractionOfASecond)
{
    // 5,000,000 units of 100 ns are half a second.
    const CHighTime t = TimeOfDay(1, 14, 0) + CHighTimeSpan::FromValue(5'000'000);
    EXPECT_EQ(LocalWallTime(t, kDay + kHour, 0), kDay + 14 * kHour + 500'000'000);
    EXPECT_EQ(FormatWallTime(kDay + 14 * kHour + 500'000'000, true), "14:00:00.500");
    EXPECT_EQ(FormatWallTime(kDay + 14 * kHour + 500'000'000), "14:00:00");
}

// A schedule time past 24:00 lies on the next day; on the day summer time
// begins a clock time is not midnight plus its length.
TEST_F(WallTimeTest, PlacesScheduleTimesOnTheLocalDay)
{
    EXPECT_EQ(OnLocalDay(kDay, TimeOfDay(1, 0, 0)), kDay);
    EXPECT_EQ(OnLocalDay(kDay, TimeOfDay(2, 0, 10)), kDay + 24 * kHour + 600 * kNsPerSecond);
    EXPECT_EQ(LocalMidnight(kDay + 23 * kHour, 1), kDay + 24 * kHour);

    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    // 2026-03-29 00:00 CET is 2026-03-28 23:00 UTC; clocks go from 02:00 to 03:00.
    constexpr WallNs kSpringMidnight = 1774738800LL * kNsPerSecond;
    EXPECT_EQ(LocalMidnight(kSpringMidnight + 12 * kHour, 0), kSpringMidnight);
    // One hour is skipped that night, so noon comes 11 hours after midnight.
    EXPECT_EQ(OnLocalDay(kSpringMidnight, TimeOfDay(1, 12, 0)), kSpringMidnight + 11 * kHour);
}

} // namespace
