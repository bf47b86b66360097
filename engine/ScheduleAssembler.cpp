/*
 * Turns a schedule into a timed list of sounds and, when asked, into a WAV file. Planning and
 * creating share one internal plan that each step reads and extends: parsed times first, then the
 * timeline, then the origin and the length in samples. The steps depend on that order, since
 * sample positions count from the origin and the origin comes from the earliest message. The
 * output is written only after all checks pass, by walking the timeline and appending silence and
 * sound. The caller's plan is filled only on success.
 */
#include "engine/ScheduleAssembler.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "core/AppPaths.h"
#include "core/ScheduleText.h"
#include "core/SoundFormat.h"
#include "core/TextException.h"
#include "core/UserNotifier.h"
#include "engine/CallUps.h"
#include "engine/CreatePlan.h"
#include "engine/OutputWave.h"
#include "model/MessageMoments.h"
#include "engine/TempWavFile.h"
#include "model/Recording.h"
#include "model/TimeRecording.h"
#include "sound/Wave.h"

namespace {

const char* const kTimeFormat = "%H:%M:%S.%s";

// The largest data chunk a WAV file's 32-bit sizes can describe, less the
// longest header the output can start with.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFULL - 58;

// Drops the seconds and everything below them: 13:59:42.5 becomes 13:59:00.
CHighTime MinuteBoundary(const CHighTime& t)
{
    CHighTime boundary;
    boundary.SetDateTime(t.GetYear(), t.GetMonth(), t.GetDay(), t.GetHour(), t.GetMinute(), 0, 0, 0, 0);
    return boundary;
}

// A message's sound into `file`; a sound that could not be made at all (its
// recording is missing or unreadable) stops the Create with the names.
void MakeSound(const CTimelineEntry& entry, const std::string& file)
{
    // A false result alone does not stop the Create: if a file exists at the path all the same, it
    // is used.
    if (!entry.record->CreateSound(entry.start, file) && !FileExists(file))
        throw CTextException("The sound of \"" + entry.record->GetName() + "\" for " +
                             entry.moment.Format("%H:%M:%S") + " could not be made.");
}

// A spoken time says its start shifted by the record's offset: a start of 14:00 with an offset of
// 5 minutes gives "14:05". Other records give their call-up text, or their own name when that text
// is empty.
std::string WhatItSays(const CTimelineEntry& entry)
{
    if (const auto* time = dynamic_cast<const CTimeRecording*>(entry.record))
        return (entry.start + MinutesToSpan(time->GetOffsetTime())).Format("%H:%M");
    if (std::string said = CallUpSaysAt(entry.record, entry.start); !said.empty())
        return said;
    return entry.record->GetName();
}

} // namespace

CScheduleAssembler::CScheduleAssembler(const CRecordCollection& collection, IProgressWnd* progress)
    : m_collection(collection), m_progress(progress)
{
}

// Works on a plan of its own, so the caller's stays as it was unless the outcome is Done.
CScheduleAssembler::Outcome CScheduleAssembler::Plan(const std::string& start, const std::string& stop,
                                                     const std::string& frequency, COutputPlan& plan)
{
    CCreatePlan inner;
    inner.startText = start, inner.stopText = stop, inner.frequencyText = frequency;
    const Outcome outcome = PlanAll(inner);
    if (outcome == Outcome::Done)
        FillPlan(inner, plan);
    return outcome;
}

CScheduleAssembler::Outcome CScheduleAssembler::Create(const std::string& start, const std::string& stop,
                                                       const std::string& frequency, const std::string& path,
                                                       COutputPlan& plan)
{
    CCreatePlan inner;
    inner.startText = start, inner.stopText = stop, inner.frequencyText = frequency, inner.path = path;
    // Parsed here, ahead of PlanAll, so that a bad interval or a loop is refused before m_begun is
    // set. MakeOutput asks whether the work had begun to decide if a message should mention a
    // removed output.
    if (!Parse(inner))
        return Outcome::Refused;
    m_begun = true;
    Outcome outcome = PlanAll(inner);
    if (outcome == Outcome::Done)
        outcome = WriteOutput(inner);
    // Comes after the writing, so that totalSamples is the count WriteOutput took from the
    // finished file, not the planned one.
    if (outcome == Outcome::Done)
        FillPlan(inner, plan);
    return outcome;
}

