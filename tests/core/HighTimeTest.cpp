/*
 * Checks a time type and a span type that count in units of 100 nanoseconds, a time from the start
 * of 1601. The helper builds times on that first day, so their value is the plain offset from
 * midnight. The tests go from fields and formatting through carries and calendar limits to the
 * status that travels with a value through arithmetic, and end with sums too large for 64 bits.
 */
#include <gtest/gtest.h>

#include "core/HighTime.h"

namespace {

CHighTime TimeOfDay(int h, int m, int s)
{
    CHighTime t;
    t.SetTime(h, m, s);
    return t;
}

TEST(HighTime, TimeOfDayValueAndFields)
{
    const CHighTime t = TimeOfDay(14, 5, 0);
    // 14:05 is 50,700 seconds after midnight, at 10,000,000 units each.
    EXPECT_EQ(t.GetValue(), 507'000'000'000);
    EXPECT_EQ(t.Format("%H:%M"), "14:05");
    EXPECT_EQ(t.GetHour(), 14);
    EXPECT_EQ(t.GetMinute(), 5);
    EXPECT_EQ(t.GetYear(), 1601);
    EXPECT_EQ(t.GetMonth(), 1);
    EXPECT_EQ(t.GetDay(), 1);
}

TEST(HighTime, RunsOnPastMidnight)
{
    const CHighTime t = TimeOfDay(23, 59, 59) + CHighTimeSpan(0, 0, 0, 2);
    EXPECT_EQ(t.GetDay(), 2);
    EXPECT_EQ(t.GetHour(), 0);
    EXPECT_EQ(t.GetMinute(), 0);
    EXPECT_EQ(t.Format("%Y-%m-%d %H:%M:%S"), "1601-01-02 00:00:01");
}

TEST(HighTime, BeforeTheEpochLandsOnTheLastDayOf1600)
{
    // The value is negative here: the day must be found by rounding down, or the 10.5 seconds
    // would stay on 1601-01-01 with negative fields.
    const CHighTime t = TimeOfDay(0, 0, 0) - CHighTimeSpan(0, 0, 0, 10, 500);
    EXPECT_EQ(t.Format("%Y-%m-%d %H:%M:%S.%s"), "1600-12-31 23:59:49.500");
    EXPECT_EQ(t.GetHour(), 23);
}

TEST(HighTime, SmallUnitsCarryUpward)
{
    CHighTime t;
    ASSERT_TRUE(t.SetDateTime(1601, 1, 1, 0, 75, 0, 0, 0, 0));
    EXPECT_EQ(t.Format("%H:%M:%S"), "01:15:00");
    ASSERT_TRUE(t.SetDateTime(1601, 1, 1, 0, 0, 12, 7, 0, 0));
    EXPECT_EQ(t.Format("%H:%M:%S.%s"), "00:00:12.007");
    // 999 ms, 999 us and 1000 ns make exactly one second, so the carry has to run through each of
    // the smaller units.
    ASSERT_TRUE(t.SetDateTime(1601, 1, 1, 0, 0, 0, 999, 999, 1000));
    EXPECT_EQ(t.Format("%H:%M:%S.%s"), "00:00:01.000");
}

TEST(HighTime, DayIsNotValidatedButLeapYearsAreKept)
{
    CHighTime t;
    t.SetDateTime(2015, 2, 29, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(t.Format("%Y-%m-%d"), "2015-03-01");
    t.SetDateTime(2016, 2, 29, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(t.Format("%Y-%m-%d"), "2016-02-29");
    // 1900 is no leap year, so 1 March is day 31 + 28 + 1 = 60.
    t.SetDateTime(1900, 3, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(t.Format("%Y-%m-%d %a %j"), "1900-03-01 Thu 060");
    t.SetDateTime(1601, 1, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(t.Format("%Y-%m-%d"), "1600-12-31");
}

TEST(HighTime, OutOfRangeMakesInvalid)
{
    // Starts from a valid time, so that a refused date can be seen to change the status and leave
    // the value.
    CHighTime t = TimeOfDay(10, 0, 0);
    EXPECT_FALSE(t.SetDateTime(2000, 13, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(t.GetStatus(), CHighTime::invalid);
    EXPECT_EQ(t.GetValue(), TimeOfDay(10, 0, 0).GetValue()) << "value stays as it was";
    EXPECT_EQ(t.GetHour(), -1);
    EXPECT_EQ(t.Format("%H:%M"), "");
    EXPECT_FALSE(t.SetDateTime(29001, 1, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(t.SetDateTime(-29000, 1, 1, 0, 0, 0, 0, 0, 0));
}

TEST(HighTime, StatusPropagatesThroughArithmetic)
{
    const CHighTime valid = TimeOfDay(1, 0, 0);
    const CHighTime nullTime = CHighTime::FromValue(0, CHighTime::null);
    const CHighTimeSpan invalidSpan = CHighTimeSpan::FromValue(0, CHighTime::invalid);
    // Null outranks invalid, and both outrank valid.
    EXPECT_EQ((nullTime + invalidSpan).GetStatus(), CHighTime::null);
    EXPECT_EQ((valid + invalidSpan).GetStatus(), CHighTime::invalid);
    EXPECT_EQ((valid - nullTime).GetStatus(), CHighTime::null);
    EXPECT_EQ((valid - valid).GetStatus(), CHighTime::valid);
    EXPECT_EQ((CHighTimeSpan() + invalidSpan).GetStatus(), CHighTime::invalid);
    EXPECT_EQ(nullTime.Format("%H"), "");
}

TEST(HighTime, ComparisonsOneUnitApart)
{
    const CHighTime a = TimeOfDay(1, 0, 0);
    const CHighTime b = CHighTime::FromValue(a.GetValue() + 1);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a <= b);
    EXPECT_FALSE(a > b);
    EXPECT_TRUE(b > a);
    EXPECT_FALSE(b <= a);
    EXPECT_TRUE(a <= a);
    EXPECT_FALSE(a < a);
    EXPECT_FALSE(a == CHighTime::FromValue(a.GetValue(), CHighTime::invalid)) << "== compares the status too";
}

TEST(HighTimeSpan, PartsAndFormat)
{
    const CHighTimeSpan s(0, 0, 0, 5, 300, 0, 0);
    EXPECT_EQ(s.Format("%S.%s"), "05.300");
    const CHighTimeSpan day(1, 2, 3, 4, 5);
    EXPECT_EQ(day.GetDays(), 1);
    EXPECT_EQ(day.GetHours(), 2);
    EXPECT_EQ(day.GetMinutes(), 3);
    EXPECT_EQ(day.GetMilliseconds(), 5);
    // The parts carry the sign of the span instead of borrowing from the next larger one.
    const CHighTimeSpan negative(0, -1, -2, -3);
    EXPECT_EQ(negative.GetHours(), -1);
    EXPECT_EQ(negative.GetMinutes(), -2);
}

TEST(HighTimeSpan, NanosecondsRoundHalfAwayFromZero)
{
    // In units of 100 ns, 149 is 1.49 and becomes 1, while 150 is 1.5 and becomes 2; negative
    // values mirror this.
    struct Case {
        int ns;
        int64_t units;
    } cases[] = {{149, 1}, {150, 2}, {-150, -2}, {-149, -1}, {49, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CHighTimeSpan(0, 0, 0, 0, 0, 0, c.ns).GetValue(), c.units) << c.ns;
}

} // namespace

namespace {

TEST(HighTime, HostileSizesSaturateInsteadOfOverflowing)
{
    // INT32_MAX hours alone are about 7.7e19 units, beyond the 9.2e18 of INT64_MAX, so the sum has
    // to be held at the limit.
    const CHighTimeSpan huge(0, INT32_MAX, INT32_MAX, INT32_MAX);
    EXPECT_EQ(huge.GetValue(), INT64_MAX);
    EXPECT_EQ(CHighTimeSpan(0, INT32_MIN, 0, 0).GetValue(), INT64_MIN);
    EXPECT_EQ((huge + huge).GetValue(), INT64_MAX);
    EXPECT_EQ((CHighTimeSpan(0, INT32_MIN, 0, 0) - huge).GetValue(), INT64_MIN);
    const CHighTime far = TimeOfDay(12, 0, 0) + huge;
    EXPECT_EQ(far.GetValue(), INT64_MAX);
    // Subtracting INT64_MIN cannot be done by negating it first, as the result does not fit 64
    // bits.
    EXPECT_EQ((far - TimeOfDay(0, 0, 0) - CHighTimeSpan::FromValue(INT64_MIN)).GetValue(), INT64_MAX);
    CHighTime t;
    // The year is within its limit, but the hours push the value to its upper bound, which lies
    // past the year 30000.
    ASSERT_TRUE(t.SetDateTime(29000, 12, 31, INT32_MAX, INT32_MAX, INT32_MAX));
    EXPECT_GT(t.GetYear(), 29000);
}

} // namespace
