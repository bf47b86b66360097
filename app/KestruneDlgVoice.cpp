// The voice panel "(re)Record Message": record through the capture threads,
// play, amplify and dampen the recording named in the recording-name box.
#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/KestruneDlg.h"
#include "capture/RecordSound.h"
#include "core/RecordingName.h"
#include "capture/WriteSoundFile.h"
#include "core/AppPaths.h"
#include "core/AtomicFile.h"
#include "core/FileNames.h"
#include "core/UserNotifier.h"
#include "platform/MessageIds.h"
#include "platform/PlaySound.h"
#include "sound/Wave.h"
#include "ui/ComboBoxText.h"
#include "ui/DynamicLED.h"
#include "ui/RecordingNotifyRelay.h"

namespace {

// The largest sample magnitude of 16-bit little-endian samples.
int PeakOf(const std::vector<uint8_t>& data)
{
    int peak = 0;
    for (size_t i = 0; i + 1 < data.size(); i += 2)
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<int16_t>(data[i] | data[i + 1] << 8))));
    return peak;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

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
        RecordButton(*this)->setText(tr("&Record"));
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
    if (!m_pRecordThread || !m_pWriteThread) {
        ShowMessage(tr("Sound recording is not available.").toStdString(), NoticeIcon::Warning);
        return;
    }
    // Found whatever the case of its name, so that a new recording replaces it
    // rather than lying beside it under another case.
    const std::string existing = FindRecordingFile(name);
    if (!existing.empty() &&
        !AskToProceed(tr("Record"),
                      tr("A recording named \"%1\" exists already. Replace it with a new recording from the "
                         "microphone?")
                          .arg(QString::fromStdString(name)),
                      tr("&Replace"), tr("&Keep It")))
        return;
    m_led->SwitchOn(true);
    RecordButton(*this)->setText(tr("&Stop Recording"));
    m_recordingName->setEnabled(false);

    RecordingNotifyRelay().Attach(
        this, [this] { OnRecordingFinished(); }, [this](const std::string& text) { OnRecordingFailed(text); });
    m_pWriteThread->SetNotifyWindow(&RecordingNotifyRelay());
    m_bRecording = true;
    const std::string path = existing.empty() ? GetAppPaths().customFolder + "/" + fileName : existing;
    if (!m_pRecordThread->PostThreadMessage(WM_RECORD_START, 0, std::make_unique<CTextRecord>(path)))
        ReturnToIdle();
}

void CKestruneDlg::ReturnToIdle()
{
    m_bRecording = false;
    m_led->SwitchOn(false);
    m_recordingName->setEnabled(true);
    RecordButton(*this)->setText(tr("&Record"));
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
    // The device's failure comes as "WAVEIN:<number>:<reason>".
    const std::string device = "WAVEIN:";
    const size_t reason = text.find(':', device.size());
    if (text.rfind(device, 0) == 0 && reason != std::string::npos)
        ShowMessage(SoundInputProblem(text.substr(reason + 1)), NoticeIcon::Warning);
    else
        ShowMessage(text, NoticeIcon::Warning);
}

// Plays the recording as named, found whatever the case of its file name.
void CKestruneDlg::OnPlayRecording()
{
    const std::string name = GetText(m_recordingName);
    if (name.empty() || !CheckRecordingNameCharacters(name).empty())
        return;
    if (std::string error; !PlayFileInFolder(GetAppPaths().customFolder, name + ".wav", error))
        ShowMessage(error, NoticeIcon::Warning);
}

// Amplify (+20) and Dampen (-15): every sample of the named recording
// scaled by (100 + percentage) / 100.
void CKestruneDlg::ChangeRecordingVolume(int percentage)
{
    const std::string name = GetText(m_recordingName);
    if (name.empty()) {
        ShowMessage(tr("No recording selected").toStdString(), NoticeIcon::Warning);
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
        ShowMessage(tr("Message %1: Recording doesn't exist").arg(QString::fromStdString(fileName)).toStdString(), NoticeIcon::Warning);
        return;
    }
    CWave wave(path);
    if (!wave.IsValid()) {
        ShowMessage(wave.GetErrorText(), NoticeIcon::Warning);
        return;
    }
    float factor = static_cast<float>(100 + percentage) / 100.0f;
    QString done = percentage > 0 ? tr("\"%1\" is %2 % louder.") : tr("\"%1\" is %2 % softer.");
    done = done.arg(QString::fromStdString(name)).arg(std::abs(percentage));
    // Amplify stops at the level that does not clip, and says so.
    const int peak = PeakOf(wave.GetData());
    if (factor > 1 && peak * factor > 32767) {
        const float limit = 32767.0f / static_cast<float>(peak);
        const double clipDb = 20 * std::log10(peak * factor / 32767.0);
        if (limit <= 1.001f) {
            m_statusBar->showMessage(tr("\"%1\" is as loud as it can be: %2 % more would clip it by %3 dB. "
                                        "Nothing was changed.")
                                         .arg(QString::fromStdString(name))
                                         .arg(percentage)
                                         .arg(clipDb, 0, 'f', 1));
            return;
        }
        done = tr("\"%1\" is %2 % louder, as loud as it can be: %3 % would have clipped it by %4 dB.")
                   .arg(QString::fromStdString(name))
                   .arg(static_cast<int>((limit - 1) * 100))
                   .arg(percentage)
                   .arg(clipDb, 0, 'f', 1);
        factor = limit;
    }
    std::vector<uint8_t> before = ReadFileBytes(path);
    wave.ApplyGain(factor);
    if (!wave.Save()) {
        ShowMessage(wave.GetErrorText(), NoticeIcon::Warning);
        return;
    }
    m_volumeUndo = CVolumeUndo{path, name, std::move(before), ReadFileBytes(path)};
    GetCommand(ID_MESSAGE_UNDOVOLUME)->setEnabled(true);
    // The status bar says it: no box to click away at every press.
    m_statusBar->showMessage(done + QLatin1Char(' ') +
                             tr("%1 undoes it.").arg(GetCommand(ID_MESSAGE_UNDOVOLUME)->shortcut().toString(
                                 QKeySequence::NativeText)));
}

void CKestruneDlg::OnUndoVolume()
{
    if (!m_volumeUndo)
        return;
    const CVolumeUndo undo = std::move(*m_volumeUndo);
    m_volumeUndo.reset();
    GetCommand(ID_MESSAGE_UNDOVOLUME)->setEnabled(false);
    const QString name = QString::fromStdString(undo.name);
    // A recording made or changed since is the user's newer work: kept.
    if (ReadFileBytes(undo.path) != undo.after) {
        ShowMessage(tr("\"%1\" has changed since its volume was changed; it is kept as it is now.").arg(name).toStdString(),
                    NoticeIcon::Information);
        return;
    }
    const CFileReplaceResult result = ReplaceFileAtomically(
        undo.path,
        [&undo](int fd, std::string& error) { return WriteAllAt(fd, 0, undo.before.data(), undo.before.size(), error); },
        false, LinkAtPath::ReplaceLink);
    if (!result.ok) {
        ShowMessage(tr("\"%1\" could not be put back: %2").arg(name, QString::fromStdString(result.error)).toStdString(),
                    NoticeIcon::Warning);
        return;
    }
    m_statusBar->showMessage(tr("\"%1\" is back as it was before the last Amplify or Dampen.").arg(name));
}
