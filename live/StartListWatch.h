#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/UserNotifier.h"

class CFolderWatch;

// Follows a start list file that another program (the event's timing
// software) rewrites: after each change, once the file has settled, it is
// read again with the options of the stored list's last import and, when it
// reads, stored in the data folder in its place, where a playing takes it
// over like any saved change. A file that is still being written, or does
// not read, is never taken; the stored list stays as it was.
class CStartListWatch {
public:
    // Says what became of each change; called on the watch's thread.
    using Teller = std::function<void(const std::string& text, NoticeIcon icon)>;

    // `stored` is the data folder's start list file.
    CStartListWatch(std::string file, std::string stored, Teller tell);
    ~CStartListWatch();
    CStartListWatch(const CStartListWatch&) = delete;
    CStartListWatch& operator=(const CStartListWatch&) = delete;

    // Reads the file now, waiting for it to settle first; false, said, when
    // it was not taken.
    bool TakeFile();
    // Takes every later change in the background until destroyed, saying
    // what became of each through `tell` from now on. `settle`: how long the
    // file must stay unchanged before it is read.
    void Watch(std::chrono::milliseconds settle, Teller tell);

    // What tells one version of a file from the next: its size and the time
    // it was last written, to the nanosecond.
    struct CFileState {
        bool exists = false;
        int64_t size = 0;
        int64_t writtenNs = 0;
        bool operator==(const CFileState&) const = default;
    };

private:
    // Waits until the file's size and time stay the same for `settle`;
    // false when the watch ends first.
    bool WaitUntilSettled();
    // Waits `settle`; false when the watch ends first.
    bool Pause();

    std::string m_file;
    std::string m_stored;
    Teller m_tell;
    std::chrono::milliseconds m_settle{500};
    CFileState m_taken; // the version last stored

    std::mutex m_mutex; // guards m_stopping
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::unique_ptr<CFolderWatch> m_watch;
    std::thread m_thread;
};
