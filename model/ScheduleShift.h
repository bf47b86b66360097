#pragma once
#include <functional>
#include <string>

class CRecordCollection;

// Delays every start of the schedule by `minutes` (earlier when negative):
// the first and the last start move together, so every message, placed from
// its start, moves with them. False with the reason, and nothing changed,
// when the schedule would leave the day (before 00:00 or after 23:59).
bool ShiftSchedule(CRecordCollection& collection, int minutes, std::string& error);

// The one "delay every start" of both front ends: the schedule and the times
// of the start list stored in `dataFolder` (when the configuration names
// one) move together, and `save` saves the configuration. On any refusal or
// failure, nothing changes on disk or in `collection`; false with the reason.
bool DelayEveryStart(CRecordCollection& collection, int minutes, const std::string& dataFolder,
                     const std::function<bool(std::string& error)>& save, std::string& error);
