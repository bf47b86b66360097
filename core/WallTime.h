#pragma once
#include <cstdint>
#include <string>

#include "core/HighTime.h"

// Wall-clock time in nanoseconds since 1970-01-01 00:00:00 UTC.
using WallNs = int64_t;
constexpr WallNs kNsPerSecond = 1000000000;

// The one place where a schedule meets the calendar. Schedule times are
// times of day on 1 January 1601 (the next day once a schedule runs past
// midnight); these lay them on a local day, summer time included. The player
// and the start clock choose the day by the same rule, so the page shows the
// day that plays.

// Local midnight of the day `dayShift` days after the one holding `now`.
WallNs LocalMidnight(WallNs now, int dayShift);

// `timeOfDay` on the local day that begins at `midnight`. On the days summer
// time begins or ends this is not midnight plus the time's length.
WallNs OnLocalDay(WallNs midnight, const CHighTime& timeOfDay);

// `timeOfDay` on the local day `dayShift` days after the day of `now`.
WallNs LocalWallTime(const CHighTime& timeOfDay, WallNs now, int dayShift);

// The local midnight a schedule whose run begins at `first` and lasts
// `length` is laid on at `now`: the day (yesterday, today or tomorrow) whose
// run is going on, or else the one to come within 12 hours, or else the
// last one over.
WallNs ChooseScheduleDay(const CHighTime& first, WallNs length, WallNs now);

// The wall time of an output's first sample, by that rule.
WallNs ChooseOrigin(const CHighTime& timeOfDay, WallNs length, WallNs now);

// "HH:MM:SS" (or "HH:MM:SS.mmm") in local time.
std::string FormatWallTime(WallNs when, bool milliseconds = false);
