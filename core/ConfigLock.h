#pragma once
#include <string>

// Keeps two programs from losing each other's changes to one configuration.
// Two lock files beside it (flock, so a killed holder frees them at once):
// one is held for each load-change-save, the other for as long as the
// desktop program has the configuration open, since it saves its own copy over it.
class CConfigLock {
public:
    CConfigLock() = default;
    ~CConfigLock();
    CConfigLock(const CConfigLock&) = delete;
    CConfigLock& operator=(const CConfigLock&) = delete;

    // For one change made from outside the desktop program: waits for other
    // such changes to end, and refuses while the desktop program holds the
    // configuration open. False with the reason in GetErrorText().
    bool LockForEdit(const std::string& configFile);
    // For the desktop program, for as long as it runs. Waits briefly for a
    // command-line change under way; false at once when another desktop
    // program holds it open.
    bool HoldOpen(const std::string& configFile);
    void Release();
    // After HoldOpen failed: another desktop program has the configuration
    // (rather than the lock not being possible at all).
    bool IsHeldElsewhere() const { return m_HeldElsewhere; }

    std::string GetErrorText() const { return m_ErrorText; }

private:
    bool Take(const std::string& lockFile, int operation, int waitMilliseconds, int& fd);
    bool ChangeUnderWay(const std::string& configFile);

    int m_EditFd = -1;
    int m_OpenFd = -1;
    bool m_HeldElsewhere = false;
    std::string m_ErrorText;
};
