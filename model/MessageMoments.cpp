#include "model/MessageMoments.h"

#include <vector>

#include "core/ScheduleText.h"
#include "core/SoundFormat.h"
#include "model/CallUpRecording.h"
#include "model/RecordCollection.h"
#include "model/Recording.h"

CHighTime CMessageMoments::CPlace::Moment() const
{
    return base + SamplesToSpan(samples);
}

CMessageMoments::CMessageMoments(const CRecordCollection& collection)
    : CMessageMoments(
          collection, [](CRecording* r, const CHighTime& s) { return r->GetDurationAt(s); },
          [](CRecording* r, const CHighTime& s) { return r->GetSamplesAt(s); })
{
}

CMessageMoments::CMessageMoments(const CRecordCollection& collection, LengthFn lengthAt, SamplesFn samplesAt)
    : m_collection(collection), m_lengthAt(std::move(lengthAt)), m_samplesAt(std::move(samplesAt))
{
}

CHighTime CMessageMoments::At(CRecording* record, const CHighTime& start)
{
    return PlaceOf(record, start).Moment();
}

// A message placed by its offset, or one with no predecessor to follow.
CMessageMoments::CPlace CMessageMoments::OwnPlace(CRecording* record, const CHighTime& start) const
{
    if (record->IsAfterMsg())
        return {start, 0};
    // A call-up's offset is how long before the start it speaks.
    const CHighTimeSpan offset = TextToSpan(record->GetTimingTime());
    CHighTime base = dynamic_cast<const CCallUpRecording*>(record) ? start - offset : start + offset;
    if (record->GetFinishAtTime())
        base = base - m_lengthAt(record, start);
    return {base, 0};
}

// Walks up the after-links to a message whose end is known (remembered, or
// one placed by its offset), then back down adding each sound and delay.
CMessageMoments::CPlace CMessageMoments::PlaceOf(CRecording* record, const CHighTime& start)
{
    std::vector<CRecording*> chain{record};
    CPlace end;
    bool known = false;
    for (int steps = 0; chain.back()->IsAfterMsg() && steps < m_collection.GetCount(); ++steps) {
        CRecording* predecessor = m_collection.Find(chain.back()->GetFollowMsgName());
        if (!predecessor)
            break;
        if (auto it = m_ends.find({predecessor, start.GetValue()}); it != m_ends.end()) {
            end = it->second;
            known = true;
            break;
        }
        chain.push_back(predecessor);
    }
    // A chain that ends on a missing message, or loops, begins at the start.
    size_t i = chain.size();
    if (!known) {
        CRecording* top = chain[--i];
        const bool placed = !top->IsAfterMsg();
        end = OwnPlace(top, start);
        if (i == 0)
            return end;
        if (placed)
            end.samples += m_samplesAt(top, start);
        m_ends[{top, start.GetValue()}] = end;
    }
    while (i-- > 0) {
        CRecording* link = chain[i];
        CPlace place{end.base + TextToSpan(link->GetTimingTime()), end.samples};
        if (i == 0)
            return place;
        place.samples += m_samplesAt(link, start);
        m_ends[{link, start.GetValue()}] = place;
        end = place;
    }
    return end;
}
