#pragma once
#include <string>

// What a long operation drives on the progress window. The GUI's
// CProgressWnd implements it; the CLI draws a terminal bar with Ctrl-C as
// Cancel; tests record the calls.
class IProgressWnd {
public:
    virtual ~IProgressWnd() = default;
    virtual void SetRange(int lower, int upper, int step) = 0;
    virtual int SetPos(int pos) = 0;   // returns the previous position
    virtual int StepIt() = 0;          // returns the previous position
    virtual void SetStatusText(const std::string& text) = 0;
    // The title shown with the percentage from the next position change on.
    virtual void SetTitle(const std::string& title) = 0;
    // Lets pending user events be handled; with cancelOnEscape, Escape cancels.
    virtual void PumpMessages(bool cancelOnEscape) = 0;
    virtual bool IsCancelled() const = 0;
};
