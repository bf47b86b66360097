/*
 * Holds start entries in start order and answers questions about them: who starts at a given time,
 * which places exist and what schedule the times suggest. SetEntries establishes the order, and
 * EntriesAt, Places and SuggestSchedule walk it. ShiftStartList moves the timed entries and puts
 * them back through SetEntries.
 */
#include "startlist/StartList.h"

#include <algorithm>
#include <cstdio>

std::string CStartEntry::Name() const
{
    if (vacant)
        return "vacant";
    if (given.empty() || family.empty())
        return given + family;
    return given + " " + family;
}

void CStartList::SetEntries(std::vector<CStartEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const CStartEntry& a, const CStartEntry& b) {
        if (a.timed != b.timed)
            return a.timed;
        // Two free starts compare equal here, so the stable sort keeps them in the order given.
        return a.timed && a.start < b.start;
    });
    m_entries = std::move(entries);
}

std::vector<const CStartEntry*> CStartList::EntriesAt(const CHighTime& timeOfDay, const std::string& place) const
{
    const CHighTime wanted = TimeOfDay(timeOfDay);
    // The pointers lead into m_entries and are good until the next SetEntries, which
    // ShiftStartList also calls.
    std::vector<const CStartEntry*> found;
    for (const CStartEntry& entry : m_entries) {
        if (entry.timed && entry.start == wanted && (place.empty() || entry.place == place))
            found.push_back(&entry);
    }
    return found;
}

std::vector<std::string> CStartList::Places() const
{
    std::vector<std::string> places;
    for (const CStartEntry& entry : m_entries) {
        if (!entry.place.empty() && std::find(places.begin(), places.end(), entry.place) == places.end())
            places.push_back(entry.place);
    }
    return places;
}

bool ShiftStartList(CStartList& list, int minutes, std::string& error)
{
    CHighTime midnight, nextMidnight;
    midnight.SetTime(0, 0, 0);
    nextMidnight = midnight + CHighTimeSpan(1, 0, 0, 0);
    const CHighTimeSpan shift(0, 0, minutes, 0);
    // Works on a copy, so a refusal halfway leaves the list as it was.
    std::vector<CStartEntry> entries = list.Entries();
    for (CStartEntry& entry : entries) {
        if (!entry.timed)
            continue;
        entry.start = entry.start + shift;
        // The end of the day is exclusive: 23:58 shifted by 2 minutes gives 24:00 and is refused.
        if (entry.start < midnight || entry.start >= nextMidnight) {
            error = "The start list would leave the day: " + entry.Name() + " would start " +
                    (entry.start < midnight ? "before 00:00." : "after 23:59.");
            return false;
        }
    }
    list.SetEntries(std::move(entries));
    return true;
}

CHighTime TimeOfDay(const CHighTime& moment)
{
    // A day in 100-nanosecond ticks; the remainder is the time since midnight.
    constexpr int64_t kDay = 24LL * 3600 * 10000000;
    return CHighTime::FromValue(moment.GetValue() % kDay);
}

std::string FormatStartTime(const CHighTime& timeOfDay)
{
    const int tenths = timeOfDay.GetMillisecond() / 100;
    std::string text = timeOfDay.Format("%H:%M:%S");
    if (tenths != 0)
        text += "." + std::to_string(tenths);
    return text;
}

CListSchedule SuggestSchedule(const CStartList& list)
{
    CListSchedule schedule;
    std::vector<CHighTime> times;
    for (const CStartEntry& entry : list.Entries()) {
        // Equal times are neighbours in the sorted list, so comparing with the last one kept drops
        // repeats: 10:00, 10:00, 10:02, 10:04 give three times and a 2-minute interval.
        if (entry.timed && (times.empty() || times.back() != entry.start))
            times.push_back(entry.start);
    }
    if (times.empty())
        return schedule;
    schedule.found = true;
    schedule.first = times.front();
    schedule.last = times.back();
    if (times.size() < 2)
        return schedule;
    schedule.interval = times[1] - times[0];
    // With two distinct times the loop below does not run, and their one gap counts as even.
    schedule.evenInterval = true;
    for (size_t i = 2; i < times.size(); ++i)
        schedule.evenInterval = schedule.evenInterval && times[i] - times[i - 1] == schedule.interval;
    return schedule;
}
