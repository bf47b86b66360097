/*
 * Decides which language the program's texts appear in and loads the catalogues for it. A choice
 * saved in the settings comes first, then the desktop's languages in their order, then English,
 * which needs no catalogue because the texts in the code are English. The menu only saves a
 * choice; InstallTranslations applies it at the next start, and needs the application object to
 * exist by then.
 */
#include "app/Translations.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTranslator>

namespace {

const char* const kLanguageKey = "Settings/Language";
const char* const kCatalogues = ":/i18n";

QSettings Profile()
{
    return QSettings(QStringLiteral("Orvane"), QStringLiteral("Kestrune"));
}

bool HasCatalogue(const QString& code)
{
    return code == QLatin1String("en") || QFile::exists(QStringLiteral("%1/kestrune_%2.qm").arg(kCatalogues, code));
}

// "nb-NO" and "nb_NO" both become "nb"; Qt names Norwegian "no" at times.
QString LanguageOf(const QString& uiLanguage)
{
    QString code = uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    return code == QLatin1String("no") ? QStringLiteral("nb") : code;
}

void Install(const QString& file, const QString& folder)
{
    // The application owns the translator, which must outlive this call to keep working. When no
    // catalogue loads, it is deleted and those texts stay untranslated.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

const std::vector<CUiLanguage>& UiLanguages()
{
    static const std::vector<CUiLanguage> languages = {
        {QStringLiteral("en"), QStringLiteral("English")},   {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},  {QStringLiteral("sv"), QStringLiteral("Svenska")},
        {QStringLiteral("nb"), QStringLiteral("Norsk bokmål")}, {QStringLiteral("fi"), QStringLiteral("Suomi")},
        {QStringLiteral("es"), QStringLiteral("Español")},   {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("cs"), QStringLiteral("Čeština")},
    };
    return languages;
}

QString ChosenUiLanguage()
{
    return Profile().value(QString::fromLatin1(kLanguageKey)).toString();
}

void SetChosenUiLanguage(const QString& code)
{
    QSettings profile = Profile();
    // Without the key, ChosenUiLanguage returns an empty string, which stands for following the
    // desktop.
    if (code.isEmpty())
        profile.remove(QString::fromLatin1(kLanguageKey));
    else
        profile.setValue(QString::fromLatin1(kLanguageKey), code);
}

QString ActiveUiLanguage()
{
    // A saved code without a catalogue is passed over, not removed.
    const QString chosen = ChosenUiLanguage();
    if (!chosen.isEmpty() && HasCatalogue(chosen))
        return chosen;
    // The first language that can be shown wins, and English counts as one: "en-US" before "de-DE"
    // gives "en", even with a German catalogue.
    for (const QString& uiLanguage : QLocale::system().uiLanguages()) {
        const QString code = LanguageOf(uiLanguage);
        if (HasCatalogue(code))
            return code;
    }
    return QStringLiteral("en");
}

void InstallTranslations()
{
    const QString code = ActiveUiLanguage();
    if (code == QLatin1String("en"))
        return;
    QLocale::setDefault(QLocale(code));
    // Qt's own texts go in first, because the translator installed last is searched first and the
    // program's wording should win.
    Install(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(QStringLiteral("kestrune_") + code, QString::fromLatin1(kCatalogues));
}

void FillLanguageMenu(QMenu* menu, QWidget* owner)
{
    // The group is exclusive, so ticking one language clears the others.
    auto* group = new QActionGroup(menu);
    const QString chosen = ChosenUiLanguage();
    auto add = [&](const QString& code, const QString& name) {
        QAction* action = menu->addAction(name);
        action->setCheckable(true);
        action->setChecked(code == chosen);
        action->setObjectName(QStringLiteral("language-") + (code.isEmpty() ? QStringLiteral("desktop") : code));
        group->addAction(action);
        // The code is captured by value because the handler runs long after this function has
        // returned. The saved choice is read anew, since it may have changed since the menu was
        // filled; picking it again shows no message.
        QObject::connect(action, &QAction::triggered, owner, [code, owner] {
            if (code == ChosenUiLanguage())
                return;
            SetChosenUiLanguage(code);
            QMessageBox::information(owner, QCoreApplication::translate("Translations", "Language"),
                                     QCoreApplication::translate(
                                         "Translations", "Kestrune shows the chosen language when it starts next time."));
        });
    };
    add(QString(), QCoreApplication::translate("Translations", "The desktop's language"));
    menu->addSeparator();
    for (const CUiLanguage& language : UiLanguages())
        add(language.code, language.name);
}
