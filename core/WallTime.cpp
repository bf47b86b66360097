/*
 * Places a schedule's times of day on the local calendar and prints wall times. A moment is split
 * with localtime_r, its day and clock fields are changed, and mktime joins them again, so a clock
 * time is kept even on days that are not 24 hours long. ChooseOrigin relies on ChooseScheduleDay,
 * which tries yesterday, today and tomorrow through LocalMidnight and OnLocalDay.
 */
#include "core/WallTime.h"

#include <cstdio>
#include <ctime>

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86400 * kTicksPerSecond;

// Floor division: times before the epoch or the schedule's day stay on
// the right second and day.
int64_t FloorDiv(int64_t value, int64_t by) { return value >= 0 ? value / by : (value - by + 1) / by; }

} // namespace

WallNs LocalMidnight(WallNs now, int dayShift)
{
    const time_t seconds = static_cast<time_t>(FloorDiv(now, kNsPerSecond));
    tm local{};
    localtime_r(&seconds, &local);
    // The day may leave the month here; mktime carries day 0 or 32 into the neighbouring one.
    local.tm_mday += dayShift;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1; // let the zone say whether summer time holds then
    return static_cast<WallNs>(mktime(&local)) * kNsPerSecond;
}

WallNs OnLocalDay(WallNs midnight, const CHighTime& timeOfDay)
{
    const int64_t ticks = timeOfDay.GetValue();
    // A time outside the first day moves the date: one second before midnight gives days = -1 and
    // 23:59:59 as the time of day.
    const int64_t days = FloorDiv(ticks, kTicksPerDay);
    const int64_t ofDay = ticks - days * kTicksPerDay;
    const int64_t seconds = ofDay / kTicksPerSecond;
    const time_t base = static_cast<time_t>(FloorDiv(midnight, kNsPerSecond));
    tm local{};
    localtime_r(&base, &local);
    // Whole fields: the C library adds seconds out of range as elapsed time,
    // not as clock time.
    local.tm_mday += static_cast<int>(days);
    local.tm_hour = static_cast<int>(seconds / 3600);
    local.tm_min = static_cast<int>(seconds / 60 % 60);
    local.tm_sec = static_cast<int>(seconds % 60);
    local.tm_isdst = -1;
    // mktime knows whole seconds only, so the remaining ticks of 100 ns are added as nanoseconds.
    return static_cast<WallNs>(mktime(&local)) * kNsPerSecond + ofDay % kTicksPerSecond * 100;
}

WallNs LocalWallTime(const CHighTime& timeOfDay, WallNs now, int dayShift)
{
    return OnLocalDay(LocalMidnight(now, dayShift), timeOfDay);
}

// A run that contains `now` wins at once, then the earliest start less than 12 hours ahead, then
// the latest run already over. For an hour's run at 22:00, 08:00 picks yesterday, as today's start
// is 14 hours off, while 11:00 picks today.
WallNs ChooseScheduleDay(const CHighTime& first, WallNs length, WallNs now)
{
    constexpr WallNs kNear = 12 * 3600 * kNsPerSecond;
    WallNs coming = 0, over = 0;
    for (int day = -1; day <= 1; ++day) {
        const WallNs midnight = LocalMidnight(now, day);
        const WallNs begin = OnLocalDay(midnight, first);
        if (begin <= now && now < begin + length)
            return midnight;
        if (begin > now && begin - now < kNear && coming == 0)
            coming = midnight;
        if (begin + length <= now)
            over = midnight;
    }
    return coming != 0 ? coming : over;
}

WallNs ChooseOrigin(const CHighTime& timeOfDay, WallNs length, WallNs now)
{
    return OnLocalDay(ChooseScheduleDay(timeOfDay, length, now), timeOfDay);
}

std::string FormatWallTime(WallNs when, bool milliseconds)
{
    const time_t seconds = static_cast<time_t>(when / kNsPerSecond);
    tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    // Milliseconds are cut, not rounded, so 999,999,999 ns shows as .999 and never runs into the
    // next second.
    if (milliseconds)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                      static_cast<int>(when % kNsPerSecond / 1'000'000));
    else
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}
