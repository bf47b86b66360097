#include "display/DisplaySchedule.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "startlist/StartList.h"

namespace {

constexpr int64_t kUnitsPerMs = 10'000;

// Local midnight of the day `dayDelta` days from the one holding `nowMs`.
int64_t LocalMidnightMs(int64_t nowMs, int dayDelta)
{
    const std::time_t now = static_cast<std::time_t>(nowMs / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_mday += dayDelta;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1; // let the zone say whether summer time holds then
    return static_cast<int64_t>(std::mktime(&local)) * 1000;
}

// The clock time `timeOfDayMs` after the midnight `dayMs` (past 24:00 on
// the next day): on the days summer time begins or ends this is not
// midnight plus that many ms.
int64_t OnDay(int64_t dayMs, int64_t timeOfDayMs)
{
    const std::time_t midnight = static_cast<std::time_t>(dayMs / 1000);
    std::tm local{};
    localtime_r(&midnight, &local);
    const int64_t seconds = timeOfDayMs >= 0 ? timeOfDayMs / 1000 : (timeOfDayMs - 999) / 1000;
    // Whole fields: the C library adds seconds out of range as elapsed time,
    // not as clock time.
    const int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    const int64_t ofDay = seconds - days * 86400;
    local.tm_mday += static_cast<int>(days);
    local.tm_hour = static_cast<int>(ofDay / 3600);
    local.tm_min = static_cast<int>(ofDay / 60 % 60);
    local.tm_sec = static_cast<int>(ofDay % 60);
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local)) * 1000 + (timeOfDayMs - seconds * 1000);
}

std::string MsList(const std::vector<int64_t>& values)
{
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i)
        text += (i ? "," : "") + std::to_string(values[i]);
    return text + "]";
}

std::string EntryJson(const CDisplayEntry& entry, int64_t dayMs)
{
    return "{\"start\":" + std::to_string(OnDay(dayMs, TimeOfDayMs(entry.start))) + ",\"bib\":" + JsonString(entry.bib) +
           ",\"name\":" + JsonString(entry.name) + ",\"class\":" + JsonString(entry.className) +
           ",\"club\":" + JsonString(entry.club) + ",\"place\":" + JsonString(entry.place) + "}";
}

} // namespace

std::vector<std::string> CDisplaySchedule::Places() const
{
    std::vector<std::string> places;
    for (const CDisplayEntry& entry : entries) {
        if (!entry.place.empty() && std::find(places.begin(), places.end(), entry.place) == places.end())
            places.push_back(entry.place);
    }
    return places;
}

CDisplaySchedule MakeDisplaySchedule(const COutputPlan& plan) { return MakeDisplaySchedule(plan.starts, plan.sounds); }

CDisplaySchedule MakeDisplaySchedule(std::vector<CHighTime> starts, std::vector<CPlannedSound> sounds)
{
    CDisplaySchedule schedule;
    schedule.starts = std::move(starts);
    std::sort(schedule.starts.begin(), schedule.starts.end());
    schedule.starts.erase(std::unique(schedule.starts.begin(), schedule.starts.end()), schedule.starts.end());
    schedule.moments = std::move(sounds);
    std::stable_sort(schedule.moments.begin(), schedule.moments.end(),
                     [](const CDisplayMoment& a, const CDisplayMoment& b) { return a.moment < b.moment; });
    return schedule;
}

void AddStartList(CDisplaySchedule& schedule, const CStartList& list, const std::string& place)
{
    for (const CStartEntry& entry : list.Entries()) {
        if (entry.timed && (place.empty() || entry.place == place))
            schedule.entries.push_back({entry.start, entry.bib, entry.Name(), entry.className, entry.club, entry.place});
    }
}

void ShiftDisplaySchedule(CDisplaySchedule& schedule, const CHighTimeSpan& span)
{
    for (CHighTime& start : schedule.starts)
        start = start + span;
    for (CDisplayMoment& moment : schedule.moments) {
        moment.moment = moment.moment + span;
        moment.start = moment.start + span;
    }
    for (CDisplayEntry& entry : schedule.entries)
        entry.start = entry.start + span;
}

int64_t TimeOfDayMs(const CHighTime& time)
{
    CHighTime midnight;
    midnight.SetTime(0, 0, 0);
    return (time - midnight).GetValue() / kUnitsPerMs;
}

int64_t ScheduleDayMs(const CDisplaySchedule& schedule, int64_t nowMs)
{
    const int64_t today = LocalMidnightMs(nowMs, 0);
    if (schedule.starts.empty() && schedule.moments.empty())
        return today;
    int64_t first = INT64_MAX, last = INT64_MIN;
    for (const CHighTime& start : schedule.starts) {
        first = std::min(first, TimeOfDayMs(start));
        last = std::max(last, TimeOfDayMs(start));
    }
    for (const CDisplayMoment& moment : schedule.moments) {
        first = std::min(first, TimeOfDayMs(moment.moment));
        last = std::max(last, TimeOfDayMs(moment.moment));
    }
    const int64_t yesterday = LocalMidnightMs(nowMs, -1);
    if (nowMs < OnDay(today, first) && nowMs <= OnDay(yesterday, last))
        return yesterday;
    return today;
}

int64_t UtcOffsetMs(int64_t nowMs)
{
    const std::time_t now = static_cast<std::time_t>(nowMs / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

std::string JsonString(const std::string& text)
{
    std::string json = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            json += std::string("\\") + c;
        else if (u < 0x20 || c == '<' || c == '>' || c == '&') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            json += escaped;
        } else
            json += c;
    }
    return json + "\"";
}

std::string ScheduleJsonTimes(const CDisplaySchedule& schedule, int64_t dayMs, const std::string& place)
{
    std::vector<int64_t> starts;
    for (const CHighTime& start : schedule.starts)
        starts.push_back(OnDay(dayMs, TimeOfDayMs(start)));
    std::string moments = "[";
    for (size_t i = 0; i < schedule.moments.size(); ++i) {
        const CDisplayMoment& m = schedule.moments[i];
        moments += std::string(i ? "," : "") + "{\"at\":" + std::to_string(OnDay(dayMs, TimeOfDayMs(m.moment))) +
                   ",\"start\":" + std::to_string(OnDay(dayMs, TimeOfDayMs(m.start))) +
                   ",\"name\":" + JsonString(m.name) + ",\"says\":" + JsonString(m.says) + "}";
    }
    moments += "]";
    std::string entries = "[";
    for (const CDisplayEntry& entry : schedule.entries) {
        if (place.empty() || entry.place == place)
            entries += (entries.size() > 1 ? "," : "") + EntryJson(entry, dayMs);
    }
    entries += "]";
    std::string places = "[";
    for (const std::string& name : schedule.Places())
        places += (places.size() > 1 ? "," : "") + JsonString(name);
    places += "]";
    return "\"dayMs\":" + std::to_string(dayMs) + ",\"starts\":" + MsList(starts) + ",\"moments\":" + moments +
           ",\"entries\":" + entries + ",\"places\":" + places + "}";
}

std::string ScheduleJsonHead(int64_t nowMs, const std::string& place)
{
    return "{\"serverTimeMs\":" + std::to_string(nowMs) + ",\"utcOffsetMs\":" + std::to_string(UtcOffsetMs(nowMs)) +
           ",\"place\":" + JsonString(place) + ",";
}

std::string ScheduleJson(const CDisplaySchedule& schedule, int64_t nowMs, const std::string& place)
{
    return ScheduleJsonHead(nowMs, place) + ScheduleJsonTimes(schedule, ScheduleDayMs(schedule, nowMs), place);
}

int64_t SystemNowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
