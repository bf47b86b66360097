#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/HighTime.h"

class CRecordCollection;
class IProgressWnd;
class IUserNotifier;

// One sound of the output: when it sounds, the start it belongs to, the
// message's name, and the samples it covers counted from the output's first
// sample (its first, and the one after its last).
struct CPlannedSound {
    CHighTime moment, start;
    std::string name;
    uint64_t sample = 0, endSample = 0;
    // What a runner hears: the clock time a spoken time says, the names a
    // call-up calls, else the message's name.
    std::string says;
};

// What an output holds, worked out before (or while) it is written: every
// sound in time order, every start, the clock time of the first sample and
// the length. The timeline, live playing and the start clock all read the
// schedule from here, so they keep the same moments as the file.
struct COutputPlan {
    CHighTime origin;          // the clock time of the output's first sample
    uint64_t totalSamples = 0; // the output's length at 22,050 samples per second
    std::vector<CPlannedSound> sounds;
    std::vector<CHighTime> starts;
    bool leadIn = false; // the output begins with a silence up to the minute
};

// Makes Create's checks and fills the plan; false when Create would refuse or
// the progress window's Cancel was pressed. What it says goes to `notices`
// (this thread's sink when null).
bool PlanOutput(const CRecordCollection& collection, const std::string& start, const std::string& stop,
                const std::string& frequency, COutputPlan& plan, IProgressWnd* progress = nullptr,
                IUserNotifier* notices = nullptr);

// The reason to give for a refused plan: the last problem it said (see
// CLastProblem), else that Create refuses.
std::string RefusalReason(const std::string& lastProblem);
