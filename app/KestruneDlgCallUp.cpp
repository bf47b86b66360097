// The message editor's call-up: M:SS before each start it speaks the start
// list's entries of that start, from a template, in a language and voice.
// Its checks and refusals are the command line's `add --call-up`.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "app/KestruneDlg.h"
#include "core/ScheduleRequest.h"
#include "core/ScheduleText.h"
#include "core/TimingText.h"
#include "core/UserNotifier.h"
#include "model/CallUpRecording.h"
#include "model/RecordCollection.h"
#include "speech/CallUpText.h"
#include "speech/SpeechVoices.h"
#include "ui/SpeechChoiceBoxes.h"

namespace {

void FocusOn(QWidget* field)
{
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

} // namespace

// The voices of the chosen language, and the template it says when the
// field is left empty.
void CKestruneDlg::OnCallUpLanguageChanged()
{
    const std::string code = ChosenLanguageCode(m_callUpLanguage);
    FillSpeechVoices(m_callUpVoice, code);
    m_callUpTemplate->setPlaceholderText(QString::fromStdString(DefaultCallUpTemplate(code)));
}

// The lead typed as M:SS or M:SS.t, as the timing text MM:SS.t. The parts
// are read as the command line reads --before ("3" is 3:00), but an empty
// field is refused, never read as 0; a part out of range is said with its
// name and the focus goes to the field.
std::optional<std::string> CKestruneDlg::ReadCallUpLead()
{
    const std::string& text = m_values.beforeTime;
    const std::string minutes = GetField(text, 0, ':', "");
    const std::string rest = GetField(text, 1, ':', "");
    const std::string seconds = GetField(rest, 0, '.', "");
    const std::string tenths = GetField(rest, 1, '.', "").substr(0, 1);
    const std::pair<QString, std::optional<std::string>> parts[] = {
        {tr("Before each start, minutes"), CheckIntegerField(text.empty() ? "x" : minutes, 0, 59)},
        {tr("Before each start, seconds"), CheckIntegerField(seconds, 0, 59)},
        {tr("Before each start, tenths"), CheckIntegerField(tenths, 0, 9)},
    };
    for (const auto& [name, problem] : parts) {
        if (problem) {
            QString said = QString::fromStdString(*problem);
            said[0] = said[0].toLower();
            ShowMessage((name + QStringLiteral(": ") + said).toStdString(), NoticeIcon::Information);
            FocusOn(m_beforeTime);
            return std::nullopt;
        }
    }
    return TimingText(AtoI(minutes) * 600 + AtoI(seconds) * 10 + AtoI(tenths));
}

// The template and the voice, refused as the command line refuses them;
// `refusal` heads the text ("Couldn't add the call-up: ").
bool CKestruneDlg::CheckCallUpWords(const QString& refusal)
{
    std::string problem = CheckCallUpTemplate(m_values.callUpTemplate);
    QWidget* field = m_callUpTemplate;
    CSpeechVoice voice;
    if (problem.empty() && !ChooseSpeechVoice(m_values.callUpLanguage, m_values.callUpVoice, voice, problem))
        field = m_callUpVoice;
    if (problem.empty())
        return true;
    ShowMessage((refusal + QString::fromStdString(problem)).toStdString(), NoticeIcon::Warning);
    FocusOn(field);
    return false;
}

CRecording* CKestruneDlg::AddCallUp()
{
    const std::optional<std::string> lead = ReadCallUpLead();
    const QString refusal = tr("Couldn't add the call-up: ");
    if (!lead || !CheckCallUpWords(refusal))
        return nullptr;
    CRecording* added = m_collection.AddRecord(std::make_unique<CCallUpRecording>(
        FreeCallUpName(m_collection), *lead, m_values.callUpTemplate, m_values.callUpLanguage, m_values.callUpVoice));
    if (!added) {
        ShowMessage((refusal + QString::fromStdString(m_collection.GetErrorText())).toStdString(), NoticeIcon::Warning);
        return nullptr;
    }
    if (m_collection.GetStartListFile().empty())
        ShowMessage(tr("There is no start list yet: import one with File > Start list... so that the call-up has "
                       "names to call.")
                        .toStdString(),
                    NoticeIcon::Information);
    return added;
}

// Update mode's Add for a call-up: its lead, template, language and voice.
void CKestruneDlg::UpdateCallUp(CCallUpRecording& callUp)
{
    const std::optional<std::string> lead = ReadCallUpLead();
    if (!lead || !CheckCallUpWords(tr("Couldn't change the call-up: ")))
        return;
    m_collection.ModifyRecord(callUp.GetName(), true, false, *lead, false, "", "");
    callUp.SetWords(m_values.callUpTemplate, m_values.callUpLanguage, m_values.callUpVoice);
    m_bModify = false;
    SaveChanges();
    FillCombos();
    FillList();
    UpdateControls();
}

void CKestruneDlg::ShowCallUpInEditor(const CCallUpRecording& callUp)
{
    m_contentCallUp->setChecked(true);
    m_timingBefore->setChecked(true);
    m_beforeTime->setText(QString::fromStdString(callUp.GetTimingTime()));
    ChooseLanguageCode(m_callUpLanguage, callUp.GetLanguage().empty() ? kDefaultLanguage : callUp.GetLanguage());
    OnCallUpLanguageChanged();
    if (!callUp.GetVoice().empty())
        m_callUpVoice->setCurrentIndex(m_callUpVoice->findText(QString::fromStdString(callUp.GetVoice())));
    m_callUpTemplate->setText(QString::fromStdString(callUp.GetTemplate()));
}
