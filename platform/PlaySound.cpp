/*
 * Plays a WAV file synchronously: it parses the header, checks the format, opens the ALSA device
 * and feeds it blocks of whole frames until the data is used up and played out. The device is
 * opened non-blocking, so each wait is a short poll that can be measured against a timeout.
 * Problems are thrown as text exceptions, and the handle's deleter closes the device on the way
 * out. PlayFileInFolder turns those exceptions into a return value and a message.
 */
#include "platform/PlaySound.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "core/FileNames.h"
#include "core/TextException.h"
#include "platform/SoundDevice.h"

namespace {

using Clock = std::chrono::steady_clock;
// How long the device may take no samples (or not finish draining) before
// playback gives up, so a stuck device never holds the caller for ever.
constexpr auto kDeviceTimeout = std::chrono::seconds(5);

struct CPlayFormat {
    std::uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t rate = 0;
    std::uint64_t dataSize = 0; // bytes of samples that follow the header
};

// Assembles a little-endian number from its highest byte down, whatever the byte order of the
// host: the bytes 44 AC (hex) with width 2 give AC, then AC44, which is 44100.
std::uint32_t Le(const std::uint8_t* at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | at[i];
    return value;
}

// Reads the header up to the samples; the stream is left at the first sample.
CPlayFormat ReadHeader(std::ifstream& in, const std::string& path, std::uint64_t fileSize)
{
    const std::string notWave = path + " is not a WAV file.";
    std::uint8_t riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0
        || std::memcmp(riff + 8, "WAVE", 4) != 0)
        throw CTextException(notWave);
    CPlayFormat format;
    bool haveFormat = false;
    std::uint8_t chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        std::uint32_t size = Le(chunk + 4, 4);
        // A chunk of 5 bytes is skipped as 6. The 64-bit type keeps the largest odd 32-bit size
        // from wrapping to 0 when the pad is added.
        std::uint64_t skip = std::uint64_t{size} + size % 2; // chunks are padded to even sizes
        if (std::memcmp(chunk, "data", 4) == 0) {
            // The format has to be known before the samples, so a data chunk that comes first is
            // rejected.
            if (!haveFormat)
                throw CTextException(notWave);
            // The stream stands just behind the chunk header, so this is the number of bytes the
            // chunk can really have.
            std::uint64_t left = fileSize - static_cast<std::uint64_t>(in.tellg());
            if (size > left)
                throw CTextException(path + " is cut short: its header declares more sound than the file holds.");
            format.dataSize = size;
            return format;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            std::uint8_t fmt[16];
            // The 16 bytes read here are the part common to PCM formats; a shorter chunk cannot
            // describe one.
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16))
                throw CTextException(notWave);
            format.tag = static_cast<std::uint16_t>(Le(fmt, 2));
            format.channels = static_cast<std::uint16_t>(Le(fmt + 2, 2));
            format.rate = Le(fmt + 4, 4);
            format.blockAlign = static_cast<std::uint16_t>(Le(fmt + 12, 2));
            format.bits = static_cast<std::uint16_t>(Le(fmt + 14, 2));
            haveFormat = true;
            // Those 16 bytes are already consumed: for an 18-byte format chunk, 2 remain to be
            // skipped.
            skip -= 16;
        }
        in.seekg(static_cast<std::streamoff>(skip), std::ios::cur);
    }
    // Reached when no further chunk header can be read. The text depends on whether a format chunk
    // was seen.
    throw CTextException(haveFormat ? path + " holds no sound data." : notWave);
}

void CheckPlayable(const CPlayFormat& f, const std::string& path)
{
    // The block size must agree with the other fields, for example 2 channels of 16 bits give 4
    // bytes. Passing this check also means blockAlign is at least 1, which the divisions in
    // PlayWaveFile rely on.
    bool ok = f.tag == 1 && (f.bits == 8 || f.bits == 16) && f.channels >= 1 && f.channels <= 8
        && f.blockAlign == f.channels * f.bits / 8 && f.rate >= 1000 && f.rate <= 384000;
    if (!ok)
        throw CTextException(path + " is not a PCM WAV file of 8 or 16 bits that can be played.");
}

struct PcmCloser {
    void operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }
};
using PcmHandle = std::unique_ptr<snd_pcm_t, PcmCloser>;

[[noreturn]] void ThrowDevice(const std::string& device, int error)
{
    throw CTextException("Cannot play on the sound device \"" + device + "\": " + GetAlsaErrorText(error));
}

