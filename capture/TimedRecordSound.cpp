#include "capture/TimedRecordSound.h"

#include "platform/MessageIds.h"

CTimedRecordSound::~CTimedRecordSound()
{
    EndThread();
}

void CTimedRecordSound::SetByteLimit(std::uint64_t bytes)
{
    m_limit = bytes;
    m_bRestart = true;
}

void CTimedRecordSound::ProcessSoundData(const std::uint8_t*, std::uint32_t bytesRecorded)
{
    if (m_bRestart.exchange(false)) {
        m_recorded = 0;
        m_bStopPosted = false;
    }
    m_recorded += bytesRecorded;
    const std::uint64_t limit = m_limit;
    if (limit != 0 && m_recorded >= limit && !m_bStopPosted) {
        m_bStopPosted = true;
        PostThreadMessage(WM_RECORD_STOP);
    }
}
