#pragma once
#include <string>

#include "core/HighTime.h"
#include "live/LiveClock.h"

// Schedule times are times of day on 1 January 1601 (the next day once a
// schedule runs past midnight). These put them on the calendar in local time.

// `timeOfDay` on the local day `dayShift` days after the day of `now`.
WallNs LocalWallTime(const CHighTime& timeOfDay, WallNs now, int dayShift);

// The wall time of an output's first sample: on the day (yesterday, today
// or tomorrow) whose playing is running at `now`, or else the one to come
// within 12 hours, or else the last one over.
WallNs ChooseOrigin(const CHighTime& timeOfDay, WallNs length, WallNs now);

// "HH:MM:SS" (or "HH:MM:SS.mmm") in local time.
std::string FormatWallTime(WallNs when, bool milliseconds = false);
