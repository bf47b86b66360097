/*
 * Replaces and copies files through a temporary file in the target's own folder.
 * ReplaceFileAtomically creates it, lets a callback fill it through the descriptor, then renames
 * it over the target or deletes it on failure. The copy functions supply a callback that streams
 * the source with CopyAll, which in turn writes through WriteAllAt. After a successful rename the
 * folder is also swept for old temporary files of the same target.
 */
#include "core/AtomicFile.h"

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr size_t kChunk = 256 * 1024;
constexpr size_t kSuffixLength = 8;
constexpr size_t kMaxNameLength = NAME_MAX;

// Eight hex digits from one 32-bit random number, lowest digit first: 0x1a2b gives "b2a10000".
std::string RandomSuffix()
{
    static std::random_device device;
    static const char hex[] = "0123456789abcdef";
    std::string suffix;
    for (uint32_t v = device(), i = 0; i < kSuffixLength; ++i, v >>= 4)
        suffix += hex[v & 15];
    return suffix;
}

// The start of a temporary name for `target` (".name."), shortened so that
// with its suffix it still fits where the final name fits.
std::string TemporaryPrefix(const std::string& target)
{
    // With a NAME_MAX of 255 the target keeps up to 245 characters; two dots and the suffix of 8
    // make 255 again.
    return "." + target.substr(0, kMaxNameLength - kSuffixLength - 2) + ".";
}

// Creates a new file beside target that nobody else can have open.
int CreateBeside(const fs::path& target, mode_t mode, std::string& tempPath, std::string& error)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path temp = target;
        temp.replace_filename(TemporaryPrefix(target.filename().string()) + RandomSuffix());
        // O_EXCL makes the call fail if the name exists, even as a link. Only that case is tried
        // again with a new suffix; any other error ends the loop.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            tempPath = temp.string();
            return fd;
        }
        if (errno != EEXIST)
            break;
    }
    error = std::strerror(errno);
    return -1;
}

// Files beside target left by saves that were killed: ours by name (also the
// older "name.XXXXXX"), and not written for ten minutes (a save takes
// milliseconds).
bool IsTemporaryName(const std::string& name, const std::string& target)
{
    const std::string hidden = TemporaryPrefix(target), plain = target + ".";
    // For the target "a.xml" the second form accepts "a.xml.abc123", but not "a.xml.tar.gz", whose
    // last six characters hold a dot.
    return (name.size() == hidden.size() + kSuffixLength && name.rfind(hidden, 0) == 0) ||
           (name.size() == plain.size() + 6 && name.rfind(plain, 0) == 0 && name.find('.', plain.size()) == std::string::npos);
}

void RemoveStaleTemporaries(const fs::path& target)
{
    const auto limit = fs::file_time_type::clock::now() - std::chrono::minutes(10);
    std::error_code ec;
    // A bare file name has no parent path, and the iterator needs a folder to open.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        if (IsTemporaryName(name, target.filename().string()) && it->is_regular_file(ignored) &&
            it->last_write_time(ignored) < limit)
            fs::remove(it->path(), ignored);
    }
}

// Gives the file behind a link, so that the temporary file is made in that file's folder. If the
// link can't be resolved, the path itself is used.
fs::path ResolveLink(const std::string& path)
{
    std::error_code ec;
    fs::path target = fs::is_symlink(path, ec) ? fs::weakly_canonical(path, ec) : fs::path(path);
    return ec || target.empty() ? fs::path(path) : target;
}

} // namespace

bool WriteAllAt(int fd, uint64_t offset, const void* data, uint64_t size, std::string& error)
{
    auto p = static_cast<const uint8_t*>(data);
    while (size > 0) {
        // A call may write less than asked, so the loop moves on by what was really written. 600
        // KB goes out as 256, 256 and 88 KB if no call falls short.
        const ssize_t n =
            ::pwrite(fd, p, static_cast<size_t>(std::min<uint64_t>(size, kChunk)), static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so it is reported as a full disk; otherwise the
            // loop would never end.
            if (n == 0)
                errno = ENOSPC;
            error = std::strerror(errno);
            return false;
        }
        p += n, offset += static_cast<uint64_t>(n), size -= static_cast<uint64_t>(n);
    }
    return true;
}

CFileReplaceResult ReplaceFileAtomically(const std::string& path, const FileWriter& write, bool sync, LinkAtPath link)
{
    CFileReplaceResult result;
    const auto fail = [&result](int number) {
        result.errorNumber = number;
        result.error = std::strerror(number);
        return false;
    };
    const fs::path target = link == LinkAtPath::ReplaceItsFile ? ResolveLink(path) : fs::path(path);
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    std::string temp;
    // An existing file hands its permission bits to the new one; a new file gets 0666 less the
    // umask.
    const int fd = CreateBeside(target, existed ? (old.st_mode & 07777) : 0666, temp, result.error);
    if (fd < 0) {
        result.errorNumber = errno;
        return result;
    }
    result.failedAt = FileReplaceStep::Write;
    // The umask may have taken bits away when the file was opened, so the old permissions are set
    // again in full.
    if (existed)
        ::fchmod(fd, old.st_mode & 07777);
    // Cleared so that a writer failing for a reason of its own doesn't report a stale system error
    // number.
    errno = 0;
    bool ok = write(fd, result.error);
    if (!ok)
        result.errorNumber = errno;
    // Flushed before the rename; otherwise a power loss could leave the final name on contents
    // that never reached the disk.
    if (ok && sync && ::fsync(fd) != 0)
        ok = fail(errno);
    // Closed on every path. On Linux the descriptor is released even after EINTR, so that isn't a
    // failure, and testing ok keeps an earlier error from being overwritten.
    if (::close(fd) != 0 && errno != EINTR && ok)
        ok = fail(errno);
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0)
        ok = fail(errno);
    // A failed attempt removes its own temporary file; the sweep for old ones waits for a success.
    if (!ok)
        ::unlink(temp.c_str());
    else
        RemoveStaleTemporaries(target);
    result.ok = ok;
    return result;
}

// Reads from the current position of in, but writes at offsets counted from 0, so the position of
// out plays no part.
bool CopyAll(int in, int out, std::string& error)
{
    std::vector<uint8_t> buffer(kChunk);
    for (uint64_t offset = 0;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = std::strerror(errno);
            return false;
        }
        if (n == 0)
            return true;
        if (!WriteAllAt(out, offset, buffer.data(), static_cast<uint64_t>(n), error))
            return false;
        offset += static_cast<uint64_t>(n);
    }
}

CFileReplaceResult CopyFileAtomically(const std::string& source, const std::string& target, bool sync, LinkAtPath link)
{
    // The source is opened first, so a missing one ends the copy before anything is created beside
    // the target.
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        CFileReplaceResult result;
        result.errorNumber = errno;
        result.error = std::strerror(errno);
        return result;
    }
    const auto copy = [in](int out, std::string& text) { return CopyAll(in, out, text); };
    const CFileReplaceResult result = ReplaceFileAtomically(target, copy, sync, link);
    ::close(in);
    return result;
}

bool CopyFileReplacing(const std::string& source, const std::string& target, std::string& error)
{
    const CFileReplaceResult result = CopyFileAtomically(source, target, true, LinkAtPath::ReplaceItsFile);
    // Set on success too, so a text left in error by an earlier call doesn't survive.
    error = result.error;
    return result.ok;
}
