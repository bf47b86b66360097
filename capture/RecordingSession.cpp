/*
 * Lets a caller record by blocking calls: Start posts to the capture thread, the writer thread
 * reports the end through the notify interface, and WaitForEnd wakes. The ended flag and the error
 * text cross threads, so both are guarded by the mutex.
 */
#include "capture/RecordingSession.h"

#include <cmath>
#include <cstdio>

#include "capture/CaptureThreads.h"
#include "core/SoundFormat.h"
#include "platform/MessageIds.h"

CRecordingSession::CRecordingSession()
    : m_writer(std::make_unique<CWriteSoundFile>()), m_record(std::make_unique<CTimedRecordSound>())
{
    m_writer->SetNotifyWindow(this);
    StartCaptureThreads(*m_record, *m_writer);
}

// The same rule as the desktop program's exit: threads that do not end in
// time are abandoned with their objects.
CRecordingSession::~CRecordingSession()
{
    // Cleared first, since quitting can complete a running recording while this object is being
    // destroyed.
    m_writer->SetNotifyWindow(nullptr);
    if (!QuitCaptureThreads(*m_record, *m_writer)) {
        std::fprintf(stderr, "The sound input did not stop in time; its threads are abandoned.\n");
        (void)m_record.release();
        (void)m_writer.release();
    }
}

void CRecordingSession::Start(const std::string& path, double seconds)
{
    {
        // Reset before the message is posted, or a quick failure could be wiped out and the wait
        // would miss it.
        std::lock_guard lock(m_mutex);
        m_bEnded = false;
        m_strError.clear();
    }
    // Rounded up to a whole sample of 2 bytes: 2.2 samples become 3, a limit of 6 bytes. Zero or
    // negative seconds give 0.
    const double samples = seconds > 0 ? std::ceil(seconds * kSampleRate) : 0;
    m_record->SetByteLimit(static_cast<std::uint64_t>(samples) * 2);
    m_record->PostThreadMessage(WM_RECORD_START, 0, std::make_unique<CTextRecord>(path));
}

void CRecordingSession::Stop()
{
    m_record->PostThreadMessage(WM_RECORD_STOP);
}

bool CRecordingSession::WaitForEnd(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    // The condition also covers an end reported before the wait began.
    return m_cv.wait_for(lock, timeout, [this] { return m_bEnded; });
}

bool CRecordingSession::Succeeded() const
{
    std::lock_guard lock(m_mutex);
    return m_bEnded && m_strError.empty();
}

std::string CRecordingSession::GetErrorText() const
{
    std::lock_guard lock(m_mutex);
    return m_strError;
}

void CRecordingSession::RecordingFinished()
{
    End("");
}

void CRecordingSession::RecordingFailed(const std::string& text)
{
    End(text);
}

void CRecordingSession::End(const std::string& error)
{
    {
        std::lock_guard lock(m_mutex);
        m_bEnded = true;
        m_strError = error;
    }
    m_cv.notify_all();
}
