/*
 * Supplies the program's icons and help addresses from resources compiled into the executable; the
 * functions are independent and keep no state.
 */
#include "res/Resources.h"

#include <QFile>

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kestrune-%1.png").arg(size), QSize(size, size));
    return icon;
}

QList<QIcon> MessageIcons()
{
    QList<QIcon> icons;
    // The position in this list is the image index, so reordering the names would change which
    // picture a message shows.
    for (const char* name : {"msg-time-offset", "msg-generic", "msg-custom-offset", "msg-custom-after", "msg-time-after"}) {
        QIcon icon;
        for (int size : {16, 32})
            icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(name)).arg(size), QSize(size, size));
        icons.append(icon);
    }
    return icons;
}

QUrl HelpUrl(const QString& language)
{
    const QString translated = QStringLiteral("/help/kestrune_%1.html").arg(language);
    // QFile finds resources under ":" while QUrl needs "qrc:", so the shared path carries neither;
    // "de" gives /help/kestrune_de.html.
    if (!language.isEmpty() && QFile::exists(QStringLiteral(":") + translated))
        return QUrl(QStringLiteral("qrc:") + translated);
    return QUrl(QStringLiteral("qrc:/help/kestrune.html"));
}

QString HelpAnchor(int context)
{
    switch (context) {
    case 10:
        return QStringLiteral("main-window");
    default:
        return QString();
    }
}
