/*
 * Records sound as a cycle of buffers: a start opens the device and queues a set of them, and each
 * filled one comes back as a message, is copied to the writer and is replaced until the stop. The
 * handlers run on one thread, so the device, the recording flag and the writer pointer need no
 * lock. The writer has to be set before a start, or no file is opened for that recording.
 */
#include "capture/RecordSound.h"

#include <string>

#include "capture/CaptureRecords.h"
#include "capture/WriteSoundFile.h"
#include "platform/MessageIds.h"
#include "platform/SoundDevice.h"

CRecordSound::CRecordSound(std::uint32_t samplesPerSec) : m_format(CWaveFormat::Pcm16Mono(samplesPerSec))
{
    MapMessage(WM_RECORD_START, [this](CThreadMessage& m) { OnRecordStart(m); });
    MapMessage(WM_RECORD_STOP, [this](CThreadMessage& m) { OnRecordStop(m); });
    MapMessage(WM_RECORD_QUIT, [this](CThreadMessage& m) { OnRecordQuit(m); });
    MapMessage(WM_RECORD_SETWRITER, [this](CThreadMessage& m) { OnRecordSetWriter(m); });
    MapMessage(MM_WIM_DATA, [this](CThreadMessage& m) { OnWimData(m); });
}

CRecordSound::~CRecordSound()
{
    // Done here and not left to the base class, because the handlers use members that are gone
    // once this destructor has finished.
    EndThread();
}

void CRecordSound::ProcessSoundData(const std::uint8_t*, std::uint32_t)
{
}

void CRecordSound::OnRecordStart(CThreadMessage& message)
{
    // Taken before the checks, so the record is freed even when a start is ignored because a
    // recording is already running.
    std::unique_ptr<CTextRecord> path = message.TakeRecord<CTextRecord>();
    if (m_bRecording || !path)
        return;
    int result = m_hWaveIn.Open(GetSoundDeviceName(), m_format, GetThreadId());
    if (result != 0) {
        ReportStartFailure(result);
        return;
    }
    // Queued before Start so the first samples have a place to go. Five buffers of about 45 ms
    // give this thread some 225 ms to replace a filled one.
    for (int i = 0; i < kBufferCount; ++i)
        QueueBuffer();
    result = m_hWaveIn.Start();
    if (result != 0) {
        ReportStartFailure(result);
        // Close again, so the next start can open the device.
        m_hWaveIn.Reset();
        DiscardPendingBuffers();
        m_hWaveIn.Close();
        return;
    }
    m_bRecording = true;
    // Returned buffers are handled later on this same thread, so the open message is posted ahead
    // of the first data message.
    if (m_pWriter) {
        auto open = std::make_unique<COpenRecord>();
        open->fileName = path->text;
        open->format = m_format;
        m_pWriter->PostThreadMessage(WM_WRITE_OPEN, GetThreadId(), std::move(open));
    }
}

void CRecordSound::OnWimData(CThreadMessage& message)
{
    std::unique_ptr<CWaveHdr> header = message.TakeRecord<CWaveHdr>();
    if (!header)
        return;
    const std::uint32_t recorded = header->dwBytesRecorded;
    m_hWaveIn.UnprepareHeader(*header);
    ProcessSoundData(header->data.data(), recorded);
    if (m_pWriter)
        m_pWriter->PostThreadMessage(WM_WRITE_DATA, GetThreadId(), std::make_unique<CWaveHdr>(*header));
    header.reset();
    DebugTrace("SOUND BUFFER returned: " + std::to_string(recorded) + "\n");
    // One new buffer for each returned one keeps the number with the device constant; once
    // recording has stopped, none is added.
    if (m_bRecording)
        QueueBuffer();
}

void CRecordSound::OnRecordStop(CThreadMessage&)
{
    StopRecording();
}

void CRecordSound::OnRecordQuit(CThreadMessage&)
{
    StopRecording();
    PostQuitMessage();
}

void CRecordSound::OnRecordSetWriter(CThreadMessage& message)
{
    if (auto writer = message.TakeRecord<CWriterRecord>())
        m_pWriter = writer->pWriter;
}

int CRecordSound::QueueBuffer()
{
    // For 16-bit mono a block is 2 bytes, so a buffer holds 2 * 1000 = 2000 bytes. Ownership moves
    // to the device on AddBuffer.
    auto header = std::make_unique<CWaveHdr>(m_format.nBlockAlign * kBufferSamples);
    m_hWaveIn.PrepareHeader(*header);
    return m_hWaveIn.AddBuffer(std::move(header));
}

void CRecordSound::StopRecording()
{
    // A stop or quit with nothing running ends here, so the writer gets no close message without a
    // recording.
    if (!m_bRecording)
        return;
    int result = m_hWaveIn.Stop();
    if (result == 0)
        result = m_hWaveIn.Reset();
    Sleep(20);
    DiscardPendingBuffers();
    if (result == 0)
        m_bRecording = false;
    Sleep(500);
    if (result == 0)
        result = m_hWaveIn.Close();
    if (m_pWriter)
        m_pWriter->PostThreadMessage(WM_WRITE_CLOSE);
}

// Buffers the device returned on stop or reset are dropped, not written.
void CRecordSound::DiscardPendingBuffers()
{
    // The range covers only the device's own messages, so a stop or quit outside it stays queued.
    // Messages without a header are simply dropped.
    while (auto pending = PeekMessage(MM_WIM_OPEN, MM_WIM_DATA)) {
        if (auto header = pending->TakeRecord<CWaveHdr>())
            m_hWaveIn.UnprepareHeader(*header);
    }
}

// The window that asked learns of it through the writer, so it can show the
// text and stop waiting for the recording to finish.
void CRecordSound::ReportStartFailure(int error)
{
    std::string text = CWaveIn::FormatError(error);
    if (m_pWriter)
        m_pWriter->PostThreadMessage(WM_WRITE_FAILED, GetThreadId(), std::make_unique<CTextRecord>(text));
    else
        m_untold.Keep(text);
}

std::string CRecordSound::UntoldFailure() const { return m_untold.Text(); }
