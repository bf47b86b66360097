#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/MessageThread.h"
#include "core/SoundFormat.h"

// ALSA's handle, declared as ALSA declares it, so its headers stay in the .cpp.
typedef struct _snd_pcm snd_pcm_t;

// The 18-byte wave-format record of a WAV file's format chunk.
struct CWaveFormat {
    std::uint16_t wFormatTag = 1; // PCM
    std::uint16_t nChannels = 1;
    std::uint32_t nSamplesPerSec = kSampleRate;
    std::uint32_t nAvgBytesPerSec = kBytesPerSecond;
    std::uint16_t nBlockAlign = 2;
    std::uint16_t wBitsPerSample = 16;
    std::uint16_t cbSize = 0; // extension bytes that follow

    // 16-bit mono PCM at this rate.
    static CWaveFormat Pcm16Mono(std::uint32_t samplesPerSec);
    // The record as stored in a file, little-endian.
    std::array<std::uint8_t, 18> ToBytes() const;
};

inline constexpr std::uint32_t WHDR_DONE = 0x01;
inline constexpr std::uint32_t WHDR_PREPARED = 0x02;
inline constexpr std::uint32_t WHDR_INQUEUE = 0x10;

// A capture buffer: its data area and what the device recorded into it.
// Copying it copies the bytes.
class CWaveHdr : public CMessageRecord {
public:
    explicit CWaveHdr(std::uint32_t bufferLength = 0) : data(bufferLength) {}
    std::vector<std::uint8_t> data; // the data area; its size is the buffer length
    std::uint32_t dwBytesRecorded = 0;
    std::uintptr_t dwUser = 0;
    std::uint32_t dwFlags = 0;
};

// The sound input over ALSA, with the semantics of the original platform's
// wave input: buffers are added to a queue, a reader thread of the device
// fills them in order while capture runs and posts each full one back as
// MM_WIM_DATA to the thread given at open (wParam: this device, lParam: the
// buffer). Stop returns the partly filled current buffer; Reset returns every
// pending buffer marked done. Every call returns 0 or an error number whose
// text GetErrorText gives (ALSA's own). Only one thread may call it.
class CWaveIn {
public:
    CWaveIn() = default;
    ~CWaveIn();
    CWaveIn(const CWaveIn&) = delete;
    CWaveIn& operator=(const CWaveIn&) = delete;

    int Open(const std::string& deviceName, const CWaveFormat& format, ThreadId notifyThread);
    int PrepareHeader(CWaveHdr& header);
    int UnprepareHeader(CWaveHdr& header);
    int AddBuffer(std::unique_ptr<CWaveHdr> header);
    int Start();
    int Stop();
    int Reset();
    int Close();
    bool IsOpen() const { return m_pcm != nullptr; }

    static std::string GetErrorText(int error);
    // "WAVEIN:%x:%s" with the error number and its text.
    static std::string FormatError(int error);

private:
    void ReadLoop();
    int ReadSome(CWaveHdr& header);
    int HaltAndReturn(bool all);
    void ReturnFront();
    void HaltReader(std::unique_lock<std::mutex>& lock);

    snd_pcm_t* m_pcm = nullptr;
    unsigned m_frameBytes = 2;
    ThreadId m_notifyThread = 0;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::unique_ptr<CWaveHdr>> m_queue; // added, not yet returned
    bool m_bStarted = false;
    bool m_bReading = false; // the reader is filling the front buffer
    bool m_bClosing = false;
    std::thread m_reader;
};
