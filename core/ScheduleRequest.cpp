/*
 * Checks a schedule held as text fields and, when nothing is wrong, writes the normalised texts
 * into the request. The checks run in a fixed order, and the first problem ends the call with the
 * request untouched. Later steps read the fields with AtoI, which accepts any text, so a caller
 * that leaves out kCheckRanges must have made sure of the numbers itself.
 */
#include "core/ScheduleRequest.h"

#include <cctype>
#include <cstdio>

#include "core/ScheduleText.h"

namespace {

// Leading blanks are allowed but a sign is not. Empty or all-blank text passes, and AtoI then
// reads it as 0.
bool IsInteger(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

std::string TwoNumbers(const char* format, const std::string& a, const std::string& b)
{
    char text[32];
    // Going through numbers pads the texts: "9" and "5" come out as "09:05:00" with the start's
    // format. Two ints of eleven characters each still fit the buffer.
    std::snprintf(text, sizeof text, format, AtoI(a), AtoI(b));
    return text;
}

// Refers to the field's text without copying it, so it may not outlive the CScheduleFields it was
// made from.
struct CRange {
    ScheduleField field;
    const std::string& text;
    int low, high;
};

} // namespace

std::optional<std::string> CheckIntegerField(const std::string& text, int low, int high)
{
    // Digits only, at most nine of them: never an overflow.
    const bool number = IsInteger(text) && text.size() < 10;
    const int value = number ? AtoI(text) : -1;
    if (number && value >= low && value <= high)
        return std::nullopt;
    return "Please enter an integer between " + std::to_string(low) + " and " + std::to_string(high) + ".";
}

std::optional<CScheduleProblem> CheckSchedule(const CScheduleFields& f, unsigned checks, CScheduleRequest& request)
{
    if (checks & kCheckRanges) {
        // The order of this table decides which field is reported when several are wrong.
        const CRange ranges[] = {
            {ScheduleField::StartHour, f.startHour, 0, 23},
            {ScheduleField::StartMinute, f.startMinute, 0, 59},
            {ScheduleField::StopHour, f.stopHour, 0, 23},
            {ScheduleField::StopMinute, f.stopMinute, 0, 59},
            {ScheduleField::IntervalMinutes, f.intervalMinutes, 0, 179},
            {ScheduleField::IntervalSeconds, f.intervalSeconds, 0, 59},
        };
        for (const CRange& range : ranges) {
            if (auto message = CheckIntegerField(range.text, range.low, range.high))
                return CScheduleProblem{range.field, *message};
        }
    }
    // Hours times 100 plus minutes sorts like the clock while minutes stay below 100: 9:05 is 905
    // and 10:00 is 1000. Equal times pass.
    if ((checks & kCheckStartStop) &&
        AtoI(f.stopHour) * 100 + AtoI(f.stopMinute) < AtoI(f.startHour) * 100 + AtoI(f.startMinute))
        return CScheduleProblem{ScheduleField::StartHour, "Start must be before end."};
    if ((checks & kCheckOutput) && !IsValidFileName(f.output))
        return CScheduleProblem{ScheduleField::Output, InvalidFileNameMessage(f.output)};
    request.start = TwoNumbers("%02d:%02d:00", f.startHour, f.startMinute);
    request.stop = TwoNumbers("%02d:%02d:00", f.stopHour, f.stopMinute);
    request.frequency = TwoNumbers("%02d:%02d", f.intervalMinutes, f.intervalSeconds);
    request.output = f.output;
    return std::nullopt;
}

CScheduleFields SplitSchedule(const std::string& start, const std::string& stop, const std::string& interval,
                              const std::string& output)
{
    // A missing part becomes an empty field, so "12" gives hour "12" and an empty minute, which
    // later counts as 0. A third part, such as the seconds of a start, is dropped.
    return {GetField(start, 0, ':', ""),    GetField(start, 1, ':', ""),    GetField(stop, 0, ':', ""),
            GetField(stop, 1, ':', ""),     GetField(interval, 0, ':', ""), GetField(interval, 1, ':', ""),
            output};
}
