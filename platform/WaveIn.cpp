/*
 * Records from an ALSA device into buffers that the caller queues, and posts each returned buffer
 * to a notify thread. The usual order is Open, PrepareHeader and AddBuffer, Start, then Stop or
 * Reset, and Close. A reader thread fills the front buffer of the queue with the mutex released
 * and raises m_bReading meanwhile; Stop, Reset and Close wait for that flag to drop before they
 * touch the device or the queue's front. Functions return 0 or a positive error number.
 */
#include "platform/WaveIn.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <cstdio>

#include "platform/MessageIds.h"
#include "platform/SoundDevice.h"

CWaveFormat CWaveFormat::Pcm16Mono(std::uint32_t samplesPerSec)
{
    CWaveFormat format;
    format.nSamplesPerSec = samplesPerSec;
    // One mono sample takes 2 bytes, so 11025 samples per second give 22050 bytes.
    format.nAvgBytesPerSec = samplesPerSec * 2;
    return format;
}

std::array<std::uint8_t, 18> CWaveFormat::ToBytes() const
{
    // Fields are written one by one as little-endian, independent of struct padding and host byte
    // order: five of 2 bytes and two of 4 make 18.
    std::array<std::uint8_t, 18> bytes{};
    auto put = [&bytes](std::size_t at, std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i)
            bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    put(0, wFormatTag, 2);
    put(2, nChannels, 2);
    put(4, nSamplesPerSec, 4);
    put(8, nAvgBytesPerSec, 4);
    put(12, nBlockAlign, 2);
    put(14, wBitsPerSample, 2);
    put(16, cbSize, 2);
    return bytes;
}

CWaveIn::~CWaveIn()
{
    if (IsOpen()) {
        // Close refuses while buffers are queued, and a reader thread left unjoined would
        // terminate the program when its std::thread is destroyed.
        Reset();
        Close();
    }
}

int CWaveIn::Open(const std::string& deviceName, const CWaveFormat& format, ThreadId notifyThread)
{
    if (IsOpen())
        return EBUSY;
    // Passing this also guarantees a block size above zero, which ReadSome divides by.
    if (format.wFormatTag != 1 || (format.wBitsPerSample != 8 && format.wBitsPerSample != 16)
        || format.nChannels == 0 || format.nBlockAlign != format.nChannels * format.wBitsPerSample / 8)
        return EINVAL;
    QuietAlsaErrors();
    snd_pcm_t* pcm = nullptr;
    int error = snd_pcm_open(&pcm, deviceName.c_str(), SND_PCM_STREAM_CAPTURE, SND_PCM_NONBLOCK);
    if (error < 0)
        return -error;
    // Half a second of device buffer: far more than the five buffers in flight.
    error = snd_pcm_set_params(pcm, format.wBitsPerSample == 16 ? SND_PCM_FORMAT_S16_LE : SND_PCM_FORMAT_U8,
                               SND_PCM_ACCESS_RW_INTERLEAVED, format.nChannels, format.nSamplesPerSec,
                               1, 500000);
    if (error < 0) {
        snd_pcm_close(pcm);
        return -error;
    }
    m_pcm = pcm;
    m_frameBytes = format.nBlockAlign;
    m_notifyThread = notifyThread;
    // An earlier Close leaves m_bClosing set; without clearing it, the new reader would return at
    // once.
    m_bStarted = m_bReading = m_bClosing = false;
    // Started after the fields above are set, because the reader uses the handle and the frame
    // size without further checks.
    m_reader = std::thread([this] { ReadLoop(); });
    ::PostThreadMessage(m_notifyThread, MM_WIM_OPEN, reinterpret_cast<std::uintptr_t>(this));
    return 0;
}

int CWaveIn::PrepareHeader(CWaveHdr& header)
{
    header.dwFlags |= WHDR_PREPARED;
    return 0;
}

int CWaveIn::UnprepareHeader(CWaveHdr& header)
{
    if (header.dwFlags & WHDR_INQUEUE)
        return EBUSY;
    header.dwFlags &= ~WHDR_PREPARED;
    return 0;
}

int CWaveIn::AddBuffer(std::unique_ptr<CWaveHdr> header)
{
    if (!IsOpen())
        return EBADFD;
    // A buffer smaller than one frame could take no data. A refused header is released when the
    // call returns, as it was passed by value.
    if (!header || !(header->dwFlags & WHDR_PREPARED) || header->data.size() < m_frameBytes)
        return EINVAL;
    header->dwFlags = (header->dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
    header->dwBytesRecorded = 0;
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(header));
    }
    m_cv.notify_all();
    return 0;
}

int CWaveIn::Start()
{
    if (!IsOpen())
        return EBADFD;
    std::lock_guard lock(m_mutex);
    if (m_bStarted)
        return 0;
    int error = 0;
    // Stop and Reset drop the stream out of the prepared state, so a restart has to prepare it
    // again.
    if (snd_pcm_state(m_pcm) != SND_PCM_STATE_PREPARED)
        error = snd_pcm_prepare(m_pcm);
    if (error == 0)
        error = snd_pcm_start(m_pcm);
    if (error < 0)
        return -error;
    m_bStarted = true;
    m_cv.notify_all();
    return 0;
}

