#pragma once
#include <string>

// What the window that asked for a recording implements. Both calls come on
// the writer thread and must not return before the window has handled them
// (the GUI blocks on a queued call into its own thread).
class IRecordingNotify {
public:
    virtual ~IRecordingNotify() = default;
    // The recording's file is complete.
    virtual void RecordingFinished() = 0;
    // The recording could not start, or its file could not be created or
    // written; `text` says why. The window shows it and returns to idle.
    virtual void RecordingFailed(const std::string& text) = 0;
};
