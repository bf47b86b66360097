/*
 * Writes notices and a progress bar to stderr and turns signals into a cancel request. Both kinds
 * of output share one flag that tells whether a bar is on the line, so a notice wipes the bar
 * before it prints. The signal handler only sets a second flag, which the working code polls
 * through IsCancelled.
 */
#include "cli/TerminalUi.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// A signal handler may write this type safely; volatile makes each poll read it afresh.
volatile std::sig_atomic_t g_cancelled = 0;
bool g_barShown = false;

extern "C" void OnInterrupt(int) { g_cancelled = 1; }

// Falls back to 80 columns when stderr is no terminal or reports 20 columns or fewer.
int TerminalWidth()
{
    winsize size{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 20)
        return size.ws_col;
    return 80;
}

const char* Prefix(NoticeIcon icon)
{
    switch (icon) {
    case NoticeIcon::Information:
        return "info: ";
    case NoticeIcon::Error:
        return "error: ";
    default:
        return "warning: ";
    }
}

} // namespace

void CStderrNotifier::Show(const std::string& text, NoticeIcon icon, const std::string&)
{
    // Line breaks become spaces, so a notice stays on one line.
    std::string line = text;
    std::replace(line.begin(), line.end(), '\n', ' ');
    CTerminalProgress::ClearLine();
    std::fprintf(stderr, "%s%s\n", Prefix(icon), line.c_str());
}

CTerminalProgress::CTerminalProgress() : m_draw(isatty(STDERR_FILENO) == 1)
{
    // A cancel from an earlier bar must not stop this work.
    g_cancelled = 0;
    // A signal ignored at start (SIGINT of a background job) stays ignored.
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < kCancelSignals.size(); ++i) {
        // The first call only reads the current handling, which the destructor puts back.
        sigaction(kCancelSignals[i], nullptr, &m_previous[i]);
        if (m_previous[i].sa_handler != SIG_IGN)
            sigaction(kCancelSignals[i], &action, nullptr);
    }
}

CTerminalProgress::~CTerminalProgress()
{
    ClearLine();
    for (size_t i = 0; i < kCancelSignals.size(); ++i)
        sigaction(kCancelSignals[i], &m_previous[i], nullptr);
}

void CTerminalProgress::ClearLine()
{
    if (g_barShown)
        std::fputs("\r\033[K", stderr);
    g_barShown = false;
}

void CTerminalProgress::SetRange(int lower, int upper, int step)
{
    m_lower = lower;
    m_upper = upper;
    m_step = step;
}

int CTerminalProgress::SetPos(int pos)
{
    const int previous = m_pos;
    m_pos = pos;
    Draw();
    return previous;
}

int CTerminalProgress::StepIt() { return SetPos(m_pos + m_step); }

void CTerminalProgress::SetStatusText(const std::string& text)
{
    m_text = text;
    // No percentage equals -1, so the new text is drawn even if the position hasn't moved.
    m_lastPercent = -1;
    Draw();
}

void CTerminalProgress::SetTitle(const std::string& title)
{
    m_title = title;
    m_lastPercent = -1;
    Draw();
}

bool CTerminalProgress::IsCancelled() const { return g_cancelled != 0; }

void CTerminalProgress::Draw()
{
    // Rounded to the nearest: 2 of 3 gives 67. An empty range gives 0 and avoids dividing by zero.
    const int percent = m_upper > m_lower ? static_cast<int>((m_pos - m_lower) * 100.0 / (m_upper - m_lower) + 0.5) : 0;
    if (!m_draw || percent == m_lastPercent)
        return;
    m_lastPercent = percent;
    const int width = TerminalWidth();
    const int barWidth = 20;
    // Clamped because a negative count would break the string lengths below; 67% fills 13 of 20.
    const int filled = std::clamp(percent, 0, 100) * barWidth / 100;
    std::string line = m_title + " [" + std::string(filled, '#') + std::string(barWidth - filled, ' ') + "] " +
                       std::to_string(percent) + "% " + m_text;
    // Cut to one less than the width, since a wrapped line couldn't be wiped by the next carriage
    // return.
    if (static_cast<int>(line.size()) >= width)
        line.resize(width - 1);
    std::fprintf(stderr, "\r\033[K%s", line.c_str());
    std::fflush(stderr);
    g_barShown = true;
}
