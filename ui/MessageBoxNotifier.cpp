#include "ui/MessageBoxNotifier.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>

#include "ui/ProgressWnd.h"

namespace {

QMessageBox::Icon ToBoxIcon(NoticeIcon icon)
{
    switch (icon) {
    case NoticeIcon::Information:
        return QMessageBox::Information;
    case NoticeIcon::Error:
        return QMessageBox::Critical;
    case NoticeIcon::Warning:
        break;
    }
    return QMessageBox::Warning;
}

// The core's titles are few and fixed: the catalogue holds them.
[[maybe_unused]] const char* const kCoreTitles[] = {QT_TRANSLATE_NOOP("Notice", "Error"),
                                                    QT_TRANSLATE_NOOP("Notice", "Import Error")};

} // namespace

QString MessageBoxTitle(const std::string& title)
{
    return title.empty() ? QCoreApplication::translate("Notice", "Kestrune")
                         : QCoreApplication::translate("Notice", title.c_str());
}

QWidget* MessageBoxOwner()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<CProgressWnd*>(window))
            return window;
    return QApplication::activeWindow();
}

void CMessageBoxNotifier::Show(const std::string& text, NoticeIcon icon, const std::string& title)
{
    // A worker thread (sound capture) hands the box to the window's thread
    // and waits until it has been answered.
    if (QThread::currentThread() != qApp->thread()) {
        QMetaObject::invokeMethod(
            qApp, [=, this] { Show(text, icon, title); }, Qt::BlockingQueuedConnection);
        return;
    }
    QWidget* owner = MessageBoxOwner();
    QMessageBox box(ToBoxIcon(icon), MessageBoxTitle(title), QString::fromStdString(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    // The progress window stays on top of the program: a box it owns must
    // too, or it would open hidden behind it with the program waiting on it.
    if (qobject_cast<CProgressWnd*>(owner))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}
