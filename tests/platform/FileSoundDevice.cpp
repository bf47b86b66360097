/*
 * Sets up ALSA devices backed by files in a scratch directory, so that sound code can record from
 * one file and play into another. The constructor writes the configuration before pointing ALSA
 * and the program at it.
 */
#include "tests/platform/FileSoundDevice.h"

#include <alsa/asoundlib.h>

#include <cstdlib>

#include "platform/SoundDevice.h"

CFileSoundDevice::CFileSoundDevice()
{
    const std::string conf = m_dir / "asound.conf";
    std::string text = "pcm." + std::string(kInput) + " {\n type file\n slave.pcm \"null\"\n"
        " file \"/dev/null\"\n infile \"" + (m_dir / "in.raw") + "\"\n format \"raw\"\n}\n"
        "pcm." + kOutput + " {\n type file\n slave.pcm \"null\"\n file \"" + (m_dir / "out.raw")
        + "\"\n format \"raw\"\n}\n";
    WriteBytes(conf, std::vector<std::uint8_t>(text.begin(), text.end()));
    // Creates an empty in.raw, so the input file exists even if a test never sets one.
    SetInput({});
    ::setenv("ALSA_CONFIG_PATH", ("/usr/share/alsa/alsa.conf:" + conf).c_str(), 1);
    snd_config_update_free_global(); // read the new configuration at the next open
    Use(kInput);
}

CFileSoundDevice::~CFileSoundDevice()
{
    SetSoundDeviceName("default");
}

void CFileSoundDevice::Use(const std::string& deviceName)
{
    SetSoundDeviceName(deviceName);
}

void CFileSoundDevice::SetInput(const std::vector<std::int16_t>& samples)
{
    WriteBytes(m_dir / "in.raw", SampleBytes(samples));
}

std::vector<std::uint8_t> CFileSoundDevice::Output() const
{
    return ReadBytes(m_dir / "out.raw");
}

std::vector<std::uint8_t> SampleBytes(const std::vector<std::int16_t>& samples)
{
    std::vector<std::uint8_t> bytes;
    for (std::int16_t s : samples) {
        bytes.push_back(static_cast<std::uint8_t>(s & 0xff));
        // Negative samples keep their two's complement bytes: -2 becomes FE FF.
        bytes.push_back(static_cast<std::uint8_t>((s >> 8) & 0xff));
    }
    return bytes;
}

// Runs from -25000 up to 24999 and starts over after 50000 samples, which keeps the values within
// 16 bits.
std::vector<std::int16_t> Ramp(std::size_t count)
{
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(static_cast<int>(i % 50000) - 25000);
    return samples;
}
