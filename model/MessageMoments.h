#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "core/HighTime.h"

class CRecording;
class CRecordCollection;

// When each message sounds for a start, by the one rule of the program:
// - a message placed by its offset sounds at the start plus its offset, less
//   its length when it finishes then;
// - a message after another sounds where the other's sound ends, to the
//   sample, plus its own delay;
// - a message after a missing one (or in a loop of a hand-edited file)
//   sounds at the start and counts as ended there.
// A followed message's place is remembered for each start, so a chain of n
// messages costs n steps at a start, not n squared.
class CMessageMoments {
public:
    // A message's length at a start as a finishing message counts it, and
    // its sound's length in samples.
    using LengthFn = std::function<CHighTimeSpan(CRecording*, const CHighTime&)>;
    using SamplesFn = std::function<uint64_t(CRecording*, const CHighTime&)>;

    // With the records' own lengths.
    explicit CMessageMoments(const CRecordCollection& collection);
    CMessageMoments(const CRecordCollection& collection, LengthFn lengthAt, SamplesFn samplesAt);

    CHighTime At(CRecording* record, const CHighTime& start);

private:
    // A moment as a time plus a number of samples, added once at the end so
    // that a long chain collects no rounding.
    struct CPlace {
        CHighTime base;
        uint64_t samples = 0;
        CHighTime Moment() const;
    };
    CPlace PlaceOf(CRecording* record, const CHighTime& start);
    CPlace OwnPlace(CRecording* record, const CHighTime& start) const;

    const CRecordCollection& m_collection;
    LengthFn m_lengthAt;
    SamplesFn m_samplesAt;
    // Where a followed message's sound ends, per start.
    std::map<std::pair<const CRecording*, int64_t>, CPlace> m_ends;
};
