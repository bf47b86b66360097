#pragma once
#include <array>
#include <csignal>
#include <string>

#include "core/Progress.h"
#include "core/UserNotifier.h"

// What the window would show in a message box goes to stderr, one line each,
// prefixed by its kind.
class CStderrNotifier : public IUserNotifier {
public:
    void Show(const std::string& text, NoticeIcon icon, const std::string& title) override;
};

// A progress bar on stderr (drawn only when stderr is a terminal) with Ctrl-C
// as Cancel: SIGINT, and SIGTERM and SIGHUP (a closed terminal, a stopping
// service), only set the cancel flag while the bar is alive, so the work ends
// as by Cancel and leaves nothing behind.
class CTerminalProgress : public IProgressWnd {
public:
    CTerminalProgress();
    ~CTerminalProgress() override;
    CTerminalProgress(const CTerminalProgress&) = delete;
    CTerminalProgress& operator=(const CTerminalProgress&) = delete;

    void SetRange(int lower, int upper, int step) override;
    int SetPos(int pos) override;
    int StepIt() override;
    void SetStatusText(const std::string& text) override;
    void SetTitle(const std::string& title) override;
    void PumpMessages(bool) override {}
    bool IsCancelled() const override;

    // Removes the bar so a message can be printed on a clean line.
    static void ClearLine();

private:
    void Draw();

    bool m_draw;
    static constexpr std::array<int, 3> kCancelSignals{SIGINT, SIGTERM, SIGHUP};
    std::array<struct sigaction, 3> m_previous{};
    int m_lower = 0, m_upper = 100, m_step = 1, m_pos = 0, m_lastPercent = -1;
    std::string m_title, m_text;
};
