// kestrune: the desktop program.
#include <QApplication>

#include "app/KestruneApp.h"
#include "app/Translations.h"
#include "ui/MessageBoxNotifier.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setApplicationName(QStringLiteral("Kestrune"));
    QApplication::setDesktopFileName(QStringLiteral("kestrune"));
    InstallTranslations();

    CMessageBoxNotifier notifier;
    SetUserNotifier(&notifier);

    CKestruneApp app;
    app.InitInstance();
    const int code = app.ExitInstance();
    SetUserNotifier(nullptr);
    return code;
}
