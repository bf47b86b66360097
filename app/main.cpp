// kestrune: the desktop program.
#include <QApplication>

#include "app/KestruneApp.h"
#include "app/Translations.h"
#include "speech/CallUpSpeech.h"
#include "ui/FocusStyle.h"
#include "ui/MessageBoxNotifier.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setApplicationName(QStringLiteral("Kestrune"));
    QApplication::setDesktopFileName(QStringLiteral("kestrune"));
    InstallTranslations();
    InstallFocusStyle();

    CMessageBoxNotifier notifier;
    // The window's boxes answer what is said on this, the GUI thread.
    const CNoticeScope notices(&notifier);
    SetCallUpPreparer(SpeakCallUps);

    CKestruneApp app;
    app.InitInstance();
    return app.ExitInstance();
}
