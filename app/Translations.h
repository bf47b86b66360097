#pragma once
#include <QString>
#include <vector>

class QMenu;
class QWidget;

// The languages the program speaks: a code ("de") and the language's own
// name for itself, so a user finds theirs whatever language is showing.
struct CUiLanguage {
    QString code;
    QString name;
};
const std::vector<CUiLanguage>& UiLanguages();

// The language chosen in Help / Language, or empty for the desktop's own
// (LANGUAGE, LC_MESSAGES, LANG). Kept in the program's settings.
QString ChosenUiLanguage();
void SetChosenUiLanguage(const QString& code);

// The catalogue code the program shows: the chosen language, else the first
// of the desktop's languages that has a catalogue, else "en".
QString ActiveUiLanguage();

// Installs the program's catalogue and Qt's own (standard buttons and
// dialogs) for the active language; English needs none.
void InstallTranslations();

// Fills Help / Language: the desktop's language and each catalogue, the one
// in use ticked; a choice is remembered and applies at the next start.
void FillLanguageMenu(QMenu* menu, QWidget* owner);
