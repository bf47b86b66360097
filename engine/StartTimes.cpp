/*
 * Works out when each message of a schedule begins and checks that the result can be played. A
 * message's moment comes from walking its chain of predecessors back to a root, with lengths
 * remembered in the plan so that the checks and the timeline do not measure the same sound again.
 * The steps share one plan and run in a fixed order: parse, compare the first start's moments,
 * build the sorted timeline, look for overlaps. The first step that refuses or is cancelled ends
 * the run.
 */
#include <map>

#include "core/ScheduleText.h"
#include "core/UserNotifier.h"
#include "engine/CreatePlan.h"
#include "model/Recording.h"

namespace {

const char* const kTimeFormat = "%H:%M:%S.%s";

// The moment record r begins for start s: its chain's root is placed by its
// offset, then every link adds its predecessor's sound and its own delay. The
// walk takes at most one step per record, so a loop of after-links ends it.
template <typename LengthFn>
CHighTime MessageStart(const CRecordCollection& collection, CRecording* r, const CHighTime& s, LengthFn lengthAt)
{
    CHighTime t = s;
    CRecording* cur = r;
    for (int steps = 0; steps <= collection.GetCount(); ++steps) {
        CRecording* predecessor = cur->IsAfterMsg() ? collection.Find(cur->GetFollowMsgName()) : nullptr;
        // A named predecessor that is not found ends the walk with what has been added so far;
        // this link's own delay is left out.
        if (cur->IsAfterMsg() && !predecessor)
            return t;
        // The record asked about adds no length of its own, since the result is where it begins.
        // With s 10:00:00, a root of 3 s at offset 0 and r following it after 1 s, t goes to
        // 10:00:01, then 10:00:04.
        if (cur != r)
            t = t + lengthAt(cur);
        t = t + TextToSpan(cur->GetTimingTime());
        if (!cur->IsAfterMsg()) {
            // Here the root's offset marks its end, so its length is taken off again. In the
            // example above the root would end at 10:00:00 and r begin at 10:00:01.
            if (cur->GetFinishAtTime())
                t = t - lengthAt(cur);
            return t;
        }
        cur = predecessor;
    }
    return t;
}

CHighTime ParseTimeOfDay(const std::string& text)
{
    CHighTime time;
    time.SetTime(AtoI(GetField(text, 0, ':', "")), AtoI(GetField(text, 1, ':', "")), AtoI(GetField(text, 2, ':', "")));
    return time;
}

} // namespace

uint64_t CCreatePlan::SampleAt(const CHighTime& moment) const
{
    const int64_t units = (moment - origin).GetValue(); // 100 ns; never negative in time order
    // Adding half the divisor rounds to the nearest sample: 226 units (22.6 µs) give 0, 227 give
    // 1, and 10,000,000 units (one second) give 22050.
    return static_cast<uint64_t>((units * 22050 + 5'000'000) / 10'000'000);
}

CHighTimeSpan CCreatePlan::LengthAt(CRecording* record, const CHighTime& at)
{
    // A recorded message has the same length at every start.
    const auto key = std::make_pair(record, record->IsTimeMessage() ? at.GetValue() : 0);
    // Time messages are remembered per moment, others once under 0, so GetDurationAt runs only the
    // first time a key is asked for.
    auto it = m_lengthAt.find(key);
    if (it == m_lengthAt.end())
        it = m_lengthAt.emplace(key, record->GetDurationAt(at)).first;
    return it->second;
}

float CCreatePlan::LongestLength(CRecording* record)
{
    auto it = m_longest.find(record);
    if (it == m_longest.end())
        it = m_longest.emplace(record, record->GetDuration()).first;
    return it->second;
}

const CWave* CCreatePlan::FindSound(CRecording* record) const
{
    auto it = m_sounds.find(record);
    // The plan keeps ownership of the sound; the caller only borrows the pointer and must handle
    // null for a sound that was not kept.
    return it == m_sounds.end() ? nullptr : it->second.get();
}

void CCreatePlan::KeepSound(CRecording* record, std::unique_ptr<CWave> sound)
{
    constexpr uint64_t kMaxKeptBytes = 16u << 20;
    const uint64_t size = sound->GetHeader().dataSize;
    // A time message's sound depends on the start, so one kept per record would be wrong at the
    // next. A sound that would take the total past 16 MiB is dropped too, and freed on return
    // because it was passed by value.
    if (record->IsTimeMessage() || m_keptBytes + size > kMaxKeptBytes)
        return;
    m_keptBytes += size;
    m_sounds[record] = std::move(sound);
}

CHighTime CRecordCollection::GetMessageStart(CRecording* record, const CHighTime& start)
{
    // Every length is taken at the start itself and measured afresh, as there is no plan here to
    // remember it.
    return MessageStart(*this, record, start, [&](CRecording* r) { return r->GetDurationAt(start); });
}

