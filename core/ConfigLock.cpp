#include "core/ConfigLock.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kEditWaitMs = 30'000; // changes take milliseconds; this is a stuck one
constexpr int kOpenWaitMs = 5'000;

std::string LockFile(const std::string& configFile, const char* name)
{
    return (std::filesystem::path(configFile).parent_path() / name).string();
}

} // namespace

CConfigLock::~CConfigLock() { Release(); }

void CConfigLock::Release()
{
    for (int* fd : {&m_EditFd, &m_OpenFd}) {
        if (*fd >= 0)
            ::close(*fd); // closing the only descriptor drops its lock
        *fd = -1;
    }
}

// Takes a flock on lockFile (made when missing), trying again until the wait
// is over. fd stays -1 when it was not taken.
bool CConfigLock::Take(const std::string& lockFile, int operation, int waitMilliseconds, int& fd)
{
    fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        m_ErrorText = "Unable to lock the configuration with " + lockFile + ": " + std::strerror(errno) + ".";
        return false;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (std::chrono::steady_clock::now() >= end) {
            errno = EWOULDBLOCK;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const int error = errno;
    ::close(fd);
    fd = -1;
    if (error != EWOULDBLOCK)
        m_ErrorText = "Unable to lock the configuration with " + lockFile + ": " + std::strerror(error) + ".";
    return false;
}

bool CConfigLock::ChangeUnderWay(const std::string& configFile)
{
    int fd = -1;
    if (Take(LockFile(configFile, ".kestrune-edit.lock"), LOCK_EX, 0, fd)) {
        ::close(fd);
        return false;
    }
    return m_ErrorText.empty();
}

bool CConfigLock::LockForEdit(const std::string& configFile)
{
    Release();
    m_ErrorText.clear();
    if (!Take(LockFile(configFile, ".kestrune-edit.lock"), LOCK_EX, kEditWaitMs, m_EditFd)) {
        if (m_ErrorText.empty())
            m_ErrorText = "Another change to " + configFile + " has not ended for " +
                          std::to_string(kEditWaitMs / 1000) + " seconds; nothing was changed.";
        return false;
    }
    // Held shared to the end of the change, so the desktop program cannot
    // load the configuration half-way through it.
    if (!Take(LockFile(configFile, ".kestrune-open.lock"), LOCK_SH, 0, m_OpenFd)) {
        if (m_ErrorText.empty())
            m_ErrorText = "The configuration " + configFile +
                          " is open in the desktop program, which saves its own changes over it. Make the change there, "
                          "or close it first; nothing was changed.";
        Release();
        return false;
    }
    return true;
}

// Another desktop program holds the open lock for as long as it runs, so it
// is said at once; a command-line change holds it for milliseconds, and the
// edit lock with it, so that one is waited for.
bool CConfigLock::HoldOpen(const std::string& configFile)
{
    Release();
    m_ErrorText.clear();
    m_HeldElsewhere = false;
    const std::string openLock = LockFile(configFile, ".kestrune-open.lock");
    if (Take(openLock, LOCK_EX, 0, m_OpenFd))
        return true;
    if (m_ErrorText.empty() && ChangeUnderWay(configFile) && Take(openLock, LOCK_EX, kOpenWaitMs, m_OpenFd))
        return true;
    m_HeldElsewhere = m_ErrorText.empty();
    if (m_ErrorText.empty())
        m_ErrorText = "The configuration " + configFile + " is already open in another Kestrune window.";
    return false;
}
