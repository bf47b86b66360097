/*
 * Passes the progress calls of a long operation on to the attached window, and drops them while
 * there is none.
 */
#include "core/Progress.h"

void CProgressDriver::SetRange(int lower, int upper)
{
    if (!m_wnd)
        return;
    m_wnd->SetRange(lower, upper, 1);
    m_wnd->SetPos(lower);
}

void CProgressDriver::SetText(const std::string& caption, const std::string& text)
{
    if (!m_wnd)
        return;
    // At most 511 bytes of the text reach the window.
    m_wnd->SetStatusText(text.substr(0, 511));
    m_wnd->SetTitle(caption);
}

void CProgressDriver::Step()
{
    if (!m_wnd)
        return;
    m_wnd->StepIt();
    m_wnd->PumpMessages(true);
}
