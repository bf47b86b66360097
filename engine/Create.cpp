#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "core/AppPaths.h"
#include "core/ScheduleText.h"
#include "core/TextException.h"
#include "core/UserNotifier.h"
#include "engine/CreatePlan.h"
#include "engine/TempWavFile.h"
#include "model/Recording.h"
#include "sound/Wave.h"

namespace fs = std::filesystem;

namespace {

// The largest data chunk a WAV file's 32-bit sizes can describe, less the
// longest header the output can start with.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFULL - 58;

CHighTime MinuteBoundary(const CHighTime& t)
{
    CHighTime boundary;
    boundary.SetDateTime(t.GetYear(), t.GetMonth(), t.GetDay(), t.GetHour(), t.GetMinute(), 0, 0, 0, 0);
    return boundary;
}

uint64_t SampleCount(const CWaveAppender& output) { return output.GetHeader().dataSize / 2; }

// Appends silence until the output holds `target` samples (nothing when it
// already does). The appender takes seconds; half a byte more than the wanted
// even byte count makes its truncation land on exactly that count, and pieces
// of 30 seconds keep single precision far from the next byte.
void AppendSilenceUpTo(CWaveAppender& output, uint64_t target)
{
    constexpr uint64_t kPiece = 30 * 22050;
    for (uint64_t have = SampleCount(output); have < target; have = SampleCount(output)) {
        const uint64_t samples = std::min(target - have, kPiece);
        output.AppendSilence(static_cast<float>((2.0 * static_cast<double>(samples) + 0.5) / 44100.0));
    }
}

} // namespace

bool CRecordCollection::Create(const std::string& start, const std::string& stop, const std::string& frequency,
                               const std::string& path)
{
    CCreatePlan plan;
    plan.startText = start;
    plan.stopText = stop;
    plan.frequencyText = frequency;
    plan.path = path;
    if (!PlanCreate(plan))
        return false;

    // unlink never removes a folder of that name.
    if (FileExists(path) && (unlink(path.c_str()) != 0 || FileExists(path))) {
        ShowMessage("File " + path + " exists and can't be deleted.\nMake sure it isn't opened by another program.");
        return false;
    }
    m_FileName = path;
    if (!CheckSameStart(plan) || !BuildTimeline(plan) || !CheckOverlaps(plan) || !CheckOutputSize(plan))
        return false;
    return WriteOutput(plan);
}

// Refuses, before anything is written, an output longer than a WAV file can
// describe: it starts at most one minute before the first message and ends
// with the sound that ends last.
bool CRecordCollection::CheckOutputSize(CCreatePlan& plan)
{
    if (plan.timeline.empty())
        return true;
    const CHighTime origin = MinuteBoundary(plan.timeline.front().moment);
    CHighTime end = origin;
    for (const CTimelineEntry& entry : plan.timeline) {
        const CHighTime entryEnd = entry.moment + plan.LengthAt(entry.record, entry.start);
        if (end < entryEnd)
            end = entryEnd;
    }
    const double seconds = static_cast<double>((end - origin).GetValue()) / 1e7;
    if (seconds * 44100.0 <= static_cast<double>(kMaxDataBytes))
        return true;
    char hours[32];
    std::snprintf(hours, sizeof hours, "%.1f", seconds / 3600.0);
    ShowMessage("The output would be " + std::string(hours) +
                " hours long, more than a WAV file can hold (4 GiB, about 27 hours). Shorten the schedule.");
    return false;
}

bool CRecordCollection::WriteLeadIn(CCreatePlan& plan)
{
    const std::string gapFile = GetAppPaths().soundsFolder + "/gap.wav";
    CWaveReader gap(gapFile);
    const float gapSeconds = static_cast<float>(gap.GetDuration());
    const CHighTime boundary = MinuteBoundary(plan.origin);
    if (SpanToSeconds(plan.origin - boundary) - gapSeconds < 0.001f)
        return true;

    std::error_code ec;
    if (!fs::copy_file(gapFile, plan.path, fs::copy_options::none, ec))
        throw CTextException("Unable to copy " + gapFile + " to " + plan.path + ": " + ec.message());
    const CHighTime firstMoment = plan.origin;
    plan.origin = boundary;
    CWaveAppender output(plan.path);
    AppendSilenceUpTo(output, plan.SampleAt(firstMoment));
    output.WriteHeader();
    ShowMessage("Recording will start with a silence to align on minute boundary.\nEffective start of recording is " +
                    boundary.Format("%H:%M"),
                NoticeIcon::Information);
    return true;
}

bool CRecordCollection::WriteOutput(CCreatePlan& plan)
{
    if (plan.timeline.empty())
        return true;
    const CTimelineEntry& first = plan.timeline.front();
    plan.origin = first.moment;
    WriteLeadIn(plan);
    first.record->CreateSound(first.start, plan.path);

    CWaveAppender output(plan.path);
    if (!output.IsValid()) {
        ShowMessage("Problem with " + plan.path + output.GetErrorText());
        return false;
    }
    CTempSoundFolder tempFolder;
    m_Progress.SetRange(0, static_cast<int>(plan.timeline.size()) + 1);
    for (size_t i = 0; i < plan.timeline.size(); ++i) {
        const CTimelineEntry& entry = plan.timeline[i];
        m_Progress.SetText("Creating Sounds", "Creating sound for time " + entry.moment.Format("%H:%M:%S"));
        m_Progress.Step();
        if (i > 0 && !AppendEntry(plan, entry, output, tempFolder))
            return false;
        if (m_Progress.Cancelled())
            return ReportCancelled();
    }
    m_Progress.SetRange(0, 100);
    m_Progress.SetText("Writing File", "Writing file " + output.GetFileName() + " - please wait");
    output.WriteHeader();
    return true;
}

// Silence up to the entry's moment, then its sound. Where the output stands
// is read from the samples really written, so rounding never accumulates.
bool CRecordCollection::AppendEntry(CCreatePlan& plan, const CTimelineEntry& entry, CWaveAppender& output,
                                    CTempSoundFolder& tempFolder)
{
    AppendSilenceUpTo(output, plan.SampleAt(entry.moment));
    const CWave* sound = plan.FindSound(entry.record);
    std::unique_ptr<CWave> made;
    if (!sound) {
        CTempWavFile temp(tempFolder);
        entry.record->CreateSound(entry.start, temp.GetPath());
        made = std::make_unique<CWave>(temp.GetPath());
        if (!made->IsValid()) {
            ShowMessage(made->GetErrorText());
            return false;
        }
        sound = made.get();
    }
    if (!output.AppendWave(*sound))
        return false;
    if (made)
        plan.KeepSound(entry.record, std::move(made));
    return true;
}
