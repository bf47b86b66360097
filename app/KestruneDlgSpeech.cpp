// The voice panel's "Speak text...": a typed text becomes a recording, which
// the recording-name box then shows as after a microphone recording.
#include <QComboBox>

#include "app/KestruneDlg.h"
#include "ui/ComboBoxText.h"
#include "ui/SpeakTextDlg.h"

void CKestruneDlg::OnSpeakText()
{
    if (m_bRecording)
        return;
    CSpeakTextDlg dlg(this, GetText(m_recordingName));
    if (dlg.exec() != QDialog::Accepted)
        return;
    FillCombos();
    SelectString(m_recordingName, dlg.GetSavedName());
    FillList();
}
