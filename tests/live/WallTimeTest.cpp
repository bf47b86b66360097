/*
 * Checks how a schedule's time of day is turned into a point on the wall clock in nanoseconds, and
 * how such a point is printed. The fixture sets the zone to UTC before each test, so that local
 * times and the fixed day `kDay` agree on any machine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "live/WallTime.h"

namespace {

constexpr WallNs kHour = 3600 * kNsPerSecond;
// 2026-12-16 00:00:00 UTC.
constexpr WallNs kDay = 1797379200LL * kNsPerSecond;

CHighTime TimeOfDay(int day, int hour, int minute, int second = 0)
{
    CHighTime t;
    t.SetDateTime(1601, 1, day, hour, minute, second);
    return t;
}

class WallTimeTest : public ::testing::Test {
protected:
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
    // The playing nearest to `now` wins, even when it is over. At 17:00 a 14:00 to 16:00 playing
    // is still chosen, since the next is 21 hours off; at 23:55 one due at 00:10 is taken from
    // tomorrow, 15 minutes ahead.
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
    // `FromValue` counts ticks of 100 ns, so 5'000'000 of them are half a second, or 500'000'000
    // ns.
    const CHighTime t = TimeOfDay(1, 14, 0) + CHighTimeSpan::FromValue(5'000'000);
    EXPECT_EQ(LocalWallTime(t, kDay + kHour, 0), kDay + 14 * kHour + 500'000'000);
    EXPECT_EQ(FormatWallTime(kDay + 14 * kHour + 500'000'000, true), "14:00:00.500");
    EXPECT_EQ(FormatWallTime(kDay + 14 * kHour + 500'000'000), "14:00:00");
}

} // namespace
