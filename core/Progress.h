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

// The four progress operations a long operation uses, each harmless without
// a window: a phase's range, its caption and text, one step (with the pump,
// Escape cancelling), and the cancel test.
class CProgressDriver {
public:
    explicit CProgressDriver(IProgressWnd* wnd = nullptr) : m_wnd(wnd) {}
    void Attach(IProgressWnd* wnd) { m_wnd = wnd; }
    IProgressWnd* Window() const { return m_wnd; }

    void SetRange(int lower, int upper);
    void SetText(const std::string& caption, const std::string& text);
    void Step();
    bool Cancelled() const { return m_wnd && m_wnd->IsCancelled(); }

private:
    IProgressWnd* m_wnd;
};
