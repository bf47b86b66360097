/*
 * Reads start times as lists write them and converts zoned ones to this machine's clock. SetStart
 * parses the text with ParseListTime, passes the result through ToLocal and stores time and date
 * in the entry. ToLocal also records the first differing offset and the dates seen, so ZoneWarning
 * and DayNote are to be asked once the entries have gone through.
 */
#include "startlist/StartTime.h"

#include <cstdio>
#include <ctime>
#include <regex>

namespace {

CHighTime MakeTimeOfDay(int hour, int minute, int second, int tenths)
{
    CHighTime time;
    time.SetDateTime(1601, 1, 1, hour, minute, second, tenths * 100);
    return time;
}

std::string DateText(int year, int month, int day)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string OffsetText(int minutes)
{
    char text[40];
    // The sign is printed apart from the digits, so -90 gives "UTC-01:30".
    const int absolute = minutes < 0 ? -minutes : minutes;
    std::snprintf(text, sizeof text, "UTC%c%02d:%02d", minutes < 0 ? '-' : '+', absolute / 60, absolute % 60);
    return text;
}

} // namespace

bool ParseListTime(const std::string& text, CListTime& time)
{
    // Groups 1 to 3 are the date, 4 to 7 the hour, minute, second and fraction, 8 the zone. Being
    // static, the pattern is compiled once.
    static const std::regex pattern(
        R"(\s*(?:(\d{4})-(\d{2})-(\d{2})[T ])?(\d{1,2})[:.](\d{2})(?:[:.](\d{2})(?:[.,](\d+))?)?\s*(Z|[+-]\d{2}:?\d{2})?\s*)");
    std::smatch m;
    if (!std::regex_match(text, m, pattern))
        return false;
    const int hour = std::stoi(m[4]), minute = std::stoi(m[5]);
    const int second = m[6].matched ? std::stoi(m[6]) : 0;
    // Takes the first digit of the fraction without rounding: ".57" gives 5.
    const int tenths = m[7].matched ? m[7].str()[0] - '0' : 0;
    if (hour > 23 || minute > 59 || second > 59)
        return false;
    // From here on a refusal can leave `time` partly filled, so its content counts only when true
    // is returned.
    time = CListTime{};
    time.timeOfDay = MakeTimeOfDay(hour, minute, second, tenths);
    if (m[1].matched) {
        const int year = std::stoi(m[1]), month = std::stoi(m[2]), day = std::stoi(m[3]);
        CHighTime check;
        if (year < 1900 || !check.SetDateTime(year, month, day, 0, 0, 0))
            return false;
        time.date = DateText(year, month, day);
    }
    if (m[8].matched) {
        if (!m[1].matched)
            return false; // a zone without a date cannot be converted
        const std::string zone = m[8];
        time.hasZone = true;
        if (zone != "Z") {
            const std::string digits = zone.substr(1);
            // The hours are the first two digits and the minutes the last two, with or without a
            // colon: "-03:30" gives -(3 * 60 + 30) = -210.
            const int hours = std::stoi(digits.substr(0, 2));
            const int minutes = std::stoi(digits.substr(digits.size() - 2));
            if (hours > 14 || minutes > 59)
                return false;
            time.zoneMinutes = (zone[0] == '-' ? -1 : 1) * (hours * 60 + minutes);
        }
    }
    return true;
}

bool CStartTimeConverter::SetStart(CStartEntry& entry, const std::string& text)
{
    CListTime time;
    if (!ParseListTime(text, time))
        return false;
    const CListTime local = ToLocal(time);
    entry.timed = true;
    entry.start = local.timeOfDay;
    entry.date = local.date;
    return true;
}

CListTime CStartTimeConverter::ToLocal(const CListTime& time)
{
    CListTime local = time;
    if (time.hasZone && !m_keepClockTime) {
        std::tm written{};
        std::sscanf(time.date.c_str(), "%d-%d-%d", &written.tm_year, &written.tm_mon, &written.tm_mday);
        written.tm_year -= 1900;
        written.tm_mon -= 1;
        written.tm_hour = time.timeOfDay.GetHour();
        written.tm_min = time.timeOfDay.GetMinute();
        written.tm_sec = time.timeOfDay.GetSecond();
        // timegm reads the fields as UTC, so the list's offset is taken off: 10:00 at +01:00 is
        // 09:00 UTC.
        const std::time_t utc = timegm(&written) - time.zoneMinutes * 60;
        std::tm here{};
        localtime_r(&utc, &here);
        // The machine's offset at that moment, so daylight saving time is accounted for.
        const int machineMinutes = static_cast<int>(here.tm_gmtoff / 60);
        if (machineMinutes != time.zoneMinutes && m_zoneDate.empty()) {
            m_zoneDate = time.date;
            m_listMinutes = time.zoneMinutes;
            m_machineMinutes = machineMinutes;
        }
        // time_t holds whole seconds, so the tenths come from the original time.
        local.timeOfDay = MakeTimeOfDay(here.tm_hour, here.tm_min, here.tm_sec, time.timeOfDay.GetMillisecond() / 100);
        // Conversion can cross midnight, so the date is rebuilt as well.
        local.date = DateText(here.tm_year + 1900, here.tm_mon + 1, here.tm_mday);
    }
    local.hasZone = false;
    if (!local.date.empty())
        m_dates.insert(local.date);
    return local;
}

std::string CStartTimeConverter::ZoneWarning() const
{
    if (m_zoneDate.empty())
        return "";
    return "The list's times are at " + OffsetText(m_listMinutes) + ", this machine's clock is at " +
           OffsetText(m_machineMinutes) + " on " + m_zoneDate +
           ": the times were converted to this machine's clock. Keep the clock times to take them as written.";
}

std::string CStartTimeConverter::DayNote(const std::string& today) const
{
    // The set sorts ISO dates by day, so the earliest date other than today is named.
    for (const std::string& date : m_dates) {
        if (date != today)
            return "The list is for " + date + ", not for today (" + today + ").";
    }
    return "";
}

std::string TodayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm here{};
    localtime_r(&now, &here);
    return DateText(here.tm_year + 1900, here.tm_mon + 1, here.tm_mday);
}
