/*
 * Has call-ups prepared for a set of starts, and tells what a given record calls at one of them.
 * The queries share one path: a dynamic_cast picks out the call-ups, then At(start) gives the
 * entry for that start, or null when there is nobody to call. Other kinds of record fall out at
 * the cast and get false or an empty text.
 */
#include "engine/CallUps.h"

#include <cstdio>

#include <algorithm>

#include "core/UserNotifier.h"
#include "model/CallUpRecording.h"
#include "model/RecordCollection.h"

namespace {

// A null record gives null here as well, so the callers test only the result.
CCallUpRecording* AsCallUp(CRecording* record) { return dynamic_cast<CCallUpRecording*>(record); }

} // namespace

CallUpsPrepared PrepareCallUps(const CRecordCollection& collection, const std::vector<CHighTime>& starts,
                               CProgressDriver& progress)
{
    const auto records = collection.GetRecordsByName();
    // Checked before the preparer, so a collection without call-ups succeeds even where none is
    // installed.
    if (std::none_of(records.begin(), records.end(), [](CRecording* r) { return IsCallUp(r); }))
        return CallUpsPrepared::Done;
    if (!GetCallUpPreparer()) {
        SayNotice("This program cannot speak call-ups.");
        return CallUpsPrepared::Refused;
    }
    return GetCallUpPreparer()(collection, starts, progress);
}

bool IsCallUp(const CRecording* record) { return dynamic_cast<const CCallUpRecording*>(record) != nullptr; }

bool IsSilentCallUp(CRecording* record, const CHighTime& start)
{
    const CCallUpRecording* callUp = AsCallUp(record);
    return callUp && !callUp->At(start);
}

std::string DescribeCallUp(CRecording* record, const CHighTime& start)
{
    const CCallUpRecording* callUp = AsCallUp(record);
    // Null both for other records and for a silent call-up; either way the description is empty.
    const CCallUpAt* at = callUp ? callUp->At(start) : nullptr;
    if (!at)
        return "";
    std::string names;
    for (const std::string& name : at->names)
        names += (names.empty() ? "" : ", ") + name;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", at->seconds);
    return " for the start at " + start.Format("%H:%M:%S") + " (" + names + "; " + seconds + " seconds)";
}

std::string CallUpSaysAt(CRecording* record, const CHighTime& start)
{
    const CCallUpRecording* callUp = AsCallUp(record);
    const CCallUpAt* at = callUp ? callUp->At(start) : nullptr;
    std::string said;
    // Without an entry the loop runs over an empty vector and the text stays empty.
    for (const std::string& text : at ? at->texts : std::vector<std::string>{})
        said += (said.empty() ? "" : " ") + text;
    return said;
}
