/*
 * Moves a schedule within its day and keeps the stored start list in step with it. DelayEveryStart
 * works from the cheapest step to undo to the last: the collection in memory, then the list file,
 * then the caller's save. When a later step fails, the earlier ones are put back from copies taken
 * beforehand.
 */
#include "model/ScheduleShift.h"

#include <cstdio>

#include "core/ScheduleText.h"
#include "model/RecordCollection.h"
#include "startlist/StartListFile.h"

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// "07:45" gives 7 * 60 + 45 = 465.
int MinuteOfDay(const std::string& time) { return AtoI(GetField(time, 0, ':', "")) * 60 + AtoI(GetField(time, 1, ':', "")); }

std::string TimeText(int minuteOfDay)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minuteOfDay / 60, minuteOfDay % 60);
    return text;
}

} // namespace

bool ShiftSchedule(CRecordCollection& collection, int minutes, std::string& error)
{
    const int start = MinuteOfDay(collection.GetStartTime()) + minutes;
    const int stop = MinuteOfDay(collection.GetStopTime()) + minutes;
    // A stop of 23:30 is 1410: 29 more minutes give 1439 and pass, 30 give 1440 and are refused.
    if (start < 0 || stop >= kMinutesPerDay) {
        error = "The schedule would leave the day: its starts would run from " +
                (start < 0 ? "before 00:00" : TimeText(start)) + " to " +
                (stop >= kMinutesPerDay ? "after 23:59" : TimeText(stop)) + ".";
        return false;
    }
    collection.SetStartTime(TimeText(start));
    collection.SetStopTime(TimeText(stop));
    return true;
}

bool DelayEveryStart(CRecordCollection& collection, int minutes, const std::string& dataFolder,
                     const std::function<bool(std::string& error)>& save, std::string& error)
{
    const std::string start = collection.GetStartTime(), stop = collection.GetStopTime();
    if (!ShiftSchedule(collection, minutes, error))
        return false;
    const auto undo = [&](const std::string& why) {
        collection.SetStartTime(start);
        collection.SetStopTime(stop);
        // The reason passed in may be error itself; the sum is built as a new string before it is
        // assigned.
        error = why + " Nothing was moved.";
        return false;
    };
    const std::string listPath =
        collection.GetStartListFile().empty() ? "" : StartListPath(dataFolder, collection.GetStartListFile());
    CStoredStartList before;
    // An empty path means the configuration names no list, and the list step is skipped.
    if (!listPath.empty()) {
        if (!LoadStartList(listPath, before, error))
            return undo(error);
        // The shift works on a copy, so the loaded list stays as it was for the way back.
        CStoredStartList shifted = before;
        if (!ShiftStartList(shifted.list, minutes, error) || !SaveStartList(listPath, shifted, error))
            return undo(error);
    }
    if (save(error))
        return true;
    // A separate string, so that writing the list back cannot replace the reason save gave.
    std::string ignored; // the list written just now goes back as it was
    if (!listPath.empty())
        SaveStartList(listPath, before, ignored);
    return undo(error);
}
