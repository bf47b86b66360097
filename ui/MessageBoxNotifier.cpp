#include "ui/MessageBoxNotifier.h"

#include <QApplication>
#include <QMessageBox>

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

} // namespace

QString MessageBoxTitle(const std::string& title)
{
    return title.empty() ? QStringLiteral("Kestrune") : QString::fromStdString(title);
}

void CMessageBoxNotifier::Show(const std::string& text, NoticeIcon icon, const std::string& title)
{
    QMessageBox box(ToBoxIcon(icon), MessageBoxTitle(title), QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
