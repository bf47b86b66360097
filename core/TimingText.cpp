/*
 * Formats counts of tenths of a second as clock text, taking negative counts as 0.
 */
#include "core/TimingText.h"

#include <algorithm>
#include <cstdio>

std::string TimingText(int tenths)
{
    tenths = std::max(tenths, 0);
    char text[32];
    // 754 tenths give 1, 15 and 4, so "01:15.4".
    std::snprintf(text, sizeof text, "%02d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}

std::string LengthText(int64_t tenths, bool withTenths)
{
    const long long t = std::max<int64_t>(tenths, 0);
    char text[40];
    // Rounded before it is split, so that a carry reaches the hours: 35,995 tenths become 3600
    // seconds and "1:00:00".
    const long long seconds = (t + 5) / 10;
    if (withTenths)
        std::snprintf(text, sizeof text, "%lld:%02lld.%lld", t / 600, t / 10 % 60, t % 10);
    else if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    return text;
}
