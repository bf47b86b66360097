#pragma once
#include <atomic>
#include <cstdint>

#include "capture/RecordSound.h"

// A capture thread that stops its recording once a given amount of sound has
// come back from the device (kestrune-cli record --seconds). On a real device
// that is the same as the wall time; on a device that does not pace itself it
// is still exact to the buffer.
class CTimedRecordSound : public CRecordSound {
public:
    using CRecordSound::CRecordSound;
    ~CTimedRecordSound() override;

    // From the next buffer on, stop once `bytes` have been recorded; 0 sets no
    // limit. Call it before posting the start.
    void SetByteLimit(std::uint64_t bytes);
    void ProcessSoundData(const std::uint8_t* data, std::uint32_t bytesRecorded) override;

private:
    std::atomic<std::uint64_t> m_limit{0};
    std::atomic<bool> m_bRestart{false};
    std::uint64_t m_recorded = 0; // capture thread only
    bool m_bStopPosted = false;
};
