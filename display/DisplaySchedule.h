#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/HighTime.h"
#include "engine/OutputPlan.h"

class CStartList;

// What the start clock shows, taken from a schedule once so the server's
// thread never touches the collection: the starts, every message moment with
// its name and what it says, and who starts when. Times are times of day
// (1 January 1601, later when the schedule runs past midnight).
using CDisplayMoment = CPlannedSound;

// One runner (or a vacant place) of the start list.
struct CDisplayEntry {
    CHighTime start;
    std::string bib, name, className, club, place;
};

struct CDisplaySchedule {
    std::vector<CHighTime> starts;       // in time order, no duplicates
    std::vector<CDisplayMoment> moments; // in time order
    std::vector<CDisplayEntry> entries;  // in start order

    // The start places the entries name, in order of first appearance.
    std::vector<std::string> Places() const;
};

// Every start of the plan (also one no message sounds at) and every moment.
CDisplaySchedule MakeDisplaySchedule(const COutputPlan& plan);
CDisplaySchedule MakeDisplaySchedule(std::vector<CHighTime> starts, std::vector<CPlannedSound> sounds);

// Adds the list's timed entries (vacant places too), only those of `place`
// when it names one.
void AddStartList(CDisplaySchedule& schedule, const CStartList& list, const std::string& place);

// Moves every time by `span`: an output played at another time than its
// schedule's shows the moments it sounds at.
void ShiftDisplaySchedule(CDisplaySchedule& schedule, const CHighTimeSpan& span);

// The local midnight (ms since the epoch) the schedule is laid on at `nowMs`,
// by the player's rule (core/WallTime): the day whose run, from its first to
// its last moment, is going on, else the one to come within 12 hours, else
// the last one over.
int64_t ScheduleDayMs(const CDisplaySchedule& schedule, int64_t nowMs);

// The local time's offset from UTC at `nowMs`, in ms (summer time included).
int64_t UtcOffsetMs(int64_t nowMs);

// The answer to /schedule.json at `nowMs`: the server time, its UTC offset,
// the starts, the message moments and the entries (of one start place when
// `place` names one), every time in ms since the epoch.
std::string ScheduleJson(const CDisplaySchedule& schedule, int64_t nowMs, const std::string& place = "");
// Its two parts: what changes with every request, and the schedule laid on
// a day, which an answer may keep for as long as the day stays.
std::string ScheduleJsonHead(int64_t nowMs, const std::string& place);
std::string ScheduleJsonTimes(const CDisplaySchedule& schedule, int64_t dayMs, const std::string& place);

// Text as a JSON string literal, quotes included; '<' is escaped so the text
// can never close a script element.
std::string JsonString(const std::string& text);

int64_t SystemNowMs();
