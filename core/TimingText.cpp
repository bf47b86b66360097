#include "core/TimingText.h"

#include <algorithm>
#include <cstdio>

std::string TimingText(int tenths)
{
    tenths = std::max(tenths, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}
