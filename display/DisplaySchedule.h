#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/HighTime.h"
#include "engine/OutputPlan.h"

// What the start clock shows, taken from a schedule once so the server's
// threads never touch the collection: the starts and every message moment
// with its name. Times are times of day (1 January 1601, later when the
// schedule runs past midnight).
using CDisplayMoment = CPlannedSound;

struct CDisplaySchedule {
    std::vector<CHighTime> starts;     // in time order, no duplicates
    std::vector<CDisplayMoment> moments; // in time order
};

// Every start of the plan (also one no message sounds at) and every moment.
CDisplaySchedule MakeDisplaySchedule(const COutputPlan& plan);

// Milliseconds from the schedule's midnight to a time of day.
int64_t TimeOfDayMs(const CHighTime& time);

// The local midnight (ms since the epoch) the schedule is laid on at `nowMs`:
// today's, unless yesterday's run, which went past midnight, is not over yet.
int64_t ScheduleDayMs(const CDisplaySchedule& schedule, int64_t nowMs);

// The local time's offset from UTC at `nowMs`, in ms (summer time included).
int64_t UtcOffsetMs(int64_t nowMs);

// The answer to /schedule.json at `nowMs`: the server time, its UTC offset,
// the starts and the message moments, every time in ms since the epoch.
std::string ScheduleJson(const CDisplaySchedule& schedule, int64_t nowMs);
// Its two parts: what changes with every request, and the schedule laid on
// a day, which an answer may keep for as long as the day stays.
std::string ScheduleJsonHead(int64_t nowMs);
std::string ScheduleJsonTimes(const CDisplaySchedule& schedule, int64_t dayMs);

// Text as a JSON string literal, quotes included; '<' is escaped so the text
// can never close a script element.
std::string JsonString(const std::string& text);

int64_t SystemNowMs();
