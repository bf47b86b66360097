#include "live/AlsaSink.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <cstdlib>
#include <chrono>

#include "core/TextException.h"
#include "live/LivePlayer.h"
#include "platform/SoundDevice.h"

namespace {

using Steady = std::chrono::steady_clock;
// How long the device may take no samples before playing gives up.
constexpr auto kDeviceTimeout = std::chrono::seconds(5);

[[noreturn]] void ThrowDevice(const std::string& device, int error)
{
    throw CTextException("Cannot play on the sound device \"" + device + "\": " + GetAlsaErrorText(error));
}

} // namespace

struct CAlsaSink::CPcm {
    snd_pcm_t* pcm = nullptr;
    ~CPcm()
    {
        if (pcm)
            snd_pcm_close(pcm);
    }
};

CAlsaSink::CAlsaSink(const std::string& device) : m_pcm(std::make_unique<CPcm>()), m_device(device)
{
    QuietAlsaErrors();
    int error = snd_pcm_open(&m_pcm->pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (error < 0) {
        m_pcm->pcm = nullptr;
        ThrowDevice(device, error);
    }
    snd_pcm_t* pcm = m_pcm->pcm;
    // A second of buffer: the player writes 500 ms at a time, 300 ms ahead.
    error = snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kLiveRate, 1, 1000000);
    if (error < 0)
        ThrowDevice(device, error);
    // Start at the first write, so the first sample sounds when it is written;
    // time stamps on the wall clock, to compare with it.
    snd_pcm_sw_params_t* sw = nullptr;
    snd_pcm_sw_params_alloca(&sw);
    snd_pcm_sw_params_current(pcm, sw);
    snd_pcm_sw_params_set_start_threshold(pcm, sw, 1);
    snd_pcm_sw_params_set_tstamp_mode(pcm, sw, SND_PCM_TSTAMP_ENABLE);
    snd_pcm_sw_params_set_tstamp_type(pcm, sw, SND_PCM_TSTAMP_TYPE_GETTIMEOFDAY);
    error = snd_pcm_sw_params(pcm, sw);
    if (error < 0)
        ThrowDevice(device, error);
}

CAlsaSink::~CAlsaSink() = default;

void CAlsaSink::Write(const int16_t* samples, size_t count)
{
    auto lastProgress = Steady::now();
    while (count > 0) {
        const snd_pcm_sframes_t written = snd_pcm_writei(m_pcm->pcm, samples, count);
        if (written == -EAGAIN || written == 0) {
            if (Steady::now() - lastProgress > kDeviceTimeout)
                throw CTextException("The sound device \"" + m_device + "\" does not respond.");
            snd_pcm_wait(m_pcm->pcm, 100);
            continue;
        }
        if (written < 0) {
            // An underrun restarts the device; the player measures it again.
            const int error = snd_pcm_recover(m_pcm->pcm, static_cast<int>(written), 1);
            if (error < 0)
                ThrowDevice(m_device, error);
            continue;
        }
        samples += written;
        count -= static_cast<size_t>(written);
        lastProgress = Steady::now();
    }
}

bool CAlsaSink::GetDelay(int64_t& frames, WallNs& at)
{
    snd_pcm_status_t* status = nullptr;
    snd_pcm_status_alloca(&status);
    if (snd_pcm_status(m_pcm->pcm, status) < 0 || snd_pcm_status_get_state(status) != SND_PCM_STATE_RUNNING)
        return false;
    frames = snd_pcm_status_get_delay(status);
    snd_htimestamp_t stamp{};
    snd_pcm_status_get_htstamp(status, &stamp);
    const WallNs stamped = static_cast<WallNs>(stamp.tv_sec) * kNsPerSecond + stamp.tv_nsec;
    // Not every plugin stamps its status, nor on the wall clock: a stamp far
    // from now is not one, and now is near enough.
    CSystemClock clock;
    const WallNs now = clock.Now();
    at = std::llabs(now - stamped) < kNsPerSecond / 10 ? stamped : now;
    return true;
}

void CAlsaSink::Drain()
{
    const auto deadline = Steady::now() + std::chrono::milliseconds(500) + kDeviceTimeout;
    if (snd_pcm_drain(m_pcm->pcm) != -EAGAIN)
        return;
    while (snd_pcm_state(m_pcm->pcm) == SND_PCM_STATE_DRAINING && Steady::now() < deadline)
        snd_pcm_wait(m_pcm->pcm, 50);
}
