/*
 * Builds the file titles of the clock voice's words from an hour or a minute. Both lists are put
 * together from the same title functions on the first call and then kept, so the references handed
 * out stay good while the program runs.
 */
#include "core/ClockVoiceWords.h"

#include <cstdio>

#include "core/FileNames.h"

namespace {

std::string Title(const char* format, int value)
{
    // The longest title here, "kshourmin23", takes 11 characters and the closing zero; snprintf
    // would cut a longer one.
    char title[16];
    std::snprintf(title, sizeof title, format, value);
    return title;
}

} // namespace

std::string HourTitle(int hour) { return Title("kshour%02d", hour); }

std::string HourNumberTitle(int hour) { return Title(hour >= 1 && hour <= 9 ? "ksnum%d" : "ksnum%02d", hour); }

std::string MinuteTitle(int minute) { return Title("ksnum%02d", minute); }

std::string HourBeforeMinutesTitle(int hour) { return Title("kshourmin%02d", hour); }

const std::vector<std::string>& ClockVoiceTitles()
{
    static const std::vector<std::string> titles = [] {
        std::vector<std::string> all;
        for (int hour = 0; hour < 24; ++hour)
            all.push_back(HourTitle(hour));
        for (int minute = 0; minute < 60; ++minute)
            all.push_back(MinuteTitle(minute));
        // Hours 0 and 10 to 23 give titles that the minutes already added, such as "ksnum14".
        for (int hour = 1; hour <= 9; ++hour)
            all.push_back(HourNumberTitle(hour));
        return all;
    }();
    return titles;
}

const std::vector<std::string>& ClockVoiceHourTitles()
{
    static const std::vector<std::string> titles = [] {
        std::vector<std::string> all;
        for (int hour = 0; hour < 24; ++hour)
            all.push_back(HourBeforeMinutesTitle(hour));
        return all;
    }();
    return titles;
}

bool IsClockVoiceName(const std::string& name)
{
    // In any letter case: the files are found whatever the case of their
    // names, so "KSNUM14" would be the clock voice's "ksnum14".
    const std::string start = ToLower(name.substr(0, 6));
    // "kshourmin.." starts with "kshour" and is caught too.
    return start == "kshour" || start.rfind("ksnum", 0) == 0;
}
