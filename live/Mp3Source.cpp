/*
 * Decodes an MP3 file to 16-bit mono samples through one mpg123 handle. The constructor fixes the
 * format, opens the file and scans it for its exact length before anything is read; Seek and Read
 * then move the handle and m_pos together. Read holds m_pos against that length, so an early end
 * becomes an exception instead of passing for the end of the sound.
 */
#include <mpg123.h>

#include <cstdio>
#include <mutex>
#include <sys/stat.h>

#include "core/TextException.h"
#include "live/LivePlayer.h"
#include "live/SampleSource.h"

namespace {

std::string CutShortText(const std::string& path)
{
    return "Cannot read " + path + ": the file is shorter than when it was opened.";
}

} // namespace

CMp3Source::CMp3Source(const std::string& path) : m_path(path)
{
    // The library is set up once per process, even when several threads open their first source
    // together.
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    int error = MPG123_OK;
    m_handle.reset(mpg123_new(nullptr, &error));
    if (!m_handle)
        throw CTextException("Cannot decode " + path + ": " + mpg123_plain_strerror(error));
    mpg123_handle* handle = m_handle.get();
    // Gapless decoding reads the encoder's delay and padding from its Info
    // tag and leaves them out.
    mpg123_param(handle, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    // All formats are ruled out first and a single one allowed, so a file that would decode to
    // another rate or channel count fails at mpg123_getformat below.
    mpg123_format_none(handle);
    mpg123_format(handle, kLiveRate, MPG123_MONO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(handle, path.c_str()) != MPG123_OK)
        Fail("cannot be opened");
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        m_bytes = static_cast<uint64_t>(info.st_size);
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK)
        Fail("is not an MP3 file of one channel at 22,050 Hz");
    // The encoder's Info tag (its delay is known then) says how long the
    // sound is; the scan finds how much of it can be decoded.
    long delay = -1;
    double unused = 0;
    mpg123_getstate(handle, MPG123_ENC_DELAY, &delay, &unused);
    // This must be read before the scan, after which mpg123_length gives the counted length
    // instead. Without a tag it is -1, and the comparison below can then never fail.
    const off_t announced = delay >= 0 ? mpg123_length(handle) : -1;
    if (mpg123_scan(handle) != MPG123_OK)
        Fail("cannot be read to its end");
    const off_t length = mpg123_length(handle);
    if (length < 0)
        Fail("has no length");
    // For example, 220,500 samples announced and 176,400 found is told as 8.000 s of 10.000 s.
    if (length < announced) {
        char text[160];
        std::snprintf(text, sizeof text, " is damaged or cut short: its sound ends after %.3f s of the %.3f s its "
                      "header announces. Create it again.", static_cast<double>(length) / kLiveRate,
                      static_cast<double>(announced) / kLiveRate);
        throw CTextException(path + text);
    }
    m_total = static_cast<uint64_t>(length);
}

void CMpg123Deleter::operator()(mpg123_handle* handle) const
{
    mpg123_close(handle);
    mpg123_delete(handle);
}

void CMp3Source::FailIfCutShort() const
{
    struct stat info {};
    // Returns quietly when the file has not shrunk or cannot be examined; the caller then reports
    // the decoder's own error.
    if (::stat(m_path.c_str(), &info) == 0 && static_cast<uint64_t>(info.st_size) < m_bytes)
        throw CTextException(CutShortText(m_path));
}

void CMp3Source::Fail(const std::string& what) const
{
    // The handle holds only its latest error, so call this before using the handle again.
    throw CTextException(m_path + " " + what + ": " + mpg123_strerror(m_handle.get()));
}

void CMp3Source::Seek(uint64_t sample)
{
    if (mpg123_seek(m_handle.get(), static_cast<off_t>(sample), SEEK_SET) < 0)
        Fail("cannot be read from the sample wanted");
    // Set only after the seek succeeded, because Read judges an early end by it.
    m_pos = sample;
}

size_t CMp3Source::Read(int16_t* samples, size_t count)
{
    size_t filled = 0;
    // One mpg123_read may give less than asked, so it is repeated until the buffer is full or the
    // stream ends.
    while (filled < count) {
        size_t bytes = 0;
        const int result = mpg123_read(m_handle.get(), reinterpret_cast<unsigned char*>(samples + filled),
                                       2 * (count - filled), &bytes);
        // Counted before the result is looked at, since samples can arrive together with the end
        // or a format notice. Two bytes make one sample.
        filled += bytes / 2;
        if (result == MPG123_DONE)
            break;
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            FailIfCutShort();
            Fail("cannot be decoded");
        }
    }
    m_pos += filled;
    // The length was measured when the file was opened: ending sooner means
    // it was cut short since, not that the sound is over.
    if (filled < count && m_pos < m_total)
        throw CTextException(CutShortText(m_path));
    return filled;
}
