/*
 * Opens a sample file with the reader its first bytes call for, and offers a wrapper that moves
 * another source later or earlier in time. The wrapper keeps its own position and puts zeros
 * before the inner source or skips its beginning.
 */
#include "live/SampleSource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/FileNames.h"
#include "core/TextException.h"

std::unique_ptr<ISampleSource> OpenSampleSource(const std::string& path)
{
    if (const std::string why = WhyNotRegularFile(path); !why.empty())
        throw CTextException("Cannot open " + path + ": " + why);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CTextException("Cannot open " + path + ": " + std::strerror(errno));
    // Zeroed so that a file shorter than four bytes matches neither MP3 test and goes to the WAV
    // reader.
    unsigned char head[4] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const bool id3 = std::memcmp(head, "ID3", 3) == 0;
    // An MPEG frame begins with eleven set bits: the whole first byte and the top three of the
    // second, as in FF FB.
    const bool frameSync = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
    if (id3 || frameSync)
        return std::make_unique<CMp3Source>(path);
    return std::make_unique<CWavSource>(path);
}

CShiftedSource::CShiftedSource(std::unique_ptr<ISampleSource> inner, int64_t shift)
    : m_inner(std::move(inner)), m_shift(shift),
      m_total(static_cast<uint64_t>(std::max<int64_t>(0, static_cast<int64_t>(m_inner->GetTotalSamples()) + shift)))
{
    // With a shift of -100 this already moves the inner source to its sample 100.
    Seek(0);
}

void CShiftedSource::Seek(uint64_t sample)
{
    m_pos = std::min(sample, m_total);
    // Inside the leading silence this is negative, and the inner source waits at its first sample.
    const int64_t inner = static_cast<int64_t>(m_pos) - m_shift;
    m_inner->Seek(static_cast<uint64_t>(std::max<int64_t>(inner, 0)));
}

size_t CShiftedSource::Read(int16_t* samples, size_t count)
{
    count = static_cast<size_t>(std::min<uint64_t>(count, m_total - m_pos));
    size_t done = 0;
    // The silence before the inner source's first sample.
    if (static_cast<int64_t>(m_pos) < m_shift) {
        // With a shift of 100, position 60 and 500 wanted, 40 zeros come first and the inner
        // source fills the rest.
        done = static_cast<size_t>(std::min<uint64_t>(count, static_cast<uint64_t>(m_shift) - m_pos));
        std::fill(samples, samples + done, int16_t{0});
    }
    while (done < count) {
        const size_t got = m_inner->Read(samples + done, count - done);
        if (got == 0)
            break;
        done += got;
    }
    m_pos += done;
    return done;
}