bool CRecordCollection::ReportCancelled()
{
    ShowMessage("Create Cancelled");
    return false;
}

// Parses the schedule and refuses, before any work, what could never end.
bool CRecordCollection::PlanCreate(CCreatePlan& plan)
{
    plan.start = ParseTimeOfDay(plan.startText);
    plan.stop = ParseTimeOfDay(plan.stopText);
    // The frequency reads as minutes and seconds, so "1:30" makes an interval of 90 s.
    plan.interval = CHighTimeSpan(0, 0, AtoI(GetField(plan.frequencyText, 0, ':', "")),
                                  AtoI(GetField(plan.frequencyText, 1, ':', "")));
    // With an interval of zero or less, BuildTimeline's loop over the starts would never get past
    // the stop.
    if (plan.interval.GetValue() <= 0) {
        ShowMessage("The interval between starts must be longer than zero (it is \"" + plan.frequencyText + "\").");
        return false;
    }
    if (const CRecording* loop = FindLoop()) {
        ShowMessage("Recording \"" + loop->GetName() +
                    "\" runs after itself: the recordings running after each other form a loop.");
        return false;
    }
    return true;
}

bool CRecordCollection::CheckSameStart(CCreatePlan& plan)
{
    CHighTime previous;
    bool first = true;
    for (const auto& [name, record] : m_Records) {
        // The lengths measured here stay in the plan, and BuildTimeline finds them again for its
        // first start.
        const CHighTime moment = MessageStart(*this, record.get(), plan.start,
                                              [&](CRecording* r) { return plan.LengthAt(r, plan.start); });
        if (!first && moment == previous) {
            ShowMessage("Recording \"" + name + "\" starts at the same time as its predecessor");
            return false;
        }
        previous = moment;
        first = false;
    }
    return true;
}

bool CRecordCollection::BuildTimeline(CCreatePlan& plan)
{
    // Records are visited one after another, each over all starts, so the map keyed by moment is
    // what puts the entries in time order.
    std::map<CHighTime, CTimelineEntry> timeline;
    m_Progress.SetRange(0, GetCount());
    for (const auto& [name, record] : m_Records) {
        m_Progress.SetText("Processing Start Times", "Processing start times for recording " + name);
        m_Progress.Step();
        // The stop is included: 10:00:00 to 10:02:00 every minute gives three starts. A stop
        // before the start gives none.
        for (CHighTime s = plan.start; s <= plan.stop; s = s + plan.interval) {
            const CHighTime m =
                MessageStart(*this, record.get(), s, [&](CRecording* r) { return plan.LengthAt(r, s); });
            timeline[m] = CTimelineEntry{m, s, record.get()};
        }
        if (m_Progress.Cancelled())
            return ReportCancelled();
    }
    plan.timeline.clear();
    plan.timeline.reserve(timeline.size());
    for (const auto& [moment, entry] : timeline)
        plan.timeline.push_back(entry);
    return true;
}

bool CRecordCollection::CheckOverlaps(CCreatePlan& plan)
{
    m_Progress.SetRange(0, static_cast<int>(plan.timeline.size()));
    const CRecording* previous = nullptr;
    CHighTime previousEnd;
    for (const CTimelineEntry& entry : plan.timeline) {
        m_Progress.SetText("Checking for Overlaps", "Checking no overlaps for recording at " + entry.moment.Format(kTimeFormat));
        m_Progress.Step();
        // Only an entry beginning strictly before the previous end is refused; one beginning
        // exactly there passes. A follower is placed by its predecessor's length at that start,
        // which can be shorter than the longest: 3 s against 4 s puts it a second before
        // previousEnd, so it is exempt.
        if (previous && entry.moment < previousEnd && !RunsAfter(entry.record, previous)) {
            ShowMessage("Recording \"" + entry.record->GetName() + "\" starting at " + entry.moment.Format(kTimeFormat) +
                        " overlaps \"" + previous->GetName() + "\" finishing at " + previousEnd.Format(kTimeFormat));
            return false;
        }
        previousEnd = entry.moment + SecondsToSpan(plan.LongestLength(entry.record));
        previous = entry.record;
        if (m_Progress.Cancelled())
            return ReportCancelled();
    }
    return true;
}

bool CRecordCollection::GetTimeline(const std::string& start, const std::string& stop, const std::string& frequency,
                                    std::vector<CTimelineEntry>& timeline)
{
    CCreatePlan plan;
    plan.startText = start;
    plan.stopText = stop;
    plan.frequencyText = frequency;
    // The order matters: PlanCreate fills in the start, stop and interval the others read, and
    // CheckOverlaps needs the sorted timeline. On failure the caller's vector is left untouched.
    if (!PlanCreate(plan) || !CheckSameStart(plan) || !BuildTimeline(plan) || !CheckOverlaps(plan))
        return false;
    timeline = std::move(plan.timeline);
    return true;
}
