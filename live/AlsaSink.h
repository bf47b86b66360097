#pragma once
#include <memory>
#include <string>

#include "live/LiveSink.h"

// An ALSA playback device for the player: 16-bit mono at 22,050 Hz (ALSA
// converts when the device wants otherwise), started by the first write.
class CAlsaSink : public ILiveSink {
public:
    // Throws CTextException when the device cannot be opened or set up.
    explicit CAlsaSink(const std::string& device);
    ~CAlsaSink() override;
    CAlsaSink(const CAlsaSink&) = delete;
    CAlsaSink& operator=(const CAlsaSink&) = delete;

    void Write(const int16_t* samples, size_t count) override;
    bool GetDelay(int64_t& frames, WallNs& at) override;
    void Drain() override;

private:
    struct CPcm;
    std::unique_ptr<CPcm> m_pcm;
    std::string m_device;
};