PcmHandle OpenPlayback(const std::string& device, const CPlayFormat& f)
{
    QuietAlsaErrors();
    snd_pcm_t* raw = nullptr;
    // In non-blocking mode a full buffer yields -EAGAIN instead of holding the call, which lets
    // WriteFrames watch the time.
    int error = snd_pcm_open(&raw, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (error < 0)
        ThrowDevice(device, error);
    // Takes ownership before the parameters are set, so a refusal there still closes the device.
    PcmHandle pcm(raw);
    error = snd_pcm_set_params(raw, f.bits == 16 ? SND_PCM_FORMAT_S16_LE : SND_PCM_FORMAT_U8,
                               SND_PCM_ACCESS_RW_INTERLEAVED, f.channels, f.rate, 1, 500000);
    if (error < 0)
        ThrowDevice(device, error);
    return pcm;
}

// Writes the frames, waiting for room while the device plays.
void WriteFrames(snd_pcm_t* pcm, const std::string& device, const std::uint8_t* data,
                 snd_pcm_uframes_t frames, unsigned frameBytes)
{
    // The timeout runs from the last accepted frames, not from the start, so a long block on a
    // slow but working device does not trip it.
    auto lastProgress = Clock::now();
    while (frames > 0) {
        snd_pcm_sframes_t written = snd_pcm_writei(pcm, data, frames);
        if (written == -EAGAIN || written == 0) {
            if (Clock::now() - lastProgress > kDeviceTimeout)
                throw CTextException("The sound device \"" + device + "\" does not respond.");
            snd_pcm_wait(pcm, 100);
            continue;
        }
        if (written < 0) {
            // Recovers from an underrun or a suspend by preparing the stream again. The data
            // pointer has not moved, so the same frames are offered once more.
            int error = snd_pcm_recover(pcm, static_cast<int>(written), 1);
            if (error < 0)
                ThrowDevice(device, error);
            continue;
        }
        // ALSA counts in frames and the pointer in bytes: 1000 frames of 4 bytes move it by 4000.
        // A partial write leaves the rest for the next round.
        data += written * frameBytes;
        frames -= static_cast<snd_pcm_uframes_t>(written);
        lastProgress = Clock::now();
    }
}

// Lets the device play out what it holds, for at most its buffer plus the
// device timeout.
void Drain(snd_pcm_t* pcm)
{
    auto deadline = Clock::now() + std::chrono::milliseconds(500) + kDeviceTimeout;
    // On a non-blocking handle, -EAGAIN means that samples are still playing. With any other
    // result there is nothing to wait for.
    if (snd_pcm_drain(pcm) != -EAGAIN)
        return;
    while (snd_pcm_state(pcm) == SND_PCM_STATE_DRAINING && Clock::now() < deadline)
        snd_pcm_wait(pcm, 50);
}

} // namespace

void PlayWaveFile(const std::string& path)
{
    if (const std::string why = WhyNotRegularFile(path); !why.empty())
        throw CTextException("Cannot open " + path + ": " + why);
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        throw CTextException("Cannot open " + path + ": " + std::strerror(errno));
    // The file was opened at its end, so the position is its size.
    std::uint64_t fileSize = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);
    CPlayFormat format = ReadHeader(in, path, fileSize);
    CheckPlayable(format, path);
    // Less than one frame cannot be played; an empty data chunk ends here too.
    if (format.dataSize < format.blockAlign)
        throw CTextException(path + " holds no sound, only a header: there is nothing to play.");

    std::string device = GetSoundDeviceName();
    PcmHandle pcm = OpenPlayback(device, format);
    // A whole number of frames, so no frame is split between two reads: with 4-byte frames the
    // block is 16384 bytes.
    std::vector<std::uint8_t> chunk(4096u * format.blockAlign);
    // Drops an incomplete last frame: 1003 bytes with 4-byte frames leave 1000 to play.
    std::uint64_t left = format.dataSize - format.dataSize % format.blockAlign;
    while (left > 0) {
        std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
        if (!in.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(size)))
            throw CTextException("Cannot read " + path + ".");
        WriteFrames(pcm.get(), device, chunk.data(), size / format.blockAlign, format.blockAlign);
        left -= size;
    }
    // Without this, closing the handle would cut off the samples that are still buffered.
    Drain(pcm.get());
}

bool PlayFileInFolder(const std::string& folder, const std::string& name, std::string& error)
{
    const std::string path = FindFileNoCase(folder, name);
    // A missing file counts as success and leaves `error` untouched.
    if (path.empty())
        return true;
    try {
        PlayWaveFile(path);
    } catch (const CTextException& e) {
        error = e.what();
        return false;
    }
    return true;
}
