#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/HighTime.h"
#include "model/RecordCollection.h"
#include "sound/Wave.h"

// One moment of the schedule while it is planned: the message that sounds
// then and the start it belongs to.
struct CTimelineEntry {
    CHighTime moment;
    CHighTime start;
    CRecording* record = nullptr;
};

// What one Create works out before it writes: the parsed schedule, the
// timeline, and the lengths measured so far. It lives for one call.
struct CCreatePlan {
    std::string startText, stopText, frequencyText, path;
    bool parsed = false;
    CHighTime start, stop;
    CHighTimeSpan interval;
    std::vector<CTimelineEntry> timeline; // time order, one entry per moment

    // Each sound file is measured once per Create: a message's length at a
    // start (a recorded message has one length at every start) and its
    // longest length.
    CHighTimeSpan LengthAt(CRecording* record, const CHighTime& start);
    float LongestLength(CRecording* record);
    // The sound's length in samples at a start, measured once as well.
    uint64_t SamplesAt(CRecording* record, const CHighTime& start);

    // The moment of the output's first sample: the minute boundary when a
    // lead-in is written, else the first message's moment.
    CHighTime origin;
    bool leadIn = false;
    uint64_t totalSamples = 0;
    // The sample at which a moment begins: the nearest one.
    uint64_t SampleAt(const CHighTime& moment) const;

    // A recorded message makes the same sound at every start: it is made once
    // per Create and kept in memory, as long as all kept sounds stay small;
    // any other sound is streamed from its file.
    const CWave* FindSound(CRecording* record) const;
    bool WantsToKeep(CRecording* record, const std::string& soundFile) const;
    void KeepSound(CRecording* record, std::unique_ptr<CWave> sound);

private:
    static constexpr uint64_t kMaxKeptBytes = 16u << 20;
    std::map<CRecording*, std::unique_ptr<CWave>> m_sounds;
    uint64_t m_keptBytes = 0;
    std::map<std::pair<CRecording*, int64_t>, CHighTimeSpan> m_lengthAt;
    std::map<std::pair<CRecording*, int64_t>, uint64_t> m_samplesAt;
    std::map<CRecording*, float> m_longest;
};

