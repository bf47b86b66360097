/*
 * Turns schedule times into wall times in nanoseconds and formats them, using the C library's
 * local time zone. ChooseOrigin tries three days through LocalWallTime and picks one.
 */
#include "live/WallTime.h"

#include <cstdio>
#include <ctime>

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86400 * kTicksPerSecond;

} // namespace

WallNs LocalWallTime(const CHighTime& timeOfDay, WallNs now, int dayShift)
{
    const int64_t ticks = timeOfDay.GetValue();
    const int64_t days = ticks / kTicksPerDay;
    // Past midnight the day is split off: 25:01:01 gives days 1 and seconds 3661, so 01:01:01 a
    // day later.
    const int64_t seconds = ticks % kTicksPerDay / kTicksPerSecond;
    const time_t nowSeconds = static_cast<time_t>(now / kNsPerSecond);
    tm local{};
    localtime_r(&nowSeconds, &local);
    // May leave the month, as in 32 January; mktime carries it over.
    local.tm_mday += static_cast<int>(days) + dayShift;
    local.tm_hour = static_cast<int>(seconds / 3600);
    local.tm_min = static_cast<int>(seconds / 60 % 60);
    local.tm_sec = static_cast<int>(seconds % 60);
    // Lets mktime work out whether summer time holds on that day, which may differ from the day of
    // now.
    local.tm_isdst = -1;
    const time_t when = mktime(&local);
    return static_cast<WallNs>(when) * kNsPerSecond + ticks % kTicksPerSecond * 100;
}

WallNs ChooseOrigin(const CHighTime& timeOfDay, WallNs length, WallNs now)
{
    constexpr WallNs kNear = 12 * 3600 * kNsPerSecond;
    WallNs coming = 0, over = 0;
    for (int day = -1; day <= 1; ++day) {
        const WallNs origin = LocalWallTime(timeOfDay, now, day);
        if (origin <= now && now < origin + length)
            return origin;
        // At 02:00, a one-hour output of 20:00 is 18 hours off today, so yesterday's is chosen;
        // one of 13:00 is 11 hours off and counts as coming.
        if (origin > now && origin - now < kNear && coming == 0)
            coming = origin;
        if (origin + length <= now)
            over = origin;
    }
    return coming != 0 ? coming : over;
}

std::string FormatWallTime(WallNs when, bool milliseconds)
{
    const time_t seconds = static_cast<time_t>(when / kNsPerSecond);
    tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    if (milliseconds)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                      static_cast<int>(when % kNsPerSecond / 1'000'000));
    else
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}
