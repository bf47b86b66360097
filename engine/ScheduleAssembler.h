#pragma once
#include <string>

#include "core/HighTime.h"
#include "core/Progress.h"
#include "engine/OutputPlan.h"

class CRecording;
class CMessageMoments;
class COutputWave;
class CTempSoundFolder;
struct CCreatePlan;
struct CTimelineEntry;

// The creation engine: turns a configuration into the output WAV. It parses
// the schedule, refuses what could never end or would overlap, puts every
// message's moment on a timeline and writes silence and sounds in time order.
class CScheduleAssembler {
public:
    CScheduleAssembler(const CRecordCollection& collection, IProgressWnd* progress);

    enum class Outcome { Done, Refused, Cancelled };

    // The checks and the timeline, nothing written.
    Outcome Plan(const std::string& start, const std::string& stop, const std::string& frequency, COutputPlan& plan);
    // Plans and writes the output into the file at path, which the caller
    // made and removes.
    Outcome Create(const std::string& start, const std::string& stop, const std::string& frequency,
                   const std::string& path, COutputPlan& plan);
    // True once Create has parsed the schedule and gone on to plan and write.
    bool Begun() const { return m_begun; }

private:
    bool Parse(CCreatePlan& plan);
    bool CheckSameStart(CCreatePlan& plan, CMessageMoments& moments);
    std::string MissingPredecessor(const CRecording* record) const;
    Outcome BuildTimeline(CCreatePlan& plan, CMessageMoments& moments);
    Outcome CheckOverlaps(CCreatePlan& plan);
    void FindOrigin(CCreatePlan& plan);
    bool CheckOutputSize(CCreatePlan& plan);
    Outcome PlanAll(CCreatePlan& plan);
    Outcome WriteOutput(CCreatePlan& plan);
    bool WriteLeadIn(CCreatePlan& plan, COutputWave& output);
    bool AppendEntry(CCreatePlan& plan, const CTimelineEntry& entry, COutputWave& output,
                     CTempSoundFolder& tempFolder);
    void FillPlan(CCreatePlan& plan, COutputPlan& out) const;

    const CRecordCollection& m_collection;
    CProgressDriver m_progress;
    bool m_begun = false;
};
