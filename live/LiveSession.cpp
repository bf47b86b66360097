/*
 * Plans an output, gets its file ready and places it on the wall clock, filling one session step
 * by step. PrepareLive keeps the order the steps depend on: PlanLive sets entries, plan times and
 * length, PlaceOnClock turns them into clock times, OpenLive remakes and opens the file and takes
 * its real length, and a second PlaceOnClock applies that length. The session's own lookups work
 * from origin, entries and starts, so their answers hold only once it is placed. Refusals come
 * back as false.
 */
#include "live/LiveSession.h"

#include <cstdio>
#include <exception>

#include "core/AppPaths.h"
#include "core/ScheduleRequest.h"
#include "core/SoundFormat.h"
#include "core/UserNotifier.h"
#include "engine/OutputPlan.h"
#include "live/OutputRemake.h"
#include "core/WallTime.h"
#include "model/RecordCollection.h"
#include "startlist/StartListFile.h"

WallNs CLiveSession::WallOf(uint64_t sample) const
{
    // The product is taken in 128 bits because sample times nanoseconds would pass 64 signed bits
    // after about 9.2 billion samples. Multiplying before dividing keeps the fraction of a second:
    // sample 11,025 gives origin + 500,000,000 ns.
    return origin + static_cast<WallNs>(static_cast<__int128>(sample) * kNsPerSecond / kLiveRate);
}

const CLiveEntry* CLiveSession::SoundingAt(WallNs now) const
{
    const CLiveEntry* sounding = nullptr;
    // Entries must be in order of their first sample, since the loop stops at the first one still
    // to come. Where two overlap, the later one wins while it lasts: with sounds at 0-10 s and 8-9
    // s, 8.5 s gives the second and 9.5 s the first again.
    for (const CLiveEntry& entry : entries) {
        if (WallOf(entry.sample) > now)
            break;
        // The end is exclusive: at exactly endSample the message is over.
        if (now < WallOf(entry.endSample))
            sounding = &entry;
    }
    return sounding;
}

const CLiveEntry* CLiveSession::NextAfter(WallNs now) const
{
    for (const CLiveEntry& entry : entries) {
        if (WallOf(entry.sample) > now)
            return &entry;
    }
    return nullptr;
}

WallNs CLiveSession::NextStartAfter(WallNs now) const
{
    for (WallNs start : starts) {
        if (start > now)
            return start;
    }
    return 0;
}

std::vector<CLiveMark> CLiveSession::Marks() const
{
    std::vector<CLiveMark> marks;
    for (const CLiveEntry& entry : entries)
        marks.push_back({entry.sample, entry.name});
    return marks;
}

bool PlanLiveEntries(const CRecordCollection& collection, const CScheduleRequest& request, CHighTime& origin,
                     uint64_t& totalSamples, std::vector<CLiveEntry>& entries, std::vector<CHighTime>& starts)
{
    COutputPlan plan;
    // On a refusal none of the caller's output arguments has been touched.
    if (!PlanOutput(collection, request.start, request.stop, request.frequency, plan))
        return false;
    origin = plan.origin;
    totalSamples = plan.totalSamples;
    starts = plan.starts;
    entries = std::move(plan.sounds);
    return true;
}

std::shared_ptr<const CStartList> ReadStoredStartList(const CRecordCollection& collection)
{
    CStoredStartList stored;
    std::string ignored; // a list that does not read shows no one: Create says why where it matters
    // No name and a failed load both give an empty list, not a null pointer, so callers can use
    // the result without a check.
    if (collection.GetStartListFile().empty() ||
        !LoadStartList(StartListPath(GetAppPaths().dataFolder, collection.GetStartListFile()), stored, ignored))
        return std::make_shared<const CStartList>();
    return std::make_shared<const CStartList>(std::move(stored.list));
}

bool PlanLive(const CRecordCollection& collection, const CScheduleRequest& request, CLiveSession& session)
{
    session.path = request.output;
    session.startList = ReadStoredStartList(collection);
    if (!PlanLiveEntries(collection, request, session.planOrigin, session.totalSamples, session.entries,
                         session.planStarts))
        return false;
    // The session is already filled when this refuses, so a false result does not mean it is
    // unchanged.
    if (session.entries.empty()) {
        SayNotice("The schedule has no messages, so the output has no time to be played at.",
                    NoticeIcon::Error);
        return false;
    }
    return true;
}

bool OpenLive(const CRecordCollection& collection, const CScheduleRequest& request, CLiveSession& session,
              IProgressWnd* progress, std::string& remade, const RemakeQuestion& mayReplace)
{
    // An empty result is a refused configuration; a declined one means the user kept the old file.
    // Both end here, before `remade` or the source is touched.
    const auto made = RemakeOutput(collection, request, progress, mayReplace);
    if (!made || made->declined)
        return false;
    remade.clear();
    if (made->wasMissing)
        remade = "Made " + request.output + ": there was none.";
    else if (made->replaced)
        remade = "Made " + request.output + " again: it did not hold what the configuration makes " +
                 (made->differences.front().first == 0
                      ? std::string("from its first sample")
                      : "from " + (session.planOrigin + SamplesToSpan(made->differences.front().first))
                                      .Format("%H:%M:%S.%s") + " on") + ".";
    try {
        session.source = OpenSampleSource(request.output);
    } catch (const std::exception& e) {
        SayNotice(e.what(), NoticeIcon::Error);
        return false;
    }
    // From here End() follows the file rather than the plan, which is why the session is placed
    // again after opening.
    session.totalSamples = session.source->GetTotalSamples();
    if (session.totalSamples == 0) {
        SayNotice(request.output + " holds no sound, only a header: there is nothing to play. Create it again.",
                    NoticeIcon::Error);
        return false;
    }
    return true;
}

void PlaceLive(CLiveSession& session, WallNs origin)
{
    session.origin = origin;
    // PrepareLive places the session twice; without clearing, each start would be listed twice.
    // The differences count in 100 ns units, so a start 5 s before planOrigin is -50,000,000 units
    // and lands 5,000,000,000 ns before origin.
    session.starts.clear();
    // A start before the first sample (the schedule's own) still counts.
    for (const CHighTime& start : session.planStarts)
        session.starts.push_back(origin + (start - session.planOrigin).GetValue() * 100);
}

bool PlaceOnClock(CLiveSession& session, const CHighTime* at, WallNs now)
{
    // The old origin cancels out, so this is the pure playing time even if the session was never
    // placed.
    const WallNs length = session.WallOf(session.totalSamples) - session.origin;
    PlaceLive(session, ChooseOrigin(at ? *at : session.planOrigin, length, now));
    // An end exactly at `now` counts as over. The session stays placed on a refusal, and the
    // notice takes its end time from there.
    if (session.End() > now)
        return true;
    SayNotice("The file's playing ended at " + FormatWallTime(session.End()) + "; there is nothing left to play.",
                NoticeIcon::Error);
    return false;
}

bool PrepareLive(const CRecordCollection& collection, const CScheduleRequest& request, const CHighTime* at,
                 WallNs now, CLiveSession& session, IProgressWnd* progress, std::string& remade,
                 const RemakeQuestion& mayReplace)
{
    // The plan's length tells whether anything is left to play before an
    // output is made for it; the file's is checked again once opened.
    return PlanLive(collection, request, session) && PlaceOnClock(session, at, now) &&
           OpenLive(collection, request, session, progress, remade, mayReplace) && PlaceOnClock(session, at, now);
}