// The checks Create makes before it writes, in its order.
CScheduleAssembler::Outcome CScheduleAssembler::PlanAll(CCreatePlan& plan)
{
    // Create arrives with its plan already parsed; Plan does not.
    if (plan.parsed ? false : !Parse(plan))
        return Outcome::Refused;
    std::vector<CHighTime> starts;
    // The stop itself is a start too: 14:00 to 15:00 every 20 minutes gives four. A stop earlier
    // than the start gives none. The loop ends only because Parse refuses an interval of zero or
    // less.
    for (CHighTime s = plan.start; s <= plan.stop; s = s + plan.interval)
        starts.push_back(s);
    // Call-ups are prepared before the steps that ask about them, such as the silence test in
    // BuildTimeline and the length measurements.
    switch (PrepareCallUps(m_collection, starts, m_progress)) {
    case CallUpsPrepared::Refused:
        return Outcome::Refused;
    case CallUpsPrepared::Cancelled:
        return Outcome::Cancelled;
    case CallUpsPrepared::Done:
        break;
    }
    // Lengths as this Create measures them, each file once.
    CMessageMoments moments(
        m_collection, [&](CRecording* r, const CHighTime& s) { return plan.LengthAt(r, s); },
        [&](CRecording* r, const CHighTime& s) { return plan.SamplesAt(r, s); });
    if (!CheckSameStart(plan, moments))
        return Outcome::Refused;
    Outcome outcome = BuildTimeline(plan, moments);
    if (outcome == Outcome::Done)
        outcome = CheckOverlaps(plan);
    if (outcome == Outcome::Done && !CheckOutputSize(plan))
        outcome = Outcome::Refused;
    if (outcome == Outcome::Done)
        FindOrigin(plan);
    return outcome;
}

// The one projection of a plan that every reader of the schedule gets.
void CScheduleAssembler::FillPlan(CCreatePlan& plan, COutputPlan& out) const
{
    out.origin = plan.origin;
    out.leadIn = plan.leadIn;
    out.sounds.clear();
    out.sounds.reserve(plan.timeline.size());
    for (const CTimelineEntry& entry : plan.timeline) {
        // Needs the origin FindOrigin has set, because positions count from the output's first
        // sample.
        const uint64_t sample = plan.SampleAt(entry.moment);
        out.sounds.push_back({entry.moment, entry.start, entry.record->GetName(), sample,
                              sample + plan.SamplesAt(entry.record, entry.start), WhatItSays(entry)});
    }
    out.totalSamples = plan.totalSamples;
    out.starts.clear();
    // Lists every start, even one at which no message sounds because its call-up is silent.
    for (CHighTime s = plan.start; s <= plan.stop; s = s + plan.interval)
        out.starts.push_back(s);
}

// Parses the schedule and refuses, before any work, what could never end.
bool CScheduleAssembler::Parse(CCreatePlan& plan)
{
    // Tells that the texts were read, not that they were accepted; callers must still stop on
    // false.
    plan.parsed = true;
    plan.start = ScheduleTimeOfDay(plan.startText);
    plan.stop = ScheduleTimeOfDay(plan.stopText);
    // Minutes, then seconds: "5:30" is five and a half minutes.
    plan.interval = CHighTimeSpan(0, 0, AtoI(GetField(plan.frequencyText, 0, ':', "")),
                                  AtoI(GetField(plan.frequencyText, 1, ':', "")));
    if (plan.interval.GetValue() <= 0) {
        SayNotice("The interval between starts must be longer than zero (it is \"" + plan.frequencyText + "\").");
        return false;
    }
    // Messages that follow each other in a circle have no first one to take a moment from.
    if (const CRecording* loop = m_collection.FindLoop()) {
        SayNotice("Recording \"" + loop->GetName() +
                    "\" runs after itself: the recordings running after each other form a loop.");
        return false;
    }
    return true;
}

