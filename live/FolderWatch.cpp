/*
 * Turns inotify events on a list of folders into one answer per burst of changes. The constructor
 * opens an inotify queue and an eventfd; WaitForChange polls both, has ReadEvents drain and filter
 * the queue, and returns once a wanted change has been followed by a quiet spell. Wake sets a flag
 * and writes the eventfd, which ends the wait from another thread.
 */
#include "live/FolderWatch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/TextException.h"

CFolderWatch::CFolderWatch(const std::vector<std::string>& folders, Filter wanted) : m_wanted(std::move(wanted))
{
    m_inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_inotify < 0 || m_wake < 0) {
        const std::string reason = std::strerror(errno);
        Close();
        throw CTextException("Cannot watch the data folder for changes: " + reason);
    }
    // A folder that cannot be watched keeps its place as -1, so an index in m_watches is also the
    // index in `folders` that the filter is given.
    for (const std::string& folder : folders)
        m_watches.push_back(inotify_add_watch(m_inotify, folder.c_str(),
                                              IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE));
}

CFolderWatch::~CFolderWatch() { Close(); }

void CFolderWatch::Close()
{
    if (m_inotify >= 0)
        ::close(m_inotify);
    if (m_wake >= 0)
        ::close(m_wake);
    m_inotify = m_wake = -1;
}

void CFolderWatch::Wake()
{
    // The flag goes up before the write, so a waiter released by poll finds it set. The eventfd is
    // not read back, so later polls return at once too.
    m_woken = true;
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one);
}

bool CFolderWatch::ReadEvents()
{
    alignas(inotify_event) char buffer[16384];
    bool wanted = false;
    for (;;) {
        const ssize_t got = ::read(m_inotify, buffer, sizeof buffer);
        if (got <= 0)
            return wanted;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Records vary in length: the name's padded size must be added to reach the next one.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const auto folder = std::find(m_watches.begin(), m_watches.end(), event->wd);
            if (folder == m_watches.end() || event->len == 0)
                continue;
            if (m_wanted(static_cast<size_t>(folder - m_watches.begin()), event->name))
                wanted = true;
        }
    }
}

bool CFolderWatch::WaitForChange(std::chrono::milliseconds settle)
{
    bool changed = false;
    for (;;) {
        pollfd fds[2] = {{m_inotify, POLLIN, 0}, {m_wake, POLLIN, 0}};
        // Without a change the wait has no limit. After one, any event starts `settle` anew: with
        // 500 ms, changes at 0 and 300 ms are answered at about 800 ms.
        const int ready = ::poll(fds, 2, changed ? static_cast<int>(settle.count()) : -1);
        if (m_woken)
            return false;
        if (ready < 0 && errno != EINTR)
            return false;
        if (ready == 0 && changed)
            return true;
        if (ready > 0 && (fds[0].revents & POLLIN) && ReadEvents())
            changed = true;
    }
}

bool IsWorthAChange(const std::string& name)
{
    return !name.empty() && name[0] != '.' && !name.ends_with(".bak") && !name.ends_with('~');
}
