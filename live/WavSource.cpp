/*
 * Streams samples straight from the data part of a WAV file. The constructor takes offset and
 * length from the checked header, and Seek and Read then share one position that stays within the
 * total.
 */
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "core/TextException.h"
#include "live/SampleSource.h"
#include "sound/Wave.h"

CWavSource::CWavSource(const std::string& path) : m_path(path)
{
    CWaveReader reader(path);
    if (!reader.IsValid())
        throw CTextException(path + ": " + reader.GetErrorText());
    m_dataOffset = reader.GetDataOffset();
    // Two bytes a sample; an odd last byte is left out.
    m_total = reader.GetDataSize() / 2;
    m_in.open(path, std::ios::binary);
    if (!m_in)
        throw CTextException("Cannot open " + path + ": " + std::strerror(errno));
    Seek(0);
}

void CWavSource::Seek(uint64_t sample)
{
    m_pos = std::min(sample, m_total);
    // A failed read leaves the stream in a state where seekg does nothing, so that is cleared
    // first.
    m_in.clear();
    m_in.seekg(static_cast<std::streamoff>(m_dataOffset + 2 * m_pos));
}

size_t CWavSource::Read(int16_t* samples, size_t count)
{
    // Cannot wrap below zero, because Seek clamps the position to the total.
    count = static_cast<size_t>(std::min<uint64_t>(count, m_total - m_pos));
    if (count == 0)
        return 0;
    if (!m_in.read(reinterpret_cast<char*>(samples), static_cast<std::streamsize>(2 * count)))
        throw CTextException("Cannot read " + m_path + ": the file is shorter than its header says.");
    if constexpr (std::endian::native == std::endian::big) {
        for (size_t i = 0; i < count; ++i)
            samples[i] = static_cast<int16_t>(__builtin_bswap16(static_cast<uint16_t>(samples[i])));
    }
    m_pos += count;
    return count;
}
