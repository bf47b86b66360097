#pragma once
#include <optional>
#include <string>

// The schedule as a person types it (in the window's fields or on the
// command line), checked once for both front ends: each field's range, the
// start not after the stop, and the output name. The front ends only word
// and place the result.

struct CScheduleFields {
    std::string startHour, startMinute, stopHour, stopMinute, intervalMinutes, intervalSeconds, output;
};

enum class ScheduleField { StartHour, StartMinute, StopHour, StopMinute, IntervalMinutes, IntervalSeconds, Output };

struct CScheduleProblem {
    ScheduleField field;
    std::string message;
};

// What Create is given: "HH:MM:00", "HH:MM:00", "MM:SS" and the output path.
struct CScheduleRequest {
    std::string start, stop, frequency, output;
};

enum ScheduleCheck : unsigned { kCheckRanges = 1, kCheckStartStop = 2, kCheckOutput = 4, kCheckAll = 7 };

// Checks what `checks` asks for, in the window's order, and fills `request`
// when nothing is wrong; otherwise the first problem.
std::optional<CScheduleProblem> CheckSchedule(const CScheduleFields& fields, unsigned checks,
                                              CScheduleRequest& request);

// A whole number (an empty field reads 0) in [low, high]; otherwise the text
// "Please enter an integer between LOW and HIGH.".
std::optional<std::string> CheckIntegerField(const std::string& text, int low, int high);

// The fields of "HH:MM" start/stop and "M:SS" interval texts.
CScheduleFields SplitSchedule(const std::string& start, const std::string& stop, const std::string& interval,
                              const std::string& output);
