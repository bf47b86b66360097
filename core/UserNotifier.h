#pragma once
#include <string>

// What the program says to its user goes to a notice sink: the GUI answers
// with a QMessageBox, the CLI prints to stderr, the live player shows it in
// its status line, tests record it.
//
// There is no sink for the whole process. A sink is opened on one thread
// with a CNoticeScope: a front end opens its own on its main thread at
// start-up, and an operation (MakeOutput, PlanOutput, a live remake) opens
// the one its caller hands it. What is said on that thread while the scope
// lives (the lead-in notice, a missing recording's warning, a refusal) goes
// there, with the same text at the same moment. A Create in the background
// thus never opens a box in someone's window: its thread has no window's
// sink.
//
// Failures are not said below the front ends: they are returned with their
// text (or thrown as CTextException) and the front end that asked shows them.
//
// Threads: a sink whose answer belongs to one thread (a window) may be
// handed calls from others; it passes them over to that thread.
enum class NoticeIcon { Information, Warning, Error };

// A failure as an operation returns it, for its caller to show.
struct CNotice {
    std::string text;
    NoticeIcon icon = NoticeIcon::Warning;
    std::string title;
};

class IUserNotifier {
public:
    virtual ~IUserNotifier() = default;
    virtual void Show(const std::string& text, NoticeIcon icon, const std::string& title) = 0;
};

// While it lives, what is said on this thread goes to `sink` (nothing
// changes when it is null); scopes nest.
class CNoticeScope {
public:
    explicit CNoticeScope(IUserNotifier* sink);
    ~CNoticeScope();
    CNoticeScope(const CNoticeScope&) = delete;
    CNoticeScope& operator=(const CNoticeScope&) = delete;

private:
    IUserNotifier* m_outer;
};

// Says the text to this thread's innermost sink; with none open, to stderr.
void SayNotice(const std::string& text, NoticeIcon icon = NoticeIcon::Warning, const std::string& title = "");

#ifdef KESTRUNE_FRONT_END
// What a window or a command shows: said to the front end's sink on this
// thread. Declared for the front ends (and their tests) only, so that the
// layers below cannot show anything themselves.
inline void ShowMessage(const std::string& text, NoticeIcon icon = NoticeIcon::Warning,
                        const std::string& title = "")
{
    SayNotice(text, icon, title);
}
inline void ShowMessage(const CNotice& notice) { SayNotice(notice.text, notice.icon, notice.title); }
#endif

// Keeps the last warning or error said, for a caller that shows it later
// (with the reason an operation gave when it refused).
class CLastProblem : public IUserNotifier {
public:
    explicit CLastProblem(std::string& text) : m_text(text) {}
    void Show(const std::string& text, NoticeIcon icon, const std::string&) override
    {
        if (icon != NoticeIcon::Information)
            m_text = text;
    }

private:
    std::string& m_text;
};
