#include "ui/SpeechChoiceBoxes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLocale>
#include <QStyledItemDelegate>
#include <algorithm>
#include <set>
#include <vector>

#include "core/AppPaths.h"
#include "speech/ClockPhrases.h"
#include "speech/SpeechVoices.h"

namespace {

// Every language some voice speaks, English first.
std::vector<std::string> SpokenLanguages()
{
    std::set<std::string> codes;
    for (const CSpeechVoice& voice : ListSpeechVoices())
        codes.insert(voice.languages.begin(), voice.languages.end());
    std::vector<std::string> languages(codes.begin(), codes.end());
    auto english = std::find(languages.begin(), languages.end(), kDefaultLanguage);
    if (english != languages.end())
        std::rotate(languages.begin(), english, english + 1);
    return languages;
}

// Draws each language of a narrow box's list by its whole name, which the
// item keeps as its tooltip; the box itself shows the code.
class CLanguageNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = index.data(Qt::ToolTipRole).toString();
    }
};

} // namespace

// The clock voice's languages are named as its window names them; others by
// the name the locale data gives, which for a bare code may carry a country
// ("American English") and so comes second.
QString LanguageTitle(const CClockPhrases& phrases, const std::string& code)
{
    const QString text = QString::fromStdString(code);
    QString name;
    if (const CClockLanguage* known = phrases.Find(code))
        name = QString::fromStdString(known->name);
    else if (const QLocale locale(text); locale.language() != QLocale::C)
        name = locale.nativeLanguageName();
    if (name.isEmpty())
        return text;
    name[0] = name[0].toUpper(); // "svenska" heads a line as "Svenska"
    return QStringLiteral("%1 (%2)").arg(name, text);
}

void FillSpeechLanguages(QComboBox* box, LanguageBox kind)
{
    CClockPhrases phrases;
    std::string error;
    phrases.Load(FindClockPhrasesFile(GetAppPaths().programFolder), error); // without it, the locale's names
    box->clear();
    for (const std::string& code : SpokenLanguages()) {
        const QString title = LanguageTitle(phrases, code);
        const QString text = QString::fromStdString(code);
        box->addItem(kind == LanguageBox::Narrow ? text : title, text);
        box->setItemData(box->count() - 1, title, Qt::ToolTipRole);
    }
    if (kind == LanguageBox::Narrow)
        box->view()->setItemDelegate(new CLanguageNameDelegate(box));
}

void FillSpeechVoices(QComboBox* box, const std::string& languageCode)
{
    box->clear();
    CSpeechVoice usual;
    std::string error;
    if (ChooseSpeechVoice(languageCode, "", usual, error))
        box->addItem(QString::fromStdString(usual.name));
    for (const CSpeechVoice& voice : ListSpeechVoices()) {
        if (voice.name != usual.name && SpeaksLanguage(voice, languageCode))
            box->addItem(QString::fromStdString(voice.name));
    }
}

std::string ChosenLanguageCode(const QComboBox* box)
{
    return box->currentIndex() < 0 ? std::string() : box->currentData().toString().toStdString();
}

bool ChooseLanguageCode(QComboBox* box, const std::string& code)
{
    const int index = box->findData(QString::fromStdString(code));
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}
