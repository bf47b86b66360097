#pragma once
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "capture/RecordingNotify.h"
#include "capture/TimedRecordSound.h"
#include "capture/WriteSoundFile.h"

// One recording through the two capture threads, for a front end without
// windows (kestrune-cli record): it runs the threads for its lifetime and is
// the notify window itself.
class CRecordingSession : private IRecordingNotify {
public:
    CRecordingSession();
    ~CRecordingSession() override;

    // Records into `path`; it stops by itself after `seconds` of sound
    // (none: until Stop).
    void Start(const std::string& path, double seconds = 0);
    void Stop();
    // Waits at most `timeout` for the recording to end; true once it has.
    bool WaitForEnd(std::chrono::milliseconds timeout);
    bool Succeeded() const;
    // Why the recording failed ("WAVEIN:...", a file that cannot be made).
    std::string GetErrorText() const;

private:
    void RecordingFinished() override;
    void RecordingFailed(const std::string& text) override;
    void End(const std::string& error);

    // Abandoned, never destroyed, when they do not end in time.
    std::unique_ptr<CWriteSoundFile> m_writer;
    std::unique_ptr<CTimedRecordSound> m_record;
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bEnded = false;
    std::string m_strError;
};
