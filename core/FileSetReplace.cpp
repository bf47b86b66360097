/*
 * Swaps a group of files in two phases. Staging writes each new file under a number in a hidden
 * folder beside its target; the commit then links each old file into that folder and renames the
 * new one over it. The links are what a failed commit is undone from, so the staging folders must
 * last until the commit has ended, and the destructor removes them.
 */
#include "core/FileSetReplace.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Followed by the process id and "-", which RemoveStaleFolders reads back; the two must change
// together.
constexpr const char* kPrefix = ".kestrune-staging-";

// Staging folders of processes that were killed before they could remove
// theirs: the name holds the process id.
void RemoveStaleFolders(const std::string& parent)
{
    std::error_code ec;
    for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        int pid = 0;
        // kill() takes zero and negative ids as process groups, so these are skipped. The own id
        // is skipped because another object of this process may be using its folder.
        if (name.rfind(kPrefix, 0) != 0 || std::sscanf(name.c_str() + std::strlen(kPrefix), "%d-", &pid) != 1 ||
            pid <= 0 || pid == getpid())
            continue;
        struct stat st {};
        // Signal 0 just asks whether the process exists. Only ESRCH says it is gone; EPERM means
        // it runs under another user. lstat keeps a link with such a name from being followed.
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::kill(pid, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove_all(it->path(), ignored);
        }
    }
}

} // namespace

CFileSetReplace::CFileSetReplace(bool sync) : m_sync(sync) {}

CFileSetReplace::~CFileSetReplace()
{
    // Drops what was staged but not committed, and the second names of the replaced files.
    for (const auto& [parent, folder] : m_folders) {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
}

bool CFileSetReplace::FolderFor(const std::string& target, std::string& folder, std::string& error)
{
    const fs::path parentPath = fs::path(target).parent_path();
    const std::string parent = parentPath.empty() ? "." : parentPath.string();
    if (auto known = m_folders.find(parent); known != m_folders.end()) {
        folder = known->second;
        return true;
    }
    RemoveStaleFolders(parent);
    std::string pattern = parent + "/" + kPrefix + std::to_string(getpid()) + "-XXXXXX";
    // mkdtemp writes the final name into the pattern and makes the folder open to its owner alone.
    if (!::mkdtemp(pattern.data())) {
        error = std::strerror(errno);
        return false;
    }
    folder = m_folders[parent] = pattern;
    return true;
}

bool CFileSetReplace::Stage(const std::string& target, const FileWriter& write, std::string& error)
{
    std::string folder;
    if (!FolderFor(target, folder, error))
        return false;
    const std::string staged = folder + "/" + std::to_string(m_files.size());
    struct stat old {};
    // A replaced file's permission bits are asked for again, 0666 for a new one; open takes the
    // umask off both.
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0666;
    const int fd = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = write(fd, error);
    if (ok && m_sync && ::fsync(fd) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    // A delayed write error may show up first at close. `ok` is tested last so that close runs in
    // any case and an earlier error text is kept.
    if (::close(fd) != 0 && errno != EINTR && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(staged.c_str());
        return false;
    }
    // Recorded after the write succeeded, so Commit meets no half-written file.
    m_files.push_back({staged, target, folder});
    return true;
}

bool CFileSetReplace::StageCopy(const std::string& source, const std::string& target, std::string& error)
{
    // Opened without waiting: a FIFO would block; only a regular file is copied.
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st {};
    // Asks the open descriptor, not the path, so the file checked is the file copied.
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "it is not a regular file";
        ::close(in);
        return false;
    }
    const bool ok = Stage(target, [in](int out, std::string& text) { return CopyAll(in, out, text); }, error);
    ::close(in);
    return ok;
}

bool CFileSetReplace::Commit(std::string& error)
{
    m_backups.clear();
    for (size_t i = 0; i < m_files.size(); ++i) {
        const CStaged& file = m_files[i];
        // The old file stays in place until the rename replaces it; a second
        // name for it (no copy, no space) lets it come back.
        struct stat st {};
        std::string backup;
        // lstat also sees a dangling link, which must come back on undo like a file.
        if (::lstat(file.target.c_str(), &st) == 0) {
            backup = file.folder + "/old" + std::to_string(i);
            if (::link(file.target.c_str(), backup.c_str()) != 0) {
                error = std::strerror(errno);
                Undo(i);
                return false;
            }
        }
        if (::rename(file.staged.c_str(), file.target.c_str()) != 0) {
            error = std::strerror(errno);
            if (!backup.empty())
                ::unlink(backup.c_str());
            // File i itself was not swapped: a failure at i = 2 undoes files 1 and 0.
            Undo(i);
            return false;
        }
        m_backups.push_back(backup);
    }
    m_replaced.clear();
    for (size_t i = 0; i < m_files.size(); ++i) {
        if (!m_backups[i].empty())
            m_replaced.push_back(m_files[i].target);
    }
    m_files.clear();
    return true;
}

// Goes backwards so that a target staged twice ends with its first content: the second backup is
// the first new file, the first backup is the original.
void CFileSetReplace::Undo(size_t count)
{
    while (count-- > 0) {
        const std::string& target = m_files[count].target;
        // There was no file before, so the new one is removed.
        if (m_backups[count].empty())
            ::unlink(target.c_str());
        else
            ::rename(m_backups[count].c_str(), target.c_str());
    }
    m_backups.clear();
}
