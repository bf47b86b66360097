#include "live/LiveSession.h"

#include <cstdio>
#include <exception>

#include "core/ScheduleRequest.h"
#include "core/UserNotifier.h"
#include "engine/OutputPlan.h"
#include "live/WallTime.h"

namespace {

// The schedule's length of an output may differ from the written file's by a
// few samples (a recording changed since, a sound that could not be joined).
constexpr uint64_t kLengthTolerance = kLiveRate / 20;

double Seconds(uint64_t samples) { return static_cast<double>(samples) / kLiveRate; }

} // namespace

WallNs CLiveSession::WallOf(uint64_t sample) const
{
    return origin + static_cast<WallNs>(static_cast<__int128>(sample) * kNsPerSecond / kLiveRate);
}

const CLiveEntry* CLiveSession::SoundingAt(WallNs now) const
{
    const CLiveEntry* sounding = nullptr;
    for (const CLiveEntry& entry : entries) {
        if (WallOf(entry.sample) > now)
            break;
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
    if (!PlanOutput(collection, request.start, request.stop, request.frequency, plan))
        return false;
    origin = plan.origin;
    totalSamples = plan.totalSamples;
    starts = plan.starts;
    entries = std::move(plan.sounds);
    return true;
}

bool PrepareLive(const CRecordCollection& collection, const CScheduleRequest& request, const CHighTime* at,
                 WallNs now, CLiveSession& session)
{
    CHighTime origin;
    uint64_t planned = 0;
    std::vector<CHighTime> starts;
    if (!PlanLiveEntries(collection, request, origin, planned, session.entries, starts) && !at)
        return false;
    if (!at && session.entries.empty()) {
        ShowMessage("The schedule has no messages, so the output has no time to be played at.", NoticeIcon::Error);
        return false;
    }
    session.path = request.output;
    try {
        session.source = OpenSampleSource(request.output);
    } catch (const std::exception& e) {
        ShowMessage(e.what(), NoticeIcon::Error);
        return false;
    }
    const uint64_t total = session.source->GetTotalSamples();
    if (total == 0) {
        ShowMessage(request.output + " holds no sound, only a header: there is nothing to play. Create it again.",
                    NoticeIcon::Error);
        return false;
    }
    const uint64_t off = total > planned ? total - planned : planned - total;
    if (!at && off > kLengthTolerance) {
        char text[160];
        std::snprintf(text, sizeof text, " does not match the schedule: it holds %.3f s of sound, the schedule "
                      "makes %.3f s. It is stale: create it again", Seconds(total), Seconds(planned));
        ShowMessage(request.output + text + ", or give the time of its first sample.", NoticeIcon::Error);
        return false;
    }
    session.origin = ChooseOrigin(at ? *at : origin, static_cast<WallNs>(Seconds(total) * 1e9), now);
    session.starts.clear();
    for (const CHighTime& start : starts) {
        // A start before the first sample (the schedule's own) still counts.
        const int64_t units = (start - origin).GetValue();
        session.starts.push_back(session.origin + units * 100);
    }
    if (session.origin + static_cast<WallNs>(Seconds(total) * 1e9) <= now) {
        ShowMessage("The file's playing ended at " + FormatWallTime(session.End()) +
                        "; there is nothing left to play.",
                    NoticeIcon::Error);
        return false;
    }
    return true;
}
