/*
 * Runs a callable and turns a std::exception that leaves it into a warning and a false result;
 * anything else thrown passes on to the caller.
 */
#include "app/Guarded.h"

#include <QCoreApplication>

#include <exception>
#include <string>

#include "core/UserNotifier.h"

bool RunGuarded(const std::function<void()>& work, const std::function<void()>& beforeSaying)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        if (beforeSaying)
            beforeSaying();
        const QString prefix = QCoreApplication::translate("CKestruneDlg", "Unexpected error: ");
        ShowMessage(prefix.toStdString() + error.what(), NoticeIcon::Warning);
        return false;
    }
}
