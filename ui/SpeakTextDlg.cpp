/*
 * Lets the user type a text, pick a language and voice, hear the result and save it as a
 * recording. The language box drives the voice box, and both Play and Save first turn the two
 * choices into a voice through ChosenVoice. Play then speaks into a temporary file that is deleted
 * after playback, while Save speaks into the named recording and closes the dialog on success.
 * Both do their speaking inside WithProgress, whose callback can cancel it.
 */
#include "ui/SpeakTextDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <chrono>
#include <cstdio>
#include <memory>
#include <filesystem>
#include <unistd.h>

#include "core/RecordingName.h"
#include "core/TextException.h"
#include "core/UserNotifier.h"
#include "platform/PlaySound.h"
#include "speech/SpeakText.h"
#include "ui/ProgressWnd.h"
#include "ui/Question.h"
#include "ui/SpeechChoiceBoxes.h"

namespace {

// A fresh name in the temporary folder for a sound heard before saving.
std::string TemporaryWavePath()
{
    // mkstemp overwrites the six X's in place and creates the file, which keeps the name reserved
    // after the descriptor is closed. An empty result means it failed.
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-speakXXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return {};
    ::close(fd);
    return pattern;
}

} // namespace

CSpeakTextDlg::CSpeakTextDlg(QWidget* parent, const std::string& name) : QDialog(parent)
{
    setWindowTitle(tr("Speak Text"));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setMaxLength(static_cast<int>(kMaxSpokenTextLength));
    m_name = new QLineEdit(QString::fromStdString(name), this);
    m_name->setObjectName(QStringLiteral("name"));
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("language"));
    FillSpeechLanguages(m_language);
    m_voice = new QComboBox(this);
    m_voice->setObjectName(QStringLiteral("voice"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Text:"), m_text);
    form->addRow(tr("&Language:"), m_language);
    form->addRow(tr("&Voice:"), m_voice);
    form->addRow(tr("&Recording name:"), m_name);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* play = buttons->addButton(tr("&Play"), QDialogButtonBox::ActionRole);
    play->setObjectName(QStringLiteral("play"));
    QPushButton* save = buttons->addButton(tr("&Save"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("save"));
    buttons->addButton(QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(m_language, &QComboBox::currentIndexChanged, this, &CSpeakTextDlg::OnLanguageChanged);
    connect(play, &QPushButton::clicked, this, &CSpeakTextDlg::OnPlay);
    // Save keeps the dialog open when the recording could not be made.
    disconnect(buttons, &QDialogButtonBox::accepted, nullptr, nullptr);
    connect(save, &QPushButton::clicked, this, &CSpeakTextDlg::OnSave);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The languages were filled in before the signal was connected, so the voice box needs this
    // first call.
    OnLanguageChanged();
    m_text->setFocus();
}

// The voices of the language, its usual one first.
void CSpeakTextDlg::OnLanguageChanged()
{
    // The voice box is refilled from scratch, so an earlier choice of voice is lost and the first
    // entry becomes current.
    FillSpeechVoices(m_voice, ChosenLanguageCode(m_language));
}

// Shows the error itself, so callers simply return on false. With an empty voice box the name
// passed is "", the same request FillSpeechVoices makes for the usual voice.
bool CSpeakTextDlg::ChosenVoice(CSpeechVoice& voice) const
{
    std::string error;
    if (ChooseSpeechVoice(ChosenLanguageCode(m_language), m_voice->currentText().toStdString(), voice, error))
        return true;
    ShowMessage(error, NoticeIcon::Warning);
    return false;
}

void CSpeakTextDlg::OnPlay()
{
    CSpeechVoice voice;
    if (!ChosenVoice(voice))
        return;
    const std::string reserved = TemporaryWavePath();
    if (reserved.empty()) {
        ShowMessage(tr("No temporary file could be made to play the text.").toStdString(), NoticeIcon::Warning);
        return;
    }
    // The sound goes beside the reserved file, not into it: a reserved "speakAb12Cd" gives
    // "speakAb12Cd.wav". Both have to be removed at the end.
    const std::string path = reserved + ".wav";
    std::string error;
    const std::string text = m_text->text().toStdString();
    if (!WithProgress([&](const SpeechProgress& progress) {
            return SpeakTextToFile(text, voice, path, error, progress);
        })) {
        // A cancel is the user's own doing and needs no message.
        if (error != kSpeakingCancelled)
            ShowMessage(error, NoticeIcon::Warning);
    } else {
        // Catching the playback failure here lets the removals below still run.
        try {
            PlayFile(path);
        } catch (const CTextException& e) {
            ShowMessage(e.what(), NoticeIcon::Warning);
        }
    }
    // Reached after success, failure and cancel alike; the sound file may not exist then, and the
    // result of remove is ignored.
    std::remove(path.c_str());
    std::remove(reserved.c_str());
}

void CSpeakTextDlg::OnSave()
{
    CSpeechVoice voice;
    if (!ChosenVoice(voice))
        return;
    const std::string name = m_name->text().toStdString();
    // The question comes up only when the name is taken. Declining leaves the dialog open with the
    // name selected, ready to be typed over.
    if (!FindRecordingFile(name).empty() &&
        !AskBeforeProceeding(this, windowTitle(),
                             tr("A recording named \"%1\" exists already. Replace it with the spoken text?")
                                 .arg(m_name->text()),
                             tr("&Replace"), tr("&Keep It"))) {
        m_name->setFocus();
        m_name->selectAll();
        return;
    }
    const std::string text = m_text->text().toStdString();
    std::string path, error;
    if (!WithProgress([&](const SpeechProgress& progress) {
            return SpeakIntoRecording(name, text, voice, path, error, progress);
        })) {
        ShowMessage(error, NoticeIcon::Warning);
        // The field at fault takes the focus: the name when it is refused,
        // else the text.
        std::string fileName, refusal;
        // Called again just for its verdict on the name; the file name and refusal text it fills
        // in are dropped.
        QLineEdit* field = MakeRecordingFileName(name, fileName, refusal) ? m_text : m_name;
        field->setFocus();
        field->selectAll();
        return;
    }
    // Stored before accept(), so the name is already there for whoever reacts to the dialog
    // closing.
    m_strSavedName = name;
    accept();
}

bool CSpeakTextDlg::WithProgress(const std::function<bool(const SpeechProgress&)>& speak)
{
    const auto begun = std::chrono::steady_clock::now();
    std::unique_ptr<CProgressWnd> window;
    return speak([&](double done) {
        // Time is checked only when the speaker reports progress. With reports at 100, 250 and 320
        // ms, the first two just return true and the third opens the window.
        if (!window && std::chrono::steady_clock::now() - begun > std::chrono::milliseconds(300)) {
            window = std::make_unique<CProgressWnd>(this, tr("Speaking"));
            window->SetRange(0, 100, 1);
        }
        if (!window)
            return true;
        // The fraction done becomes a whole percentage, rounded down: 0.456 gives 45.
        window->SetPos(static_cast<int>(done * 100));
        // Speaking holds up this thread, so pending events are handled here; otherwise a click on
        // Cancel would not be noticed by the check below.
        window->PumpMessages(true);
        return !window->IsCancelled();
    });
}

// OnPlay deletes the file as soon as this returns, so an override must be finished with it by
// then.
void CSpeakTextDlg::PlayFile(const std::string& path)
{
    PlayWaveFile(path);
}
