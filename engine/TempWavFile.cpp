#include "engine/TempWavFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "core/TextException.h"

namespace fs = std::filesystem;

namespace {

bool IsWritableFolder(const char* path)
{
    std::error_code ec;
    return path && *path && fs::is_directory(path, ec) && access(path, W_OK | X_OK) == 0;
}

// The user's choice of temporary folder first, then the per-user and the
// shared memory-backed folders, then the system's temporary folder.
std::string TempBase()
{
    for (const char* candidate : {static_cast<const char*>(std::getenv("TMPDIR")),
                                  static_cast<const char*>(std::getenv("XDG_RUNTIME_DIR")), "/dev/shm"}) {
        if (IsWritableFolder(candidate))
            return candidate;
    }
    return "/tmp";
}

// Folders of processes that were killed before they could remove theirs: the
// name holds the process id, and a folder whose process is gone is stale.
void RemoveStaleFolders(const std::string& base)
{
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        int pid = 0;
        if (std::sscanf(name.c_str(), "kestrune-%d-", &pid) != 1 || pid <= 0 || pid == getpid())
            continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
            continue;
        if (::kill(pid, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove_all(it->path(), ignored);
        }
    }
}

} // namespace

CTempSoundFolder::CTempSoundFolder()
{
    RemoveStaleFolders(TempBase());
    std::string pattern = TempBase() + "/kestrune-" + std::to_string(getpid()) + "-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw CTextException("Unable to make a temporary folder in " + TempBase() + ": " + std::strerror(errno));
    m_folder = pattern;
}

CTempSoundFolder::~CTempSoundFolder()
{
    std::error_code ec;
    fs::remove_all(m_folder, ec);
}

std::string CTempSoundFolder::MakeName() { return m_folder + "/sound" + std::to_string(++m_count) + ".wav"; }

CTempWavFile::~CTempWavFile() { unlink(m_path.c_str()); }
