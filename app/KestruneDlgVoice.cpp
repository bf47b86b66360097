// The voice panel "(re)Record Message": record through the capture threads,
// play, amplify and dampen the recording named in the recording-name box.
#include <QComboBox>
#include <QPushButton>
#include <memory>

#include "app/KestruneApp.h"
#include "app/KestruneDlg.h"
#include "capture/RecordSound.h"
#include "core/RecordingName.h"
#include "capture/WriteSoundFile.h"
#include "core/AppPaths.h"
#include "core/FileNames.h"
#include "core/UserNotifier.h"
#include "platform/MessageIds.h"
#include "platform/PlaySound.h"
#include "sound/Wave.h"
#include "ui/ComboBoxText.h"
#include "ui/DynamicLED.h"
#include "ui/RecordingNotifyRelay.h"

namespace {

QPushButton* RecordButton(const CKestruneDlg& dlg)
{
    return qobject_cast<QPushButton*>(dlg.GetDlgItem(kIdRecord));
}

} // namespace

void CKestruneDlg::OnRecord()
{
    const std::string name = GetText(m_recordingName);
    if (m_bRecording) {
        // Stopping: the panel returns to idle when the writer has completed
        // the file. Pressed again meanwhile, it only asks again.
        RecordButton(*this)->setText(QStringLiteral("&Start Recording"));
        m_pRecordThread->PostThreadMessage(WM_RECORD_STOP);
        FillCombos();
        SelectString(m_recordingName, name);
        RecordButton(*this)->setEnabled(false);
        return;
    }

    std::string fileName;
    std::string refusal;
    if (!MakeRecordingFileName(name, fileName, refusal)) {
        ShowMessage(refusal, NoticeIcon::Warning);
        m_recordingName->setFocus();
        return;
    }
    // Without both threads a recording could never start, or never be heard
    // of again.
    CKestruneApp* app = GetApp();
    if (!m_pRecordThread || !app || !app->m_pWriteThread) {
        ShowMessage("Sound recording is not available.", NoticeIcon::Warning);
        return;
    }
    m_led->SwitchOn(true);
    RecordButton(*this)->setText(QStringLiteral("&Stop Recording"));
    m_recordingName->setEnabled(false);

    RecordingNotifyRelay().Attach(
        this, [this] { OnRecordingFinished(); }, [this](const std::string& text) { OnRecordingFailed(text); });
    app->SetRecordingNotifyWindow(&RecordingNotifyRelay());
    m_bRecording = true;
    const std::string path = GetAppPaths().customFolder + "/" + fileName;
    if (!m_pRecordThread->PostThreadMessage(WM_RECORD_START, 0, std::make_unique<CTextRecord>(path)))
        ReturnToIdle();
}

void CKestruneDlg::ReturnToIdle()
{
    m_bRecording = false;
    m_led->SwitchOn(false);
    m_recordingName->setEnabled(true);
    RecordButton(*this)->setText(QStringLiteral("&Start Recording"));
    RecordButton(*this)->setEnabled(true);
}

// WM_RECORDING_FINISHED. The choice boxes are refilled as well, so that a
// file the writer created only after Stop is offered too.
void CKestruneDlg::OnRecordingFinished()
{
    if (!m_bRecording)
        return;
    ReturnToIdle();
    const std::string name = GetText(m_recordingName);
    FillCombos();
    SelectString(m_recordingName, name);
    FillList();
}

// The recording could not start, or its file could not be created or
// written: say why and take the next recording.
void CKestruneDlg::OnRecordingFailed(const std::string& text)
{
    if (m_bRecording)
        OnRecordingFinished();
    ShowMessage(text, NoticeIcon::Warning);
}

// Plays the recording as named, found whatever the case of its file name.
void CKestruneDlg::OnPlayRecording()
{
    const std::string name = GetText(m_recordingName);
    if (name.empty() || !CheckRecordingNameCharacters(name).empty())
        return;
    PlayFileInFolder(GetAppPaths().customFolder, name + ".wav");
}

// Amplify (+20) and Dampen (-15): every sample of the named recording
// scaled by (100 + percentage) / 100.
void CKestruneDlg::ChangeRecordingVolume(int percentage)
{
    const std::string name = GetText(m_recordingName);
    if (name.empty()) {
        ShowMessage("No recording selected", NoticeIcon::Warning);
        return;
    }
    const std::string refusal = CheckRecordingNameCharacters(name);
    if (!refusal.empty()) {
        ShowMessage(refusal, NoticeIcon::Warning);
        return;
    }
    const std::string fileName = MakeWaveFileName(name);
    const std::string path = FindFileNoCase(GetAppPaths().customFolder, fileName);
    if (path.empty()) {
        ShowMessage("Message " + fileName + ": Recording doesn't exist", NoticeIcon::Warning);
        return;
    }
    CWave wave(path);
    if (!wave.IsValid()) {
        ShowMessage(wave.GetErrorText(), NoticeIcon::Warning);
        return;
    }
    wave.ApplyGain(static_cast<float>(100 + percentage) / 100.0f);
    if (!wave.Save()) {
        ShowMessage(wave.GetErrorText(), NoticeIcon::Warning);
        return;
    }
    ShowMessage("Volume modified", NoticeIcon::Information);
}
