// The collection's engine calls, each handed to the engine's own classes.
#include "core/UserNotifier.h"
#include "engine/ScheduleAssembler.h"
#include "sound/Mp3Converter.h"

namespace {

// Reduces the outcome to a bool and announces a cancel; a refusal adds no words here, since the
// assembler's checks give their reasons where they fail.
bool Said(CScheduleAssembler::Outcome outcome)
{
    if (outcome == CScheduleAssembler::Outcome::Cancelled)
        ShowMessage("Create Cancelled");
    return outcome == CScheduleAssembler::Outcome::Done;
}

} // namespace

bool CRecordCollection::Create(const std::string& start, const std::string& stop, const std::string& frequency,
                               const std::string& path)
{
    CScheduleAssembler assembler(*this, m_ProgressWnd);
    COutputPlan plan;
    const bool created = Said(assembler.Create(start, stop, frequency, path, plan));
    // Asked apart from the result, because a Create can fail or be cancelled after its output was
    // begun.
    if (assembler.TouchedOutput())
        m_FileName = path;
    return created;
}

CHighTime CRecordCollection::GetMessageStart(CRecording* record, const CHighTime& start) const
{
    return CScheduleAssembler(*this, nullptr).GetMessageStart(record, start);
}

bool CRecordCollection::GetTimeline(const std::string& start, const std::string& stop, const std::string& frequency,
                                    std::vector<CTimelineEntry>& timeline)
{
    COutputPlan plan;
    // The caller's timeline is replaced only after a successful plan; a refusal or a cancel leaves
    // it as it was.
    if (!Said(CScheduleAssembler(*this, m_ProgressWnd).Plan(start, stop, frequency, plan)))
        return false;
    timeline = std::move(plan.timeline);
    return true;
}

bool CRecordCollection::ConvertToMp3(const std::string& mp3Path)
{
    // The leading :: selects the free function; without it the name would find this one-argument
    // method and the call would not compile.
    return ::ConvertToMp3(mp3Path, m_ProgressWnd, m_ErrorText);
}

bool PlanOutput(const CRecordCollection& collection, const std::string& start, const std::string& stop,
                const std::string& frequency, COutputPlan& plan)
{
    return Said(CScheduleAssembler(collection, nullptr).Plan(start, stop, frequency, plan));
}
