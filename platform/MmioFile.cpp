/*
 * Writes a chunked file front to back through a plain file descriptor and patches each chunk's
 * size in when the chunk ends. The append position advances only after a complete write, and a
 * failed append is cut back to it. The first error text is kept and blocks further appends, but
 * sizes can still be patched. Nested chunks have to be ascended innermost first, because a size is
 * measured from the chunk's data to the current end.
 */
#include "platform/MmioFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

namespace {
void PutLe32(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}
} // namespace

CMmioFile::~CMmioFile()
{
    Close();
}

bool CMmioFile::Open(const std::string& path)
{
    Close();
    m_path = path;
    m_pos = 0;
    m_error.clear();
    // Lock before truncating, so a file another writer holds is left alone.
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0)
        return Fail("Cannot create the file ");
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0 || ::ftruncate(m_fd, 0) != 0) {
        // Called before close, which could overwrite the errno that the text is built from.
        Fail("Cannot create the file ");
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    return true;
}

bool CMmioFile::CreateChunk(CChunkInfo& chunk, bool riff)
{
    std::uint8_t header[12];
    if (riff)
        chunk.ckid = MakeFourCC('R', 'I', 'F', 'F');
    PutLe32(header, chunk.ckid);
    PutLe32(header + 4, chunk.cksize);
    PutLe32(header + 8, chunk.fccType);
    std::uint64_t start = m_pos;
    if (!Write(header, riff ? 12 : 8))
        return false;
    chunk.dwDataOffset = static_cast<std::uint32_t>(start + 8);
    return true;
}

bool CMmioFile::Write(const void* data, std::uint32_t size)
{
    if (!IsOpen() || Failed())
        return false;
    // The sum is 64-bit and cannot wrap. The limit also keeps later chunk offsets and sizes within
    // their 32-bit fields.
    if (m_pos + size > std::numeric_limits<std::uint32_t>::max()) {
        m_error = "The file " + m_path + " would grow past the 4 GB a WAV file can hold.";
        return false;
    }
    if (!WriteAt(m_pos, data, size))
        return false;
    m_pos += size;
    return true;
}

bool CMmioFile::Ascend(CChunkInfo& chunk)
{
    if (!IsOpen())
        return false;
    // A chunk header at offset 38 has its data at 46; ascending at position 146 stores a size of
    // 100.
    chunk.cksize = static_cast<std::uint32_t>(m_pos - chunk.dwDataOffset);
    std::uint8_t size[4];
    PutLe32(size, chunk.cksize);
    // The size field is rewritten in place, so this works on a full disk too.
    bool ok = WriteAt(chunk.dwDataOffset - 4, size, 4);
    // The pad byte is not counted in this chunk's size, but it moves the position, so an enclosing
    // chunk counts it.
    if (ok && chunk.cksize % 2 != 0) {
        std::uint8_t pad = 0;
        ok = Write(&pad, 1);
    }
    return ok;
}

bool CMmioFile::Close()
{
    if (!IsOpen())
        return false;
    bool ok = ::close(m_fd) == 0;
    m_fd = -1;
    if (!ok && !Failed())
        Fail("Cannot write the file ");
    // False also when an earlier write failed, even if the close itself succeeded.
    return !Failed();
}

bool CMmioFile::Fail(const std::string& what)
{
    if (m_error.empty())
        m_error = what + m_path + ": " + std::strerror(errno);
    return false;
}

// Writes all of it or nothing: a short write is cut off again.
bool CMmioFile::WriteAt(std::uint64_t offset, const void* data, std::uint32_t size)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::uint32_t done = 0;
    while (done < size) {
        ssize_t n = ::pwrite(m_fd, bytes + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A return of 0 sets no errno, so one is supplied for the error text.
            if (n == 0)
                errno = ENOSPC;
            Fail("Cannot write the file ");
            // Only an append can reach past m_pos; a size patch lies below it and must not shorten
            // the file.
            if (offset + done > m_pos)
                (void)::ftruncate(m_fd, static_cast<off_t>(m_pos));
            return false;
        }
        done += static_cast<std::uint32_t>(n);
    }
    return true;
}
