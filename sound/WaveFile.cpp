/*
 * Gives the WAV code checked access to files through POSIX descriptors. A CWaveFile is opened
 * once, then keeps its own record of the file's size and of how far reads have come; reads run on
 * from the current position, while writes name their offset. Two free functions handle whole
 * files: one replaces a file with header and samples, the other copies into a target that must not
 * exist yet. Failures come back as false with a text in the error argument.
 */
#include "sound/WaveFile.h"

#include "core/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kFileTooShort = "Unable to handle this format - file is too short.";
const char* const kNotRegular = "Unable to handle this format - not a regular file.";
// Bounds the memory used: the largest single read, and the size of the zero and copy buffers.
constexpr size_t kChunk = 256 * 1024;

bool CloseChecked(int fd, std::string& error)
{
    // An interrupted close counts as done. The descriptor may already be free, and closing it
    // again could hit one that another thread has just been given.
    if (::close(fd) != 0 && errno != EINTR) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace

CWaveFile::~CWaveFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Call it once per object, since m_fd is simply overwritten. When a check after the open fails,
// the descriptor stays in m_fd and the destructor closes it.
bool CWaveFile::Open(const std::string& path, int flags, std::string& error)
{
    // Without O_NONBLOCK, opening a FIFO could wait for its other end before the type check below
    // can refuse it. The flag is taken off again once the file is known to be regular.
    m_fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK);
    if (m_fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) {
        error = std::strerror(errno);
        return false;
    }
    // Opening a directory for reading succeeds, so it has to be caught here; it gets the system's
    // own text.
    if (S_ISDIR(st.st_mode) || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : kNotRegular;
        return false;
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    m_nSize = static_cast<uint64_t>(st.st_size);
    m_nPosition = 0;
    return true;
}

bool CWaveFile::Read(void* buffer, size_t size, std::string& error)
{
    auto* p = static_cast<uint8_t*>(buffer);
    while (size > 0) {
        // A read may deliver less than asked, so the loop goes on until size is used up. Zero
        // means the file ended first: asked for 46 bytes with 20 left, it reads 20, then gets 0
        // and fails as too short.
        const ssize_t n = ::read(m_fd, p, std::min(size, kChunk));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : kFileTooShort;
            return false;
        }
        p += n, size -= static_cast<size_t>(n), m_nPosition += static_cast<uint64_t>(n);
    }
    return true;
}

bool CWaveFile::WriteAt(uint64_t offset, const void* data, uint64_t size, std::string& error)
{
    if (!WriteAllAt(m_fd, offset, static_cast<const uint8_t*>(data), size, error))
        return false;
    // Rewriting bytes inside the file leaves the size alone: in a file of 1,000 bytes, 46 bytes at
    // offset 0 keep 1,000, while 100 bytes at offset 1,000 make it 1,100.
    m_nSize = std::max(m_nSize, offset + size);
    return true;
}

bool CWaveFile::WriteZerosAt(uint64_t offset, uint64_t size, std::string& error)
{
    // Past the end of the file, extending it gives zeros without writing any
    // (the file system keeps a hole); the sounds written after it still
    // meet a full disk.
    if (size > 0 && offset >= m_nSize) {
        if (::ftruncate(m_fd, static_cast<off_t>(offset + size)) != 0) {
            error = std::strerror(errno);
            return false;
        }
        m_nSize = offset + size;
        return true;
    }
    // A range that starts inside the file holds old bytes, so zeros must really be written over
    // them. The buffer is made at the first use and shared by later calls.
    static const std::vector<uint8_t> zeros(kChunk, 0);
    while (size > 0) {
        const uint64_t n = std::min<uint64_t>(size, kChunk);
        if (!WriteAllAt(m_fd, offset, zeros.data(), n, error))
            return false;
        offset += n, size -= n;
    }
    return true;
}

bool CWaveFile::Truncate(uint64_t size, std::string& error)
{
    if (::ftruncate(m_fd, static_cast<off_t>(size)) != 0) {
        error = std::strerror(errno);
        return false;
    }
    m_nSize = size;
    return true;
}

bool CWaveFile::Close(std::string& error)
{
    const int fd = m_fd;
    // Cleared before the close, so the destructor does not close the same number a second time,
    // even when the close reports a failure.
    m_fd = -1;
    return CloseChecked(fd, error);
}

bool ReplaceFileContents(const std::string& path, const uint8_t* header, size_t headerSize, const uint8_t* data,
                         size_t dataSize, std::string& error)
{
    // No sync: every spoken time of a Create is saved once, and a sync per
    // save would dominate; a failed write is still seen here or at close.
    const CFileReplaceResult result = ReplaceFileAtomically(
        path,
        [&](int fd, std::string& text) {
            // The samples follow the header directly: after a 46-byte header they start at offset
            // 46.
            return WriteAllAt(fd, 0, header, headerSize, text) && WriteAllAt(fd, headerSize, data, dataSize, text);
        },
        false);
    error = result.error;
    return result.ok;
}

bool CopyFileNoOverwrite(const std::string& source, const std::string& target, std::string& error)
{
    CWaveFile in;
    if (!in.Open(source, O_RDONLY, error))
        return false;
    // O_EXCL makes the existence test and the creation one step, so a target that appears in the
    // meantime fails the open instead of being overwritten.
    const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::vector<uint8_t> buffer(kChunk);
    bool ok = true;
    // Copies the size measured at opening, 600 KB as 256, 256 and 88 KB. A source that has shrunk
    // since then fails the read as too short.
    for (uint64_t offset = 0; ok && offset < in.GetSize();) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(kChunk, in.GetSize() - offset));
        ok = in.Read(buffer.data(), n, error) && WriteAllAt(out, offset, buffer.data(), n, error);
        offset += n;
    }
    // The close stands first so that it also runs after a failed copy.
    ok = CloseChecked(out, error) && ok;
    if (!ok)
        ::unlink(target.c_str());
    return ok;
}