// The name of the missing message that record's chain of after-links ends
// on, or empty when the chain reaches a message placed by its offset.
std::string CScheduleAssembler::MissingPredecessor(const CRecording* record) const
{
    // The step limit ends the walk even if the links form a circle; a chain without one never
    // needs more steps than there are records.
    for (int steps = 0; record && record->IsAfterMsg() && steps <= m_collection.GetCount(); ++steps) {
        const CRecording* predecessor = m_collection.Find(record->GetFollowMsgName());
        if (!predecessor)
            return record->GetFollowMsgName();
        record = predecessor;
    }
    return {};
}

// Compares each record with the one before it in the collection's order, at the first start only.
// Equal moments refuse the schedule, with a missing predecessor given as the reason where there is
// one.
bool CScheduleAssembler::CheckSameStart(CCreatePlan& plan, CMessageMoments& moments)
{
    CHighTime previous;
    const CRecording* previousRecord = nullptr;
    for (CRecording* record : m_collection.GetRecordsByName()) {
        const CHighTime moment = moments.At(record, plan.start);
        if (previousRecord && moment == previous) {
            // A message after a missing one has no moment of its own: say that.
            for (const CRecording* r : {static_cast<const CRecording*>(record), previousRecord}) {
                // Either of the two may hang on the missing message, so both chains are followed
                // before the plain clash is reported.
                if (const std::string missing = MissingPredecessor(r); !missing.empty()) {
                    SayNotice("Recording \"" + r->GetName() + "\" runs after \"" + missing +
                                "\", which does not exist.");
                    return false;
                }
            }
            SayNotice("Recording \"" + record->GetName() + "\" starts at the same time as its predecessor");
            return false;
        }
        previous = moment;
        previousRecord = record;
    }
    return true;
}

CScheduleAssembler::Outcome CScheduleAssembler::BuildTimeline(CCreatePlan& plan, CMessageMoments& moments)
{
    // Keyed by moment, which sorts the entries whatever order the records come in and holds one
    // entry per moment.
    std::map<CHighTime, CTimelineEntry> timeline;
    const int count = m_collection.GetCount();
    m_progress.SetRange(0, count);
    int done = 0;
    for (CRecording* record : m_collection.GetRecordsByName()) {
        m_progress.SetText("Placing the Messages", "Placing \"" + record->GetName() + "\" at every start (" +
                                                       std::to_string(++done) + " of " + std::to_string(count) + ")");
        m_progress.Step();
        size_t placed = 0;
        for (CHighTime s = plan.start; s <= plan.stop; s = s + plan.interval) {
            // Left out entirely, so a silent call-up takes no part in the overlap check, the
            // length or the writing.
            if (IsSilentCallUp(record, s))
                continue;
            const CHighTime m = moments.At(record, s);
            // Assignment, not insertion: an entry placed later at the same moment replaces the
            // earlier one.
            timeline[m] = CTimelineEntry{m, s, record};
            // Thousands of starts of one message: Cancel is still answered.
            if (++placed % 4096 == 0 && m_progress.Window()) {
                m_progress.Window()->PumpMessages(true);
                if (m_progress.Cancelled())
                    return Outcome::Cancelled;
            }
        }
        if (m_progress.Cancelled())
            return Outcome::Cancelled;
    }
    // Reached only when every record has been placed, so a cancel leaves the plan's timeline
    // alone.
    plan.timeline.clear();
    plan.timeline.reserve(timeline.size());
    // Map order is time order, which the overlap check, the origin and the writing all rely on.
    for (const auto& [moment, entry] : timeline)
        plan.timeline.push_back(entry);
    return Outcome::Done;
}

