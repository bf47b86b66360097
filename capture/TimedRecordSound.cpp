#include "capture/TimedRecordSound.h"

#include "platform/MessageIds.h"

CTimedRecordSound::CTimedRecordSound(std::uint32_t samplesPerSec) : CRecordSound(samplesPerSec)
{
    MapMessage(WM_RECORD_START, [this](CThreadMessage& m) { OnTimedStart(m); });
}

CTimedRecordSound::~CTimedRecordSound()
{
    EndThread();
}

// The limit binds to the recording this start begins, so buffers of an
// earlier recording still in the queue never count towards it.
void CTimedRecordSound::OnTimedStart(CThreadMessage& message)
{
    if (!IsRecording()) {
        m_activeLimit = m_limit;
        m_recorded = 0;
    }
    OnRecordStart(message);
}

void CTimedRecordSound::ProcessSoundData(const std::uint8_t*, std::uint32_t bytesRecorded)
{
    if (!IsRecording() || m_activeLimit == 0 || m_recorded >= m_activeLimit)
        return;
    m_recorded += bytesRecorded;
    if (m_recorded >= m_activeLimit)
        PostThreadMessage(WM_RECORD_STOP);
}
