#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/HighTime.h"
#include "model/RecordCollection.h"

// What one Create works out before it writes: the parsed schedule, the
// timeline, and the lengths measured so far. It lives for one call.
struct CCreatePlan {
    std::string startText, stopText, frequencyText, path;
    CHighTime start, stop;
    CHighTimeSpan interval;
    std::vector<CTimelineEntry> timeline; // time order, one entry per moment

    // Each sound file is measured once per Create: a message's length at a
    // start (a recorded message has one length at every start) and its
    // longest length.
    CHighTimeSpan LengthAt(CRecording* record, const CHighTime& start);
    float LongestLength(CRecording* record);

    // Lead-in samples written before the first message (0 when none).
    uint64_t leadInSamples = 0;
    CHighTime firstMoment;

private:
    std::map<std::pair<CRecording*, int64_t>, CHighTimeSpan> m_lengthAt;
    std::map<CRecording*, float> m_longest;
};

// The span of a whole number of samples at 22,050 per second, truncated to
// 100-nanosecond units.
CHighTimeSpan SamplesToSpan(uint64_t samples);
