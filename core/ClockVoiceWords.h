#pragma once
#include <string>
#include <vector>

// The clock voice: the recorded words that spoken clock times are made of,
// named by file title (the file is the title with ".wav").

// The latest minute of the day a spoken time can say (23:59).
constexpr int kLastSpokenMinute = 23 * 60 + 59;

// "kshour14": the hour said alone, on the full hour.
std::string HourTitle(int hour);
// "ksnum2", "ksnum14": the hour before the minutes; hours 1 to 9 are said
// without the leading "oh" that the minutes have.
std::string HourNumberTitle(int hour);
// "ksnum05": the minutes after the hour.
std::string MinuteTitle(int minute);
// "kshourmin14": the hour before the minutes in languages that say it unlike
// the number ("vierzehn Uhr" in "vierzehn Uhr fünf").
std::string HourBeforeMinutesTitle(int hour);

// The 93 words every clock voice has: "kshour00".."kshour23",
// "ksnum00".."ksnum59", then "ksnum1".."ksnum9".
const std::vector<std::string>& ClockVoiceTitles();
// The 24 optional "kshourmin00".."kshourmin23".
const std::vector<std::string>& ClockVoiceHourTitles();

// The clock voice's titles ("kshour..", "ksnum..", in any letter case) are
// reserved: no recording may take them.
bool IsClockVoiceName(const std::string& name);
// The refusal said for a reserved name.
inline constexpr const char* kReservedNameRefusal = "Names starting 'kshour' or 'ksnum' are reserved.";
