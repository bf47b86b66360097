/*
 * Writes captured sound into a WAV file, one handler per message of the writer thread. An open
 * message creates the file and its headers, data messages append buffers, and a close or quit
 * message completes the file and reports the outcome. The handlers share m_hmmio: while it is
 * null, data and close messages change nothing. A failed open or write posts WM_RECORD_STOP back
 * to the capture thread.
 */
#include "capture/WriteSoundFile.h"

#include <algorithm>
#include <cstdio>

#include "capture/CaptureRecords.h"
#include "platform/MessageIds.h"
#include "platform/WaveIn.h"

CWriteSoundFile::CWriteSoundFile()
{
    MapMessage(WM_WRITE_OPEN, [this](CThreadMessage& m) { OnWriteOpen(m); });
    MapMessage(WM_WRITE_DATA, [this](CThreadMessage& m) { OnWriteData(m); });
    MapMessage(WM_WRITE_CLOSE, [this](CThreadMessage& m) { OnWriteClose(m); });
    MapMessage(WM_WRITE_QUIT, [this](CThreadMessage& m) { OnWriteQuit(m); });
    MapMessage(WM_WRITE_FAILED, [this](CThreadMessage& m) { OnWriteFailed(m); });
}

CWriteSoundFile::~CWriteSoundFile()
{
    // Ended here rather than in the base class, because the handlers use members that are
    // destroyed right after this body.
    EndThread();
}

void CWriteSoundFile::OnWriteOpen(CThreadMessage& message)
{
    std::unique_ptr<COpenRecord> open = message.TakeRecord<COpenRecord>();
    if (!open)
        return;
    if (m_hmmio) // never sent so, but a file left open would lose its sizes
        CloseFile();
    m_captureThread = static_cast<ThreadId>(message.wParam);
    if (!CreateWaveFile(*open)) {
        // Stop the capture, so the window is not left with a recording that
        // cannot end in a file; the close that follows finds no file open.
        ::PostThreadMessage(m_captureThread, WM_RECORD_STOP);
        NotifyFailed(m_hmmio->ErrorText());
        // Reset last, since the error text comes from this object; buffers still queued then find
        // no file and are dropped.
        m_hmmio.reset();
    }
}

bool CWriteSoundFile::CreateWaveFile(const COpenRecord& open)
{
    m_hmmio = std::make_unique<CMmioFile>();
    if (!m_hmmio->Open(open.fileName))
        return false;
    m_ckRiff = {};
    m_ckRiff.fccType = MakeFourCC('W', 'A', 'V', 'E');
    m_hmmio->CreateChunk(m_ckRiff, true);
    m_ckData = {};
    m_ckData.ckid = MakeFourCC('f', 'm', 't', ' ');
    // The smaller size keeps the write below inside the extension buffer. With no extension the
    // header is 12 + 8 + 18 + 8 = 46 bytes.
    const std::uint32_t extension = std::min<std::uint32_t>(open.format.cbSize, open.extension.size());
    m_ckData.cksize = 18 + extension;
    m_hmmio->CreateChunk(m_ckData);
    const auto format = open.format.ToBytes();
    m_hmmio->Write(format.data(), format.size());
    m_hmmio->Write(open.extension.data(), extension);
    // The format chunk has to be finished before m_ckData is reused for the sound data.
    m_hmmio->Ascend(m_ckData);
    m_ckData.ckid = MakeFourCC('d', 'a', 't', 'a');
    m_ckData.cksize = 0;
    m_hmmio->CreateChunk(m_ckData);
    if (!m_hmmio->Failed())
        return true;
    // A header that could not be written leaves no file behind.
    m_hmmio->Close();
    std::remove(open.fileName.c_str());
    return false;
}

void CWriteSoundFile::OnWriteData(CThreadMessage& message)
{
    std::unique_ptr<CWaveHdr> data = message.TakeRecord<CWaveHdr>();
    if (!data || !m_hmmio || data->data.empty())
        return;
    // Remembered so that the stop is posted for the first failing write, not again for each buffer
    // queued behind it.
    const bool failedBefore = m_hmmio->Failed();
    const auto size = std::min<std::size_t>(data->dwBytesRecorded, data->data.size());
    m_hmmio->Write(data->data.data(), static_cast<std::uint32_t>(size));
    // A full disk ends the recording at once; the file keeps what it holds.
    if (!failedBefore && m_hmmio->Failed())
        ::PostThreadMessage(m_captureThread, WM_RECORD_STOP);
}

void CWriteSoundFile::OnWriteClose(CThreadMessage&)
{
    CloseFile();
}

void CWriteSoundFile::OnWriteQuit(CThreadMessage&)
{
    CloseFile();
    PostQuitMessage();
}

void CWriteSoundFile::OnWriteFailed(CThreadMessage& message)
{
    if (auto text = message.TakeRecord<CTextRecord>())
        NotifyFailed(text->text);
}

void CWriteSoundFile::CloseFile()
{
    if (!m_hmmio)
        return;
    // Inner chunk first: the data chunk lies inside the RIFF chunk.
    m_hmmio->Ascend(m_ckData);
    m_hmmio->Ascend(m_ckRiff);
    const bool ok = m_hmmio->Close();
    const std::string error = m_hmmio->ErrorText();
    m_hmmio.reset();
    if (!ok) {
        NotifyFailed(error);
        return;
    }
    if (IRecordingNotify* window = m_hNotifyWnd)
        window->RecordingFinished();
}

void CWriteSoundFile::NotifyFailed(const std::string& text)
{
    // The atomic pointer is read once, so the test and the call see the same window.
    if (IRecordingNotify* window = m_hNotifyWnd)
        window->RecordingFailed(text);
    else
        m_untold.Keep(text);
}

std::string CWriteSoundFile::UntoldFailure() const { return m_untold.Text(); }
