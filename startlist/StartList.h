#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/HighTime.h"

// Who starts when: one entry of a start list, read from an orienteering or
// skiing program's export or from a table made by hand.
struct CStartEntry {
    bool timed = false; // false: a free start (listed, never called)
    CHighTime start;    // time of day on this machine's clock, kept to the tenth
    std::string date;   // "2011-07-30" when the list gave one, else empty
    std::string bib;
    std::string given;
    std::string family;
    std::string className;
    std::string club;
    std::string course;
    std::string place; // the start place ("Start 1"), empty when the list names none
    bool vacant = false; // a place kept free in the list: no runner

    // "Given Family", or "vacant" for a vacant place.
    std::string Name() const;
};

// The entries in start order: timed entries by time (entries of one time in
// the order the list gave them), then the free starts.
class CStartList {
public:
    // Takes the entries in the list's own order and sorts them by start.
    void SetEntries(std::vector<CStartEntry> entries);
    const std::vector<CStartEntry>& Entries() const { return m_entries; }
    bool Empty() const { return m_entries.empty(); }

    // The entries of one start, at that time of day (to the tenth), in
    // start-list order; vacant places included. `place` empty: every place.
    std::vector<const CStartEntry*> EntriesAt(const CHighTime& timeOfDay, const std::string& place = "") const;
    // The start places named in the list, in order of first appearance.
    std::vector<std::string> Places() const;

private:
    std::vector<CStartEntry> m_entries;
};

// Delays every timed entry by `minutes` (earlier when negative), as a delay
// of the whole start moves the schedule. False with the reason, and nothing
// changed, when an entry would leave the day.
bool ShiftStartList(CStartList& list, int minutes, std::string& error);

// "10:02:00", or "10:02:00.5" when the start has tenths.
std::string FormatStartTime(const CHighTime& timeOfDay);
// The time of day of a moment, on 1 January 1601 as the schedule's are.
CHighTime TimeOfDay(const CHighTime& moment);

// The schedule a list suggests: its first and last timed start and, when
// every gap between its distinct start times is the same, that interval.
struct CListSchedule {
    bool found = false; // false: no timed entry
    CHighTime first, last;
    bool evenInterval = false;
    CHighTimeSpan interval;
};
CListSchedule SuggestSchedule(const CStartList& list);
