/*
 * Copies a start list file into the stored list, on request or from a background thread after each
 * change. Both go through TakeFile, which lets the file settle, notes its state, reads it, checks
 * the state again and saves. The mutex guards just the stop flag, so direct calls of TakeFile
 * belong before Watch.
 */
#include "live/StartListWatch.h"

#include <sys/stat.h>

#include <filesystem>

#include "live/FolderWatch.h"
#include "startlist/StartListFile.h"
#include "startlist/StartListReader.h"

namespace {

CStartListWatch::CFileState StateOf(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {};
    return {true, status.st_size, status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

} // namespace

// Made absolute so that a bare file name still has a parent folder for Watch to follow.
CStartListWatch::CStartListWatch(std::string file, std::string stored, Teller tell)
    : m_file(std::filesystem::absolute(file).string()), m_stored(std::move(stored)), m_tell(std::move(tell))
{
}

CStartListWatch::~CStartListWatch()
{
    {
        // Set under the lock, so a Pause that has tested the flag but is not yet asleep cannot
        // miss the notify. The thread may be in Pause or in the folder watch, hence two wake-ups
        // before the join.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stopped.notify_all();
    if (m_watch)
        m_watch->Wake();
    if (m_thread.joinable())
        m_thread.join();
}

void CStartListWatch::Watch(std::chrono::milliseconds settle, Teller tell)
{
    m_settle = settle;
    m_tell = std::move(tell);
    const std::filesystem::path path(m_file);
    const std::string name = path.filename().string();
    m_watch = std::make_unique<CFolderWatch>(std::vector<std::string>{path.parent_path().string()},
                                             [name](size_t, const std::string& changed) { return changed == name; });
    m_thread = std::thread([this] {
        while (m_watch->WaitForChange(m_settle))
            TakeFile();
    });
}

bool CStartListWatch::Pause()
{
    std::unique_lock lock(m_mutex);
    return !m_stopped.wait_for(lock, m_settle, [this] { return m_stopping; });
}

bool CStartListWatch::WaitUntilSettled()
{
    // A missing file is a state too: two looks that find nothing count as settled, and TakeFile
    // then reports it.
    CFileState last = StateOf(m_file);
    for (;;) {
        if (!Pause())
            return false;
        const CFileState now = StateOf(m_file);
        if (now == last)
            return true;
        last = now;
    }
}

bool CStartListWatch::TakeFile()
{
    const auto notTaken = [this](const std::string& why) {
        m_tell(m_file + " was not taken: " + why + " The start list stays as it was.", NoticeIcon::Warning);
        return false;
    };
    if (!WaitUntilSettled())
        return false;
    const CFileState read = StateOf(m_file);
    if (!read.exists)
        return notTaken("it is not there.");
    // An event that left size and time as last stored ends here without a notice.
    if (read == m_taken)
        return true;
    CStoredStartList stored;
    std::string error;
    if (!LoadStartList(m_stored, stored, error))
        return notTaken(error);
    CStartListRead list = ReadStartListFile(m_file, stored.options);
    if (!list.ok)
        return notTaken(list.error);
    // Written again while it was read: the next change brings the whole.
    if (StateOf(m_file) != read)
        return notTaken("it changed while it was read.");
    for (const std::string& note : list.notes)
        m_tell(note, NoticeIcon::Warning);
    stored.source = m_file;
    stored.list = std::move(list.list);
    if (!SaveStartList(m_stored, stored, error))
        return notTaken(error);
    // Set after the save succeeded, so a refused version is tried again at the next event.
    m_taken = read;
    const size_t count = stored.list.Entries().size();
    m_tell("Read " + std::to_string(count) + (count == 1 ? " entry" : " entries") + " from " + m_file + ".",
           NoticeIcon::Information);
    return true;
}
