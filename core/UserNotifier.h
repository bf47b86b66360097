#pragma once
#include <string>

// What the core would show in a message box goes through this interface: the
// GUI answers with a QMessageBox, the CLI prints to stderr, tests record it.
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

// Shorthand for GetUserNotifier().Show(...).
void ShowMessage(const std::string& text, NoticeIcon icon = NoticeIcon::Warning,
                 const std::string& title = "");
