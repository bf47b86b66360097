#include <mpg123.h>

#include <mutex>

#include "core/TextException.h"
#include "live/LivePlayer.h"
#include "live/SampleSource.h"

CMp3Source::CMp3Source(const std::string& path) : m_path(path)
{
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    int error = MPG123_OK;
    m_handle = mpg123_new(nullptr, &error);
    if (!m_handle)
        throw CTextException("Cannot decode " + path + ": " + mpg123_plain_strerror(error));
    // Gapless decoding reads the encoder's delay and padding from its Info
    // tag and leaves them out.
    mpg123_param(m_handle, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    mpg123_format_none(m_handle);
    mpg123_format(m_handle, kLiveRate, MPG123_MONO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(m_handle, path.c_str()) != MPG123_OK)
        Fail("cannot be opened");
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(m_handle, &rate, &channels, &encoding) != MPG123_OK)
        Fail("is not an MP3 file of one channel at 22,050 Hz");
    if (mpg123_scan(m_handle) != MPG123_OK)
        Fail("cannot be read to its end");
    const off_t length = mpg123_length(m_handle);
    if (length < 0)
        Fail("has no length");
    m_total = static_cast<uint64_t>(length);
}

CMp3Source::~CMp3Source()
{
    mpg123_close(m_handle);
    mpg123_delete(m_handle);
}

void CMp3Source::Fail(const std::string& what) const
{
    throw CTextException(m_path + " " + what + ": " + mpg123_strerror(m_handle));
}

void CMp3Source::Seek(uint64_t sample)
{
    if (mpg123_seek(m_handle, static_cast<off_t>(sample), SEEK_SET) < 0)
        Fail("cannot be read from the sample wanted");
}

size_t CMp3Source::Read(int16_t* samples, size_t count)
{
    size_t filled = 0;
    while (filled < count) {
        size_t bytes = 0;
        const int result = mpg123_read(m_handle, reinterpret_cast<unsigned char*>(samples + filled),
                                       2 * (count - filled), &bytes);
        filled += bytes / 2;
        if (result == MPG123_DONE)
            break;
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            Fail("cannot be decoded");
    }
    return filled;
}
