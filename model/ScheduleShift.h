#pragma once
#include <string>

class CRecordCollection;

// Delays every start of the schedule by `minutes` (earlier when negative):
// the first and the last start move together, so every message, placed from
// its start, moves with them. False with the reason, and nothing changed,
// when the schedule would leave the day (before 00:00 or after 23:59).
bool ShiftSchedule(CRecordCollection& collection, int minutes, std::string& error);
