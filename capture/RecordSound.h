#pragma once
#include <cstdint>
#include <string>

#include "capture/UntoldFailure.h"
#include "core/SoundFormat.h"
#include "platform/MessageThread.h"
#include "platform/WaveIn.h"

class CWriteSoundFile;

// The capture thread: owns the sound input and its buffers, and hands a copy
// of every filled buffer to the writer thread. Driven only by WM_RECORD_START,
// WM_RECORD_STOP, WM_RECORD_QUIT, WM_RECORD_SETWRITER and the device's
// MM_WIM_DATA.
class CRecordSound : public CMessageThread {
public:
    static constexpr int kBufferCount = 5;           // buffers kept with the device
    static constexpr std::uint32_t kBufferSamples = 1000; // about 45 ms each

    explicit CRecordSound(std::uint32_t samplesPerSec = kSampleRate);
    ~CRecordSound() override;

    // Sees the bytes of every buffer that comes back, on the capture thread.
    virtual void ProcessSoundData(const std::uint8_t* data, std::uint32_t bytesRecorded);
    // The last failure to start that no writer was there to pass on; any
    // thread.
    std::string UntoldFailure() const;

protected:
    bool IsRecording() const { return m_bRecording; }
    void OnRecordStart(CThreadMessage& message);

private:
    void OnRecordStop(CThreadMessage& message);
    void OnRecordQuit(CThreadMessage& message);
    void OnRecordSetWriter(CThreadMessage& message);
    void OnWimData(CThreadMessage& message);

    int QueueBuffer();
    void StopRecording();
    void DiscardPendingBuffers();
    void ReportStartFailure(int error);

    CWaveIn m_hWaveIn;
    CWaveFormat m_format;
    std::int32_t m_bRecording = false;
    CWriteSoundFile* m_pWriter = nullptr;
    CUntoldFailure m_untold;
};
