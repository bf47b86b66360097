#pragma once
#include <QString>

#include "core/UserNotifier.h"

// The desktop program's answer to the core's messages: a modal message box
// with one OK button, over the window that owns it (see MessageBoxOwner).
class CMessageBoxNotifier : public IUserNotifier {
public:
    void Show(const std::string& text, NoticeIcon icon, const std::string& title) override;
};

// The window a message box belongs to: a progress window on screen (which
// stays on top of the program), else the active window.
class QWidget;
QWidget* MessageBoxOwner();

// The title a message box shows: the given one, else the program's name.
QString MessageBoxTitle(const std::string& title);
