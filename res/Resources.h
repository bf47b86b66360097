#pragma once
#include <QIcon>
#include <QList>
#include <QUrl>

// The program's pictures and help, compiled into the program.

// The program icon (icon 128), in every size it is drawn at.
QIcon ProgramIcon();
// The message list's small icons 130, 131, 133, 134 and 135 as images 0 to 4:
// spoken time by offset, (unused), recording by offset, recording After,
// spoken time After.
QList<QIcon> MessageIcons();
// The help page in a language of the windows ("de"), or the English one when
// that language has none; the anchor of a topic's context number, empty when
// unknown. Every language's page has the same anchors.
QUrl HelpUrl(const QString& language);
QString HelpAnchor(int context);