// One pass in time order, each entry held against the end of the one directly before it. The first
// clash or overrun ends the check with a notice.
CScheduleAssembler::Outcome CScheduleAssembler::CheckOverlaps(CCreatePlan& plan)
{
    m_progress.SetRange(0, static_cast<int>(plan.timeline.size()));
    CRecording* previous = nullptr;
    CHighTime previousEnd, previousStart;
    for (const CTimelineEntry& entry : plan.timeline) {
        m_progress.SetText("Checking for Overlaps", "Checking that \"" + entry.record->GetName() + "\" at " +
                                                        entry.moment.Format(kTimeFormat) +
                                                        " does not overlap the message before it");
        m_progress.Step();
        // Touching is allowed: a message may start at the very moment the previous one ends. One
        // that runs after the previous is exempt, because the end kept here can be that message's
        // longest length: if it lasts 4 seconds at most but 3 at this start, its follower may
        // rightly begin a second before the kept end.
        if (previous && entry.moment < previousEnd && !m_collection.RunsAfter(entry.record, previous)) {
            SayNotice("Recording \"" + entry.record->GetName() + "\"" + DescribeCallUp(entry.record, entry.start) +
                        " starting at " + entry.moment.Format(kTimeFormat) + " overlaps \"" + previous->GetName() +
                        "\"" + DescribeCallUp(previous, previousStart) + " finishing at " +
                        previousEnd.Format(kTimeFormat));
            return Outcome::Refused;
        }
        // A call-up is measured at each start, and must be over by its start.
        previousEnd = entry.moment + (IsCallUp(entry.record) ? plan.LengthAt(entry.record, entry.start)
                                                               : SecondsToSpan(plan.LongestLength(entry.record)));
        // Ending exactly on the start passes: a call-up for 14:00:00 placed at 13:59:50 may last
        // ten seconds, but no longer.
        if (IsCallUp(entry.record) && previousEnd > entry.start) {
            SayNotice("Recording \"" + entry.record->GetName() + "\"" + DescribeCallUp(entry.record, entry.start) +
                        " starting at " + entry.moment.Format(kTimeFormat) + " runs into its start, finishing at " +
                        previousEnd.Format(kTimeFormat) + ". Shorten the template or call up earlier.");
            return Outcome::Refused;
        }
        previous = entry.record;
        previousStart = entry.start;
        if (m_progress.Cancelled())
            return Outcome::Cancelled;
    }
    return Outcome::Done;
}

// The output starts on the minute when the first message does not: a lead-in
// (gap.wav and silence) fills the time up to it, unless that would be shorter
// than gap.wav itself.
void CScheduleAssembler::FindOrigin(CCreatePlan& plan)
{
    // Without messages there is no first moment to align, so the origin and the length stay as
    // they were.
    if (plan.timeline.empty())
        return;
    const CHighTime first = plan.timeline.front().moment;
    const CHighTime boundary = MinuteBoundary(first);
    const float gapSeconds = static_cast<float>(CWaveReader(GetAppPaths().soundsFolder + "/gap.wav").GetDuration());
    // Less than a millisecond of room counts as none. If gap.wav lasted 1.5 seconds, a first
    // message at 13:59:30 would get a lead-in from 13:59:00, while one at 13:59:01 would itself be
    // the origin.
    plan.leadIn = SpanToSeconds(first - boundary) - gapSeconds >= 0.001f;
    // Must be set before the loop below, which measures from it. The loop keeps the furthest end,
    // since an earlier sound may outlast the last one.
    plan.origin = plan.leadIn ? boundary : first;
    for (const CTimelineEntry& entry : plan.timeline)
        plan.totalSamples =
            std::max(plan.totalSamples, plan.SampleAt(entry.moment) + plan.SamplesAt(entry.record, entry.start));
}

// Refuses, before anything is written, an output longer than a WAV file can
// describe: it starts at most one minute before the first message and ends
// with the sound that ends last.
bool CScheduleAssembler::CheckOutputSize(CCreatePlan& plan)
{
    if (plan.timeline.empty())
        return true;
    // FindOrigin has not run yet, so the earliest possible origin is assumed; this can overstate
    // the length by less than a minute, never understate it.
    const CHighTime origin = MinuteBoundary(plan.timeline.front().moment);
    CHighTime end = origin;
    for (const CTimelineEntry& entry : plan.timeline) {
        const CHighTime entryEnd = entry.moment + plan.LengthAt(entry.record, entry.start);
        if (end < entryEnd)
            end = entryEnd;
    }
    // The span's value counts units of which 1e7 make a second. At 22,050 two-byte samples a
    // second, 27 hours (97,200 seconds) take 4,286,520,000 bytes, just under the limit of
    // 4,294,967,237.
    const double seconds = static_cast<double>((end - origin).GetValue()) / 1e7;
    if (seconds * kBytesPerSecond <= static_cast<double>(kMaxDataBytes))
        return true;
    char hours[32];
    std::snprintf(hours, sizeof hours, "%.1f", seconds / 3600.0);
    SayNotice("The output would be " + std::string(hours) +
                " hours long, more than a WAV file can hold (4 GiB, about 27 hours). Shorten the schedule.");
    return false;
}

