/*
 * Offers the languages of the phrase tables and has the chosen one spoken into the custom folder.
 * The constructor loads the tables and fills the box; OnMake then finds the language, chooses a
 * voice, asks before replacing files and makes them. The dialog accepts only after success, so a
 * failure or a refusal leaves it open for another choice.
 */
#include "ui/ClockVoiceLanguageDlg.h"
#include "ui/Question.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/AppPaths.h"
#include "core/UserNotifier.h"
#include "speech/ClockVoice.h"

CClockVoiceLanguageDlg::CClockVoiceLanguageDlg(QWidget* parent, const std::string& customFolder)
    : QDialog(parent), m_strCustomFolder(customFolder)
{
    setWindowTitle(tr("Clock Voice in a Language"));
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("language"));
    std::string error;
    // A failed load is reported at once and construction goes on; without languages the Make
    // button stays disabled.
    if (!m_phrases.Load(FindClockPhrasesFile(GetAppPaths().programFolder), error))
        ShowMessage(error, NoticeIcon::Warning);
    // The code travels as item data, so OnMake's lookup does not depend on how the label is
    // worded.
    for (const CClockLanguage& language : m_phrases.Languages())
        m_language->addItem(QString::fromStdString(language.name + " (" + language.code + ")"),
                            QString::fromStdString(language.code));

    auto* form = new QFormLayout;
    form->addRow(tr("&Language:"), m_language);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* make = buttons->addButton(tr("&Make Clock Voice"), QDialogButtonBox::AcceptRole);
    make->setObjectName(QStringLiteral("make"));
    make->setEnabled(HasLanguages());
    buttons->addButton(QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The button's own click is connected, not the box's accepted signal, so pressing it does not
    // close the dialog by itself.
    connect(make, &QPushButton::clicked, this, &CClockVoiceLanguageDlg::OnMake);
    // The title bar shows the whole title, never "Clock Voi...Language": room
    // for it and for the frame's buttons.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + fontMetrics().height() * 8);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool CClockVoiceLanguageDlg::HasLanguages() const
{
    return !m_phrases.Languages().empty();
}

void CClockVoiceLanguageDlg::OnMake()
{
    // With nothing selected the data is an empty text, and a code that is not found ends here
    // quietly.
    const CClockLanguage* language = m_phrases.Find(m_language->currentData().toString().toStdString());
    if (!language)
        return;
    CSpeechVoice voice;
    std::string error;
    // Comes before the question about replacing, so nobody is asked to give up files when no voice
    // can be had.
    if (!ChooseSpeechVoice(language->code, language->voice, voice, error)) {
        ShowMessage(error, NoticeIcon::Warning);
        return;
    }
    const int existing = static_cast<int>(ExistingClockVoiceFiles(m_strCustomFolder).size());
    if (existing > 0 && !AskReplace(existing))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool made = MakeClockVoice(*language, voice, m_strCustomFolder, true, error);
    // Restored before the result is looked at, so neither message box appears under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!made) {
        ShowMessage(error, NoticeIcon::Warning);
        return;
    }
    ShowMessage(tr("The %1 clock voice is made; the spoken times use it from now on.")
                    .arg(QString::fromStdString(language->name))
                    .toStdString(),
                NoticeIcon::Information);
    accept();
}

// Virtual, so a subclass can answer without a box on screen. OnMake calls it only when count is
// above zero.
bool CClockVoiceLanguageDlg::AskReplace(int count)
{
    const QString text = tr("The Custom folder already holds %1 clock-voice files. Replace them?")
                             .arg(count);
    return AskBeforeProceeding(this, windowTitle(), text, tr("&Replace"), tr("&Keep Them"));
}
