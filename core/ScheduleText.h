#pragma once
#include <string>

#include "core/HighTime.h"

// Turning schedule texts into time values and back, splitting fields, and
// the tagged-text element syntax of the configuration file.

// A time of day as a person types it on the command line: "H:MM", "HH:MM"
// or "HH:MM:SS", nothing else; false when it is not one.
bool ParseTimeOfDay(const std::string& text, CHighTime& timeOfDay);
// The schedule's start or stop as the configuration holds it, read field by
// field as the window has always accepted it ("9:5" is 09:05, a missing
// field is 0); the window checks the range before it is saved.
CHighTime ScheduleTimeOfDay(const std::string& text);

CHighTimeSpan TextToSpan(const std::string& text);
// True when `text` is a timing a message may have: digits, colons, dots and
// blanks only, for a time of at most 24 hours.
bool IsReadableTiming(const std::string& text);
CHighTimeSpan MinutesToSpan(const std::string& text);
CHighTimeSpan SecondsToSpan(float seconds);
float SpanToSeconds(const CHighTimeSpan& span);

std::string GetField(const std::string& text, int index, char separator, const std::string& defaultText);

std::string MakeElement(const std::string& name, const std::string& value);
std::string MakeElement(const std::string& name, const char* value);
std::string MakeElement(const std::string& name, int value);
std::string MakeElement(const std::string& name, bool value);

std::string GetElement(const std::string& text, const std::string& name, const std::string& defaultText);
int GetElementInt(const std::string& text, const std::string& name, int defaultValue);
bool GetElementBool(const std::string& text, const std::string& name, bool defaultValue);

bool FileExists(const std::string& path);

// A file name is valid when it is not empty, has at most 260 characters and
// holds none of "*?<>|".
bool IsValidFileName(const std::string& name);
// The text shown when a name breaks that rule.
std::string InvalidFileNameMessage(const std::string& name);

// Reads a decimal integer like C atoi, without its undefined overflow.
int AtoI(const std::string& text);