// gap.wav, then silence up to the first message: the output begins on the
// minute. The notice comes once the lead-in is written.
bool CScheduleAssembler::WriteLeadIn(CCreatePlan& plan, COutputWave& output)
{
    // Has to go in before the silence, because the output ignores silence until it holds a first
    // sound.
    if (!output.AddFile(GetAppPaths().soundsFolder + "/gap.wav"))
        return false;
    // The target is a position, not an amount: with the origin at 13:59:00 and the first message
    // at 13:59:30, the output is filled up to sample 661,500, gap.wav included.
    output.AddSilenceUpTo(plan.SampleAt(plan.timeline.front().moment));
    output.WriteHeader();
    SayNotice("Recording will start with a silence to align on minute boundary.\nEffective start of recording is " +
                    plan.origin.Format("%H:%M"),
                NoticeIcon::Information);
    return true;
}

CScheduleAssembler::Outcome CScheduleAssembler::WriteOutput(CCreatePlan& plan)
{
    // An empty schedule counts as Done with the file untouched; MakeOutput recognises it by the
    // temporary WAV having no content.
    if (plan.timeline.empty())
        return Outcome::Done;
    COutputWave output(plan.path);
    // Without a lead-in the first message is itself the file's first sound, and its moment is the
    // origin.
    if (plan.leadIn && !WriteLeadIn(plan, output))
        return Outcome::Refused;
    CTempSoundFolder tempFolder;
    const std::string total = std::to_string(plan.timeline.size());
    m_progress.SetRange(0, static_cast<int>(plan.timeline.size()) + 1);
    size_t done = 0;
    for (const CTimelineEntry& entry : plan.timeline) {
        m_progress.SetText("Making the Sound", "Message " + std::to_string(++done) + " of " + total + ": \"" +
                                                   entry.record->GetName() + "\" at " +
                                                   entry.moment.Format("%H:%M:%S"));
        m_progress.Step();
        if (!AppendEntry(plan, entry, output, tempFolder))
            return Outcome::Refused;
        // Asked between whole entries. A cancel or refusal leaves a partly written file at the
        // path; removing it is up to the caller, as MakeOutput does with its temporary file.
        if (m_progress.Cancelled())
            return Outcome::Cancelled;
    }
    m_progress.SetRange(0, 100);
    m_progress.SetText("Writing the File", "Finishing the sound file");
    // Replaces the planned length with the samples the file really holds.
    plan.totalSamples = output.WriteHeader();
    return Outcome::Done;
}

// Silence up to the entry's moment, then its sound. Where the output stands
// is read from the samples really written, so rounding never accumulates.
bool CScheduleAssembler::AppendEntry(CCreatePlan& plan, const CTimelineEntry& entry, COutputWave& output,
                                     CTempSoundFolder& tempFolder)
{
    output.AddSilenceUpTo(plan.SampleAt(entry.moment));
    // A sound is kept only after its file has gone into the output, so AddWave finds the first
    // sound it requires already there.
    if (const CWave* kept = plan.FindSound(entry.record))
        return output.AddWave(*kept);
    CTempWavFile temp(tempFolder);
    MakeSound(entry, temp.GetPath());
    // A sound that is not to be kept goes in straight from its file and is made anew for the
    // record's next entry.
    if (!plan.WantsToKeep(entry.record, temp.GetPath()))
        return output.AddFile(temp.GetPath());
    // Loaded and checked before the file is added, so a sound that cannot be read is refused
    // without being appended.
    auto made = std::make_unique<CWave>(temp.GetPath());
    if (!made->IsValid()) {
        SayNotice(made->GetErrorText());
        return false;
    }
    if (!output.AddFile(temp.GetPath()))
        return false;
    // Done last, so that a sound whose append failed is never reused; later entries of this record
    // then skip making it.
    plan.KeepSound(entry.record, std::move(made));
    return true;
}
