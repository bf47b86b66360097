#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/HighTime.h"
#include "engine/OutputPlan.h"
#include "live/LivePlayer.h"
#include "live/OutputRemake.h"
#include "live/SampleSource.h"
#include "startlist/StartList.h"

class CRecordCollection;
class IProgressWnd;
struct CScheduleRequest;

// One message of the output as it will sound: its schedule moment and the
// samples it covers.
using CLiveEntry = CPlannedSound;

// An output file ready to be played on the clock, with what both front ends
// show while it plays.
struct CLiveSession {
    std::string path;
    std::unique_ptr<ISampleSource> source; // handed to the player when it plays
    WallNs origin = 0; // when the first sample sounds
    uint64_t totalSamples = 0;
    std::vector<CLiveEntry> entries;
    std::vector<WallNs> starts;
    // The plan's clock times: of the first sample, and of every start.
    CHighTime planOrigin;
    std::vector<CHighTime> planStarts;
    // Who starts when, as the start list read when it was planned.
    std::shared_ptr<const CStartList> startList;

    WallNs WallOf(uint64_t sample) const;
    WallNs End() const { return WallOf(totalSamples); }
    // The message sounding at `now`, and the next one to begin after it.
    const CLiveEntry* SoundingAt(WallNs now) const;
    const CLiveEntry* NextAfter(WallNs now) const;
    // The first start after `now`; 0 when none is left.
    WallNs NextStartAfter(WallNs now) const;
    std::vector<CLiveMark> Marks() const;
};

// The schedule's entries in the output that begins at `origin` (a time of
// day), from the same plan as Create; false with the refusal said to this
// thread's sink (see CNoticeScope).
bool PlanLiveEntries(const CRecordCollection& collection, const CScheduleRequest& request, CHighTime& origin,
                     uint64_t& totalSamples, std::vector<CLiveEntry>& entries, std::vector<CHighTime>& starts);

// The start list the configuration names, as stored in the data folder now;
// empty when it names none or it does not read.
std::shared_ptr<const CStartList> ReadStoredStartList(const CRecordCollection& collection);

// The schedule as the request's output will hold it, from the same plan as
// Create: entries, starts, length (not yet on the calendar). False with the
// refusal said as Create says it.
bool PlanLive(const CRecordCollection& collection, const CScheduleRequest& request, CLiveSession& session);

// Makes sure the request's output holds what the configuration makes: it is
// made again in its place when it does not (`remade` then says why), and
// opened. False with the refusal said; throws what Create throws. Given
// `mayReplace`, a file is made again only when it answers true (false:
// nothing opened or said).
bool OpenLive(const CRecordCollection& collection, const CScheduleRequest& request, CLiveSession& session,
              IProgressWnd* progress, std::string& remade, const RemakeQuestion& mayReplace = {});

// Puts the session's first sample at `origin` on the wall clock.
void PlaceLive(CLiveSession& session, WallNs origin);

// Puts it on the wall clock with its first sample at the time of day `at`
// (the plan's own when null), on the day ChooseOrigin picks; false, said to
// this thread's sink, when its playing is over by `now`.
bool PlaceOnClock(CLiveSession& session, const CHighTime* at, WallNs now);

// PlanLive, OpenLive and PlaceLive for the start of a playing: the first
// sample at the schedule's first-sample time today, or at `at` when given (a
// time of day). False with the reason said to this thread's sink.
bool PrepareLive(const CRecordCollection& collection, const CScheduleRequest& request, const CHighTime* at,
                 WallNs now, CLiveSession& session, IProgressWnd* progress, std::string& remade,
                 const RemakeQuestion& mayReplace = {});
