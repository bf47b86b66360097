#pragma once
#include <set>
#include <string>

#include "core/HighTime.h"
#include "startlist/StartList.h"

// A start time as a list writes it: a clock time ("10:02", "10:02:00",
// "10:02:00.5") or an ISO date and time with or without a zone
// ("2011-07-30T10:00:00+01:00", "...Z").
struct CListTime {
    CHighTime timeOfDay; // on 1 January 1601, to the tenth
    std::string date;    // "2011-07-30", or empty for a clock time
    bool hasZone = false;
    int zoneMinutes = 0; // east of UTC
};

// False when the text is not such a time.
bool ParseListTime(const std::string& text, CListTime& time);

// Turns the list's times into this machine's clock and remembers what the
// importer should say about them: a zone other than this machine's, a day
// other than today.
class CStartTimeConverter {
public:
    explicit CStartTimeConverter(bool keepClockTime) : m_keepClockTime(keepClockTime) {}

    // The time on this machine's clock (date and time of day).
    CListTime ToLocal(const CListTime& time);

    // Times the entry from the list's text, on this machine's clock; false
    // when the text is not a time.
    bool SetStart(CStartEntry& entry, const std::string& text);

    // The warning and notes to show after reading, empty when all is plain.
    std::string ZoneWarning() const;
    std::string DayNote(const std::string& today) const;

private:
    bool m_keepClockTime;
    std::string m_zoneDate; // the first date whose offset differs from this machine's
    int m_listMinutes = 0;
    int m_machineMinutes = 0;
    std::set<std::string> m_dates;
};

// This machine's date today, "2026-12-16".
std::string TodayText();
