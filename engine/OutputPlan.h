#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/HighTime.h"
#include "model/RecordCollection.h"

class IProgressWnd;

// What an output holds, worked out before (or while) it is written: every
// moment in time order, every start, the clock time of the first sample and
// the length. Live playing and the start clock read the schedule from here,
// so they keep the same timeline as the file.
struct COutputPlan {
    CHighTime origin;          // the clock time of the output's first sample
    uint64_t totalSamples = 0; // the output's length at 22,050 samples per second
    std::vector<CTimelineEntry> timeline;
    std::vector<CHighTime> starts;
    bool leadIn = false; // the output begins with a silence up to the minute
};

// Makes Create's checks and fills the plan; false (the refusal shown through
// the user notifier) when Create would refuse or the progress window's
// Cancel was pressed. The length counts each
// message's measured length, so it may differ from the written file's by a
// few samples per message.
bool PlanOutput(const CRecordCollection& collection, const std::string& start, const std::string& stop,
                const std::string& frequency, COutputPlan& plan, IProgressWnd* progress = nullptr);
