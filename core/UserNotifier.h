#pragma once
#include <string>

// What the core would show in a message box goes to a notice sink: the GUI
// answers with a QMessageBox, the CLI prints to stderr, the live player shows
// it in its status line, tests record it.
//
// An operation is handed the sink of its caller (MakeOutput, PlanOutput):
// for as long as it runs, what the layers below say on its thread (the
// lead-in notice, a missing recording's warning) goes there, with the same
// text at the same moment. A Create in the background then never opens a
// box in someone's window. Outside such an operation it goes to the front
// end's notifier.
//
// Threads: ShowMessage may be called from any thread (the capture threads
// report device and file failures through it). A notifier whose answer
// belongs to one thread (a window) hands the call over to that thread and
// returns when it has been shown. SetUserNotifier is called only while no
// other thread runs (at start-up, in tests).
enum class NoticeIcon { Information, Warning, Error };

class IUserNotifier {
public:
    virtual ~IUserNotifier() = default;
    virtual void Show(const std::string& text, NoticeIcon icon, const std::string& title) = 0;
};

// Installs the notifier used from now on; nullptr restores the default, which
// writes to stderr. The caller keeps ownership.
void SetUserNotifier(IUserNotifier* notifier);
IUserNotifier& GetUserNotifier();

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

// Says the text to this thread's operation's sink, else to GetUserNotifier().
void ShowMessage(const std::string& text, NoticeIcon icon = NoticeIcon::Warning,
                 const std::string& title = "");
