/*
 * Builds the start clock's own copy of a schedule and writes it out as JSON. MakeDisplaySchedule
 * takes the starts and moments, AddStartList appends the runners, and ShiftDisplaySchedule may
 * then move them together. Times stay times of day until the JSON is made: ScheduleDayMs chooses
 * the local midnight, and OnDay lays each time on that day in milliseconds. The JSON comes in two
 * halves that are valid only when joined, ScheduleJsonHead first and ScheduleJsonTimes after it.
 */
#include "display/DisplaySchedule.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/WallTime.h"
#include "startlist/StartList.h"

namespace {

constexpr int64_t kNsPerMs = 1'000'000;

// `time` on the local day that begins at `dayMs`, in ms since the epoch.
int64_t OnDay(int64_t dayMs, const CHighTime& time) { return OnLocalDay(dayMs * kNsPerMs, time) / kNsPerMs; }

// An empty list gives "[]"; the comma goes before each value but the first, so none is left at the
// end.
std::string MsList(const std::vector<int64_t>& values)
{
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i)
        text += (i ? "," : "") + std::to_string(values[i]);
    return text + "]";
}

std::string EntryJson(const CDisplayEntry& entry, int64_t dayMs)
{
    return "{\"start\":" + std::to_string(OnDay(dayMs, entry.start)) + ",\"bib\":" + JsonString(entry.bib) +
           ",\"name\":" + JsonString(entry.name) + ",\"class\":" + JsonString(entry.className) +
           ",\"club\":" + JsonString(entry.club) + ",\"place\":" + JsonString(entry.place) + "}";
}

} // namespace

// A linear search per entry keeps the order of first appearance, which a set would lose. Entries
// without a place are passed over, as an empty place means "all" elsewhere.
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
    // std::unique drops only neighbours that are equal, so the sort has to come first.
    std::sort(schedule.starts.begin(), schedule.starts.end());
    schedule.starts.erase(std::unique(schedule.starts.begin(), schedule.starts.end()), schedule.starts.end());
    schedule.moments = std::move(sounds);
    // A stable sort, so sounds at the same moment keep the order they were given in.
    std::stable_sort(schedule.moments.begin(), schedule.moments.end(),
                     [](const CDisplayMoment& a, const CDisplayMoment& b) { return a.moment < b.moment; });
    return schedule;
}

// Appends in the list's order without sorting, and a second call adds to what is there. Entries
// without a start time are left out, since they have no moment to be shown at.
void AddStartList(CDisplaySchedule& schedule, const CStartList& list, const std::string& place)
{
    for (const CStartEntry& entry : list.Entries()) {
        if (entry.timed && (place.empty() || entry.place == place))
            schedule.entries.push_back({entry.start, entry.bib, entry.Name(), entry.className, entry.club, entry.place});
    }
}

void ShiftDisplaySchedule(CDisplaySchedule& schedule, const CHighTimeSpan& span)
{
    // One span for everything keeps the sorted order, so nothing is sorted again.
    for (CHighTime& start : schedule.starts)
        start = start + span;
    for (CDisplayMoment& moment : schedule.moments) {
        moment.moment = moment.moment + span;
        moment.start = moment.start + span;
    }
    for (CDisplayEntry& entry : schedule.entries)
        entry.start = entry.start + span;
}

// The run is measured over starts and moments together, as a start may have no sound and a sound
// may come before the first start. Entries do not count. With neither starts nor moments there is
// no run to place, and today is taken.
int64_t ScheduleDayMs(const CDisplaySchedule& schedule, int64_t nowMs)
{
    const WallNs now = nowMs * kNsPerMs;
    if (schedule.starts.empty() && schedule.moments.empty())
        return LocalMidnight(now, 0) / kNsPerMs;
    std::vector<CHighTime> times = schedule.starts;
    for (const CDisplayMoment& moment : schedule.moments)
        times.push_back(moment.moment);
    // `times` cannot be empty here, so both iterators may be dereferenced.
    const auto [first, last] = std::minmax_element(times.begin(), times.end());
    // The run includes its last moment.
    const WallNs length = (*last - *first).GetValue() * 100 + kNsPerMs;
    return ChooseScheduleDay(*first, length, now) / kNsPerMs;
}

int64_t UtcOffsetMs(int64_t nowMs)
{
    const std::time_t now = static_cast<std::time_t>(nowMs / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds, positive east of UTC: two hours ahead is 7200, so 7,200,000 ms.
    return static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

std::string JsonString(const std::string& text)
{
    std::string json = "\"";
    for (const char c : text) {
        // Without the cast, bytes of UTF-8 letters could be negative and pass for control
        // characters below 0x20. As it is they go through unchanged.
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

// Has no opening brace, because ScheduleJsonHead writes it, but does have the closing one. `place`
// narrows the entries only; starts, moments and the list of places stay whole, so a page can still
// offer the other places.
std::string ScheduleJsonTimes(const CDisplaySchedule& schedule, int64_t dayMs, const std::string& place)
{
    std::vector<int64_t> starts;
    for (const CHighTime& start : schedule.starts)
        starts.push_back(OnDay(dayMs, start));
    std::string moments = "[";
    for (size_t i = 0; i < schedule.moments.size(); ++i) {
        const CDisplayMoment& m = schedule.moments[i];
        moments += std::string(i ? "," : "") + "{\"at\":" + std::to_string(OnDay(dayMs, m.moment)) +
                   ",\"start\":" + std::to_string(OnDay(dayMs, m.start)) +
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

// Ends in a comma because the first field of ScheduleJsonTimes must follow. `place` is client text
// when it comes from a request, so it goes through JsonString.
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
