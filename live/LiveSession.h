#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/HighTime.h"
#include "engine/OutputPlan.h"
#include "live/LivePlayer.h"
#include "live/SampleSource.h"

class CRecordCollection;
struct CScheduleRequest;

// One message of the output as it will sound: its schedule moment and the
// samples it covers.
using CLiveEntry = CPlannedSound;

// An output file ready to be played on the clock, with what both front ends
// show while it plays.
struct CLiveSession {
    std::string path;
    std::unique_ptr<ISampleSource> source;
    WallNs origin = 0; // when the first sample sounds
    std::vector<CLiveEntry> entries;
    std::vector<WallNs> starts;

    WallNs WallOf(uint64_t sample) const;
    WallNs End() const { return WallOf(source->GetTotalSamples()); }
    // The message sounding at `now`, and the next one to begin after it.
    const CLiveEntry* SoundingAt(WallNs now) const;
    const CLiveEntry* NextAfter(WallNs now) const;
    // The first start after `now`; 0 when none is left.
    WallNs NextStartAfter(WallNs now) const;
    std::vector<CLiveMark> Marks() const;
};

// The schedule's entries in the output that begins at `origin` (a time of
// day), from the same plan as Create; false with the refusal shown through
// the user notifier.
bool PlanLiveEntries(const CRecordCollection& collection, const CScheduleRequest& request, CHighTime& origin,
                     uint64_t& totalSamples, std::vector<CLiveEntry>& entries, std::vector<CHighTime>& starts);

// Opens the request's output and puts its first sample on the calendar: at
// the schedule's first-sample time, refusing a file whose length does not
// match the schedule (stale), or at `at` when given (a time of day; the
// schedule then only names the messages, when it can). False with the reason
// shown through the user notifier.
bool PrepareLive(const CRecordCollection& collection, const CScheduleRequest& request, const CHighTime* at,
                 WallNs now, CLiveSession& session);
