// The voice panel's "Speak text...": a typed text becomes a recording, which
// the recording-name box then shows as after a microphone recording.
#include <QComboBox>
#include <QPushButton>

#include "app/KestruneDlg.h"
#include "ui/ComboBoxText.h"
#include "ui/DialogUnits.h"
#include "ui/SpeakTextDlg.h"

void CKestruneDlg::AddSpeechControls()
{
    auto* speak = new QPushButton(QStringLiteral("Speak text..."), m_client);
    speak->setAutoDefault(false);
    SetControlId(speak, kSpeakTextId);
    // To the right of Dampen, inside the "(re)Record Message" group.
    speak->setGeometry(CDialogUnits(m_client->font()).ToPixels(395, 279, 40, 15));
    connect(speak, &QPushButton::clicked, this, &CKestruneDlg::OnSpeakText);
}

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