int CWaveIn::Stop()
{
    return HaltAndReturn(false);
}

int CWaveIn::Reset()
{
    return HaltAndReturn(true);
}

// Stop hands back the partly filled current buffer, Reset every buffer.
int CWaveIn::HaltAndReturn(bool all)
{
    if (!IsOpen())
        return EBADFD;
    std::unique_lock lock(m_mutex);
    HaltReader(lock);
    // Safe to pop only after HaltReader, since until then the reader may be writing into the front
    // buffer. On a stop, buffers without data stay queued for the next start.
    if (all) {
        while (!m_queue.empty())
            ReturnFront();
    } else if (!m_queue.empty() && m_queue.front()->dwBytesRecorded > 0) {
        ReturnFront();
    }
    return 0;
}

int CWaveIn::Close()
{
    if (!IsOpen())
        return EBADFD;
    {
        std::unique_lock lock(m_mutex);
        if (!m_queue.empty())
            return EBUSY; // buffers still with the device: reset first
        HaltReader(lock);
        // Set under the lock so the reader cannot miss it between testing its condition and going
        // to sleep.
        m_bClosing = true;
    }
    m_cv.notify_all();
    // The mutex has to be free here, because the reader needs it to wake and return. The device is
    // closed after the join, when no read can still use it.
    m_reader.join();
    snd_pcm_close(m_pcm);
    m_pcm = nullptr;
    ::PostThreadMessage(m_notifyThread, MM_WIM_CLOSE, reinterpret_cast<std::uintptr_t>(this));
    return 0;
}

std::string CWaveIn::GetErrorText(int error)
{
    return GetAlsaErrorText(error);
}

std::string CWaveIn::FormatError(int error)
{
    char text[300];
    // The number is printed in hex, so error 16 begins with "WAVEIN:10:". The text is capped at
    // 260 characters to fit the array.
    std::snprintf(text, sizeof text, "WAVEIN:%x:%.260s", static_cast<unsigned>(error),
                  GetErrorText(error).c_str());
    return text;
}

// Waits until the reader is out of ALSA, then drops what the device holds.
void CWaveIn::HaltReader(std::unique_lock<std::mutex>& lock)
{
    // Cleared before waiting, so the reader cannot begin another read once the current one ends.
    // The wait releases the mutex, which the reader needs to finish.
    m_bStarted = false;
    m_cv.wait(lock, [this] { return !m_bReading; });
    snd_pcm_drop(m_pcm);
}

// Hands the oldest buffer back to the notify thread. Called under m_mutex.
void CWaveIn::ReturnFront()
{
    std::unique_ptr<CWaveHdr> header = std::move(m_queue.front());
    m_queue.pop_front();
    // The flags are settled before the post, as ownership then passes to the message. If the
    // notify thread is gone, the buffer is released.
    header->dwFlags = (header->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
    ::PostThreadMessage(m_notifyThread, MM_WIM_DATA, reinterpret_cast<std::uintptr_t>(this),
                        std::move(header));
}

void CWaveIn::ReadLoop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_cv.wait(lock, [this] { return m_bClosing || (m_bStarted && !m_queue.empty()); });
        if (m_bClosing)
            return;
        // The reference stays valid while unlocked: AddBuffer only appends, and the other threads
        // remove the front only after m_bReading is false.
        CWaveHdr& header = *m_queue.front();
        m_bReading = true;
        lock.unlock();
        int error = ReadSome(header);
        lock.lock();
        m_bReading = false;
        // Wakes a HaltReader that waits for this read to finish.
        m_cv.notify_all();
        if (error < 0) {
            // The device is gone: capture ends here; stop and reset still
            // return the buffers.
            DebugTrace("Sound input failed: " + GetErrorText(error) + "\n");
            // Keeps the loop from retrying a failed device; the reader then sleeps until a new
            // Start or Close.
            m_bStarted = false;
        } else if (header.data.size() - header.dwBytesRecorded < m_frameBytes) {
            // Full means that no whole frame fits any more: with 2-byte frames, a 1001-byte buffer
            // is returned at 1000. Otherwise the next round goes on filling it.
            ReturnFront();
        }
    }
}

// Reads what the device has into the buffer, waiting at most 100 ms for it,
// so a stop never waits long for the reader.
int CWaveIn::ReadSome(CWaveHdr& header)
{
    std::uint32_t size = static_cast<std::uint32_t>(header.data.size());
    // Counts the whole frames that still fit: 4000 bytes with 1000 recorded and 2-byte frames
    // leave 1500.
    snd_pcm_uframes_t wanted = (size - header.dwBytesRecorded) / m_frameBytes;
    snd_pcm_sframes_t got = snd_pcm_readi(m_pcm, header.data.data() + header.dwBytesRecorded, wanted);
    if (got == -EAGAIN || got == 0) {
        snd_pcm_wait(m_pcm, 100);
        return 0;
    }
    // A recovered overrun gives 0 and reading goes on; an error that recovery cannot clear is
    // passed to ReadLoop, which ends the capture.
    if (got < 0)
        return snd_pcm_recover(m_pcm, static_cast<int>(got), 1);
    header.dwBytesRecorded += static_cast<std::uint32_t>(got) * m_frameBytes;
    return 0;
}
