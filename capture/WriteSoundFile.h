#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "capture/RecordingNotify.h"
#include "capture/UntoldFailure.h"
#include "platform/MessageThread.h"
#include "platform/MmioFile.h"

// The writer thread: turns the buffers the capture thread hands over into a
// WAV file (a 46-byte header whose sizes are completed at close) and tells
// the notify window when the file is complete. Driven only by WM_WRITE_OPEN,
// WM_WRITE_DATA, WM_WRITE_CLOSE, WM_WRITE_QUIT and WM_WRITE_FAILED.
class CWriteSoundFile : public CMessageThread {
public:
    CWriteSoundFile();
    ~CWriteSoundFile() override;

    // Called directly from the window's thread; the window stays set across
    // recordings. Null: nobody is told (a failure is then kept, see below).
    void SetNotifyWindow(IRecordingNotify* window) { m_hNotifyWnd = window; }
    // The last failure that no window was there to be told of; any thread.
    std::string UntoldFailure() const;

private:
    void OnWriteOpen(CThreadMessage& message);
    void OnWriteData(CThreadMessage& message);
    void OnWriteClose(CThreadMessage& message);
    void OnWriteQuit(CThreadMessage& message);
    void OnWriteFailed(CThreadMessage& message);

    bool CreateWaveFile(const class COpenRecord& open);
    void CloseFile();
    void NotifyFailed(const std::string& text);

    std::unique_ptr<CMmioFile> m_hmmio; // null while no file is open
    CChunkInfo m_ckRiff;
    CChunkInfo m_ckData;
    std::atomic<IRecordingNotify*> m_hNotifyWnd{nullptr};
    ThreadId m_captureThread = 0; // the thread whose recording is being written
    CUntoldFailure m_untold;
};
