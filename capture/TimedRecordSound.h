#pragma once
#include <atomic>
#include <cstdint>

#include "capture/RecordSound.h"
#include "core/SoundFormat.h"

// A capture thread that stops its recording once a given amount of sound has
// come back from the device (kestrune-cli record --seconds). On a real device
// that is the same as the wall time; on a device that does not pace itself it
// is still exact to the buffer.
class CTimedRecordSound : public CRecordSound {
public:
    explicit CTimedRecordSound(std::uint32_t samplesPerSec = kSampleRate);
    ~CTimedRecordSound() override;

    // Recordings started from now on stop once `bytes` have been recorded;
    // 0 sets no limit.
    void SetByteLimit(std::uint64_t bytes) { m_limit = bytes; }
    void ProcessSoundData(const std::uint8_t* data, std::uint32_t bytesRecorded) override;

private:
    void OnTimedStart(CThreadMessage& message);

    std::atomic<std::uint64_t> m_limit{0};
    // Capture thread only: the limit and count of the running recording.
    std::uint64_t m_activeLimit = 0;
    std::uint64_t m_recorded = 0;
};
