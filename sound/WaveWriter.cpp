/*
 * Turns 16-bit samples into a complete WAV file. WaveSamplesWriter returns a callback that builds
 * the header and the little-endian data in memory and writes both through a descriptor;
 * WriteWaveSamples hands that callback to the atomic file replacement. The samples are read only
 * when the callback runs.
 */
#include "sound/WaveWriter.h"

#include <cstring>

#include "core/AtomicFile.h"
#include "core/SoundFormat.h"
#include "sound/WaveFile.h"

namespace {

// 12 bytes of RIFF header, 26 of format chunk and 8 of data chunk header; the Put calls in the
// writer must add up to this.
constexpr size_t kHeaderSize = 46;
// Bytes between the RIFF size field's end and the samples.
constexpr uint32_t kHeaderTail = 38;
// The RIFF size field holds the data size plus 38 and must fit 32 bits, which leaves 4,294,967,257
// data bytes, or 2,147,483,628 whole samples.
constexpr uint32_t kMaxDataBytes = 0xFFFFFFFFu - kHeaderTail;

// Moves p past what it wrote. Going byte by byte gives little-endian order on any machine: 0x1234
// becomes 34 12.
void Put16(uint8_t*& p, uint16_t v)
{
    *p++ = v & 0xff;
    *p++ = v >> 8;
}

void Put32(uint8_t*& p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        *p++ = (v >> (8 * i)) & 0xff;
}

void PutId(uint8_t*& p, const char* id)
{
    std::memcpy(p, id, 4);
    p += 4;
}

} // namespace

FileWriter WaveSamplesWriter(const std::vector<int16_t>& samples)
{
    return [&samples](int fd, std::string& error) {
        // Checked before the cast below, which would otherwise cut the size to 32 bits.
        if (samples.size() > kMaxDataBytes / 2) {
            error = "a WAV file cannot hold more than 4 GB.";
            return false;
        }
        const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
        uint8_t header[kHeaderSize];
        uint8_t* p = header;
        // For 1,000 samples the data size is 2,000 and the RIFF size 2,038, in a file of 2,046
        // bytes.
        PutId(p, "RIFF"), Put32(p, dataSize + kHeaderTail), PutId(p, "WAVE");
        PutId(p, "fmt "), Put32(p, 18);
        Put16(p, kFormatPcm), Put16(p, kChannels), Put32(p, kSampleRate), Put32(p, kBytesPerSecond),
            Put16(p, kBytesPerSample), Put16(p, kBitsPerSample), Put16(p, 0);
        PutId(p, "data"), Put32(p, dataSize);

        std::vector<uint8_t> data(dataSize);
        uint8_t* d = data.data();
        for (int16_t sample : samples)
            Put16(d, static_cast<uint16_t>(sample));
        return WriteAllAt(fd, 0, header, sizeof header, error) && WriteAllAt(fd, sizeof header, data.data(), data.size(), error);
    };
}

bool WriteWaveSamples(const std::string& path, const std::vector<int16_t>& samples, std::string& error)
{
    // No sync: a recording is made again as easily; a failed write is still
    // seen here or at close.
    const CFileReplaceResult result =
        ReplaceFileAtomically(path, WaveSamplesWriter(samples), false, LinkAtPath::ReplaceLink);
    if (!result.ok)
        error = "Unable to save " + path + ": " + result.error;
    return result.ok;
}
