/*
 * Keeps moments and lengths of time as signed 64-bit counts of 100-nanosecond units, moments
 * counted from 1601-01-01. Setters fold their fields into one count, and getters and formatting
 * split it again through day-number arithmetic. Sums and differences work on the bare counts, stop
 * at the int64 bounds, and carry along the worse status of the two operands.
 */
#include "core/HighTime.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int64_t kUnitsPerSecond = 10'000'000;
constexpr int64_t kSecondsPerDay = 86'400;
// Days before each month in a year without a leap day, indexed by month 1 to 12; entry 0 is
// padding.
constexpr int kDaysBeforeMonth[14] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
// What the day formula in SetDateTime gives for 1601-01-01 (584365 + 400 - 16 + 4 + 1), so that
// this date becomes day 0.
constexpr int64_t kDayNumberOf1601 = 584'754;
constexpr int64_t kDaysFrom1601To1970 = 134'774;

bool IsLeapYear(int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Rounds down where C++ division rounds towards zero: FloorDiv(-1, 7) is -1 and FloorMod(-1, 7) is
// 6.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

// Days since 1970-01-01 to a proleptic Gregorian date (H. Hinnant's algorithm).
void CivilFromDays(int64_t z, int64_t& y, int& m, int& d)
{
    // Moves the start to 0000-03-01. With years beginning in March the leap day comes last, and
    // 146097 days make one 400-year era.
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. For 1970-01-01, doe is 135080, yoe 369 and
    // doy 306.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months counted from March: doy 306 gives mp 10, which is January, and d 1.
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March year before, so the calendar year is one more: 369
    // + 1600 + 1 = 1970.
    y = yoe + era * 400 + (m <= 2);
}

// The inverse: a proleptic Gregorian date to days since 1970-01-01.
int64_t DaysFromCivil(int64_t y, int m, int d)
{
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// dayOfWeek runs from 1 for Sunday and dayOfYear from 1, one more than std::tm has them.
struct CalendarFields {
    int64_t year;
    int month, day, hour, minute, second, millisecond, dayOfWeek, dayOfYear;
};

// Splits a count of units since 1601 into calendar fields. Floor division
// keeps moments before 1601 (a message finishing before midnight) on the
// right day and time.
CalendarFields Split(int64_t value)
{
    CalendarFields f{};
    // A value of -1 gives 9,999,999 units of second -1, so 1600-12-31 23:59:59.999.
    const int64_t units = FloorMod(value, kUnitsPerSecond);
    const int64_t seconds = FloorDiv(value, kUnitsPerSecond);
    const int64_t secondOfDay = FloorMod(seconds, kSecondsPerDay);
    const int64_t dayCount = FloorDiv(seconds, kSecondsPerDay);
    CivilFromDays(dayCount - kDaysFrom1601To1970, f.year, f.month, f.day);
    f.dayOfYear = static_cast<int>(dayCount - (DaysFromCivil(f.year, 1, 1) + kDaysFrom1601To1970) + 1);
    f.dayOfWeek = static_cast<int>(FloorMod(dayCount + 1, 7)) + 1; // 1601-01-01 was a Monday
    f.hour = static_cast<int>(secondOfDay / 3600);
    f.minute = static_cast<int>(secondOfDay % 3600 / 60);
    f.second = static_cast<int>(secondOfDay % 60);
    f.millisecond = static_cast<int>(units / 10'000);
    return f;
}

// Puts the three-digit milliseconds in for "%s" before strftime sees it, since that has no
// milliseconds and may give "%s" a meaning of its own. The sign is dropped for negative spans.
std::string ReplaceMilliseconds(const std::string& format, int millisecond)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", std::abs(millisecond));
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
            out += digits;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::string FormatValue(int64_t value, int millisecond, const std::string& format)
{
    const CalendarFields f = Split(value);
    std::tm tm{};
    tm.tm_year = static_cast<int>(f.year - 1900);
    tm.tm_mon = f.month - 1;
    tm.tm_mday = f.day;
    tm.tm_hour = f.hour;
    tm.tm_min = f.minute;
    tm.tm_sec = f.second;
    tm.tm_wday = f.dayOfWeek - 1;
    tm.tm_yday = f.dayOfYear - 1;
    tm.tm_isdst = 0;
    char buffer[128];
    // strftime returns 0 when the text does not fit the buffer, and the result is then empty.
    const size_t n = std::strftime(buffer, sizeof buffer, ReplaceMilliseconds(format, millisecond).c_str(), &tm);
    return std::string(buffer, n);
}

// Sums and products of moments and lengths saturate at the int64 bounds: a
// hostile number in a file then gives a far-off time, never undefined
// arithmetic.
int64_t SaturatingAdd(int64_t a, int64_t b)
{
    int64_t sum;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both signs agree, so the sign of b tells the direction.
    return b > 0 ? INT64_MAX : INT64_MIN;
}

int64_t SaturatingMul(int64_t a, int64_t b)
{
    int64_t product;
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < 0) == (b < 0) ? INT64_MAX : INT64_MIN;
}

int64_t SaturatingSub(int64_t a, int64_t b)
{
    int64_t difference;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    // A difference overflows only when the signs differ; taking away a negative b goes upwards.
    return b < 0 ? INT64_MAX : INT64_MIN;
}

// seconds * units per second + units, saturated.
int64_t ToUnits(int64_t seconds, int64_t units)
{
    return SaturatingAdd(SaturatingMul(seconds, kUnitsPerSecond), units);
}

// Null outranks invalid, and invalid outranks valid.
CHighTime::DateTimeStatus Combine(CHighTime::DateTimeStatus a, CHighTime::DateTimeStatus b)
{
    if (a == CHighTime::null || b == CHighTime::null)
        return CHighTime::null;
    if (a == CHighTime::invalid || b == CHighTime::invalid)
        return CHighTime::invalid;
    return CHighTime::valid;
}

} // namespace

// --- CHighTime -------------------------------------------------------------

CHighTime CHighTime::FromValue(int64_t value, DateTimeStatus status)
{
    CHighTime t;
    t.m_value = value;
    t.m_status = status;
    return t;
}

bool CHighTime::SetDateTime(int year, int month, int day, int hour, int minute, int second,
                            int millisecond, int microsecond, int nanosecond)
{
    // The month indexes a table below, so it must be checked first. On refusal the old value stays
    // and the status turns invalid.
    if (year < -29000 || year > 29000 || month < 1 || month > 12) {
        m_status = invalid;
        return false;
    }
    // Rounds nanoseconds to the nearest unit, 150 to 2, then carries each overflow into the next
    // larger field. The time fields and the day are not range-checked: 23:59:60 becomes 00:00:00
    // of the next day. Negative remainders still add up correctly.
    int64_t units = (int64_t{nanosecond} + 50) / 100;
    int64_t us = microsecond + units / 10;
    units %= 10;
    int64_t ms = millisecond + us / 1000;
    us %= 1000;
    int64_t s = second + ms / 1000;
    ms %= 1000;
    int64_t mi = minute + s / 60;
    s %= 60;
    int64_t h = hour + mi / 60;
    mi %= 60;
    int64_t d = day + h / 24;
    h %= 24;

    const int64_t y = year;
    // For 1970-01-01: 719050 + 492 - 19 + 4 + 0 + 1 = 719528, less 584754 is day 134774, which
    // matches kDaysFrom1601To1970.
    int64_t dayNumber = y * 365 + y / 4 - y / 100 + y / 400 + kDaysBeforeMonth[month] + d;
    // y / 4 already counts this year's leap day, which in January and February is still to come.
    if (IsLeapYear(y) && month <= 2)
        --dayNumber;
    dayNumber -= kDayNumberOf1601;

    const int64_t seconds = SaturatingAdd(SaturatingMul(dayNumber, kSecondsPerDay), h * 3600 + mi * 60 + s);
    m_value = ToUnits(seconds, ms * 10'000 + us * 10 + units);
    m_status = valid;
    return true;
}

bool CHighTime::SetTime(int hour, int minute, int second)
{
    // A time alone lies on day 0, so its value is simply the units since midnight.
    return SetDateTime(1601, 1, 1, hour, minute, second, 0, 0, 0);
}

// The getters return -1 unless the status is valid, and split the value anew on each call.
int CHighTime::GetYear() const { return m_status == valid ? static_cast<int>(Split(m_value).year) : -1; }
int CHighTime::GetMonth() const { return m_status == valid ? Split(m_value).month : -1; }
int CHighTime::GetDay() const { return m_status == valid ? Split(m_value).day : -1; }
int CHighTime::GetHour() const { return m_status == valid ? Split(m_value).hour : -1; }
int CHighTime::GetMinute() const { return m_status == valid ? Split(m_value).minute : -1; }
int CHighTime::GetSecond() const { return m_status == valid ? Split(m_value).second : -1; }
int CHighTime::GetMillisecond() const { return m_status == valid ? Split(m_value).millisecond : -1; }

std::string CHighTime::Format(const std::string& format) const
{
    if (m_status != valid)
        return {};
    return FormatValue(m_value, Split(m_value).millisecond, format);
}

CHighTime CHighTime::operator+(const CHighTimeSpan& span) const
{
    // The value is computed whatever the statuses are; the combined status tells whether it
    // counts.
    return FromValue(SaturatingAdd(m_value, span.GetValue()), Combine(m_status, span.GetStatus()));
}

CHighTime CHighTime::operator-(const CHighTimeSpan& span) const
{
    return FromValue(SaturatingSub(m_value, span.GetValue()), Combine(m_status, span.GetStatus()));
}

CHighTimeSpan CHighTime::operator-(const CHighTime& other) const
{
    return CHighTimeSpan::FromValue(SaturatingSub(m_value, other.m_value), Combine(m_status, other.m_status));
}

bool CHighTime::operator==(const CHighTime& other) const
{
    // Two moments that are not valid are still unequal when their values differ.
    return m_status == other.m_status && m_value == other.m_value;
}

// --- CHighTimeSpan -----------------------------------------------------------

CHighTimeSpan CHighTimeSpan::FromValue(int64_t value, SpanStatus status)
{
    CHighTimeSpan s;
    s.m_value = value;
    s.m_status = status;
    return s;
}

CHighTimeSpan::CHighTimeSpan(int days, int hours, int minutes, int seconds, int milliseconds,
                             int microseconds, int nanoseconds)
{
    SetSpan(days, hours, minutes, seconds, milliseconds, microseconds, nanoseconds);
}

void CHighTimeSpan::SetSpan(int days, int hours, int minutes, int seconds, int milliseconds,
                            int microseconds, int nanoseconds)
{
    const int64_t n = nanoseconds;
    // Rounds halves away from zero on both sides, so -150 ns gives -2 units as 150 ns gives 2.
    const int64_t units = n >= 0 ? (n + 50) / 100 : (n - 50) / 100;
    // Widened before multiplying, as int would overflow. Beyond some 10.6 million days the value
    // saturates in ToUnits.
    const int64_t wholeSeconds = int64_t{days} * kSecondsPerDay + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
    m_value = ToUnits(wholeSeconds, int64_t{milliseconds} * 10'000 + int64_t{microseconds} * 10 + units);
    m_status = CHighTime::valid;
}

// Days are the full count; the other getters give what is left over. Division towards zero gives
// the parts the span's sign: -90 seconds are -1 minute and -30 seconds. Unlike the getters of
// CHighTime, these do not look at the status.
int CHighTimeSpan::GetDays() const { return static_cast<int>(m_value / kUnitsPerSecond / kSecondsPerDay); }
int CHighTimeSpan::GetHours() const { return static_cast<int>((m_value / kUnitsPerSecond) % kSecondsPerDay / 3600); }
int CHighTimeSpan::GetMinutes() const { return static_cast<int>((m_value / kUnitsPerSecond) % 3600 / 60); }
int CHighTimeSpan::GetSeconds() const { return static_cast<int>((m_value / kUnitsPerSecond) % 60); }
int CHighTimeSpan::GetMilliseconds() const { return static_cast<int>(m_value % kUnitsPerSecond / 10'000); }

std::string CHighTimeSpan::Format(const std::string& format) const
{
    if (m_status != CHighTime::valid)
        return {};
    // The span is shown as the moment that long after 1601-01-01 00:00, so 90 seconds read
    // 00:01:30 and "%d" starts at 01. The milliseconds come from the span itself: -0.2 seconds
    // show 200, where Split would give 800.
    return FormatValue(m_value, GetMilliseconds(), format);
}

CHighTimeSpan CHighTimeSpan::operator+(const CHighTimeSpan& other) const
{
    return FromValue(SaturatingAdd(m_value, other.m_value), Combine(m_status, other.m_status));
}

CHighTimeSpan CHighTimeSpan::operator-(const CHighTimeSpan& other) const
{
    return FromValue(SaturatingSub(m_value, other.m_value), Combine(m_status, other.m_status));
}

bool CHighTimeSpan::operator==(const CHighTimeSpan& other) const
{
    return m_status == other.m_status && m_value == other.m_value;
}
