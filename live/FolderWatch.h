#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

// Tells when files in some folders change: written and closed, moved in or
// out, removed (a configuration saved by replacing it, a recording made
// again). Linux inotify; the folders themselves are not followed further
// down.
class CFolderWatch {
public:
    // A file worth a change, by its folder's place in the list and its name.
    using Filter = std::function<bool(size_t folder, const std::string& name)>;

    // Folders that do not exist are left out. Throws CTextException when the
    // system refuses to watch at all.
    CFolderWatch(const std::vector<std::string>& folders, Filter wanted);
    ~CFolderWatch();
    CFolderWatch(const CFolderWatch&) = delete;
    CFolderWatch& operator=(const CFolderWatch&) = delete;

    // Waits for a wanted change and then until no other change has come for
    // `settle`, so a save in several steps is one change. False when Wake
    // was called first.
    bool WaitForChange(std::chrono::milliseconds settle);
    // Ends a wait at once, and every later one; any thread.
    void Wake();

private:
    // Reads what happened; true when a wanted file changed.
    bool ReadEvents();
    void Close();

    int m_inotify = -1;
    int m_wake = -1;
    std::vector<int> m_watches;
    Filter m_wanted;
    std::atomic<bool> m_woken{false};
};

// Files whose change is no change of the schedule: hidden ones (a save's or
// Create's temporary files) and backups.
bool IsWorthAChange(const std::string& name);
