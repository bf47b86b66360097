#pragma once
#include <QString>

#include "core/UserNotifier.h"

// The desktop program's answer to the core's messages: a modal message box
// with one OK button, over the active window.
class CMessageBoxNotifier : public IUserNotifier {
public:
    void Show(const std::string& text, NoticeIcon icon, const std::string& title) override;
};

// The title a message box shows: the given one, else the program's name.
QString MessageBoxTitle(const std::string& title);
