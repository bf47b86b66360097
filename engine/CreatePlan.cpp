/*
 * Answers the measuring questions of one Create and holds the sounds it has made. Lengths are
 * looked up in maps first and asked of the record only on a miss, so repeated questions cost no
 * second measurement.
 */
#include "engine/CreatePlan.h"

#include "engine/CallUps.h"
#include "core/ScheduleText.h"
#include "core/SoundFormat.h"
#include "model/Recording.h"

// Counts from `origin`, which must be set before; moving it shifts the result for the same moment.
uint64_t CCreatePlan::SampleAt(const CHighTime& moment) const
{
    return SpanToSamples(moment - origin);
}

CHighTimeSpan CCreatePlan::LengthAt(CRecording* record, const CHighTime& at)
{
    // A recorded message has the same length at every start: its file is
    // measured once, and a problem with it is said once.
    if (!record->IsTimeMessage() && !IsCallUp(record))
        return SecondsToSpan(LongestLength(record));
    // Time messages and call-ups may differ in length from start to start, so the start is part of
    // the key.
    const auto key = std::make_pair(record, at.GetValue());
    auto it = m_lengthAt.find(key);
    if (it == m_lengthAt.end())
        it = m_lengthAt.emplace(key, record->GetDurationAt(at)).first;
    return it->second;
}

uint64_t CCreatePlan::SamplesAt(CRecording* record, const CHighTime& at)
{
    // A recorded message's problem is said by its length, once.
    if (!record->IsTimeMessage())
        LongestLength(record);
    const auto key = std::make_pair(record, record->IsTimeMessage() ? at.GetValue() : 0);
    auto it = m_samplesAt.find(key);
    if (it == m_samplesAt.end())
        it = m_samplesAt.emplace(key, record->GetSamplesAt(at)).first;
    return it->second;
}

float CCreatePlan::LongestLength(CRecording* record)
{
    auto it = m_longest.find(record);
    if (it == m_longest.end())
        it = m_longest.emplace(record, record->GetDuration()).first;
    return it->second;
}

const CWave* CCreatePlan::FindSound(CRecording* record) const
{
    // The plan keeps ownership; the pointer is good only while the plan holds that sound.
    auto it = m_sounds.find(record);
    return it == m_sounds.end() ? nullptr : it->second.get();
}

bool CCreatePlan::WantsToKeep(CRecording* record, const std::string& soundFile) const
{
    // What these say depends on the start, so a kept sound would be wrong at the next one.
    if (record->IsTimeMessage() || IsCallUp(record))
        return false;
    const CWaveReader reader(soundFile);
    // With 15 MiB kept, a 2 MiB sound is turned down, as 17 exceeds the 16 MiB limit, while one of
    // 1 MiB still fits.
    return reader.IsValid() && m_keptBytes + reader.GetDataSize() <= kMaxKeptBytes;
}

void CCreatePlan::KeepSound(CRecording* record, std::unique_ptr<CWave> sound)
{
    m_keptBytes += sound->GetHeader().dataSize;
    m_sounds[record] = std::move(sound);
}

