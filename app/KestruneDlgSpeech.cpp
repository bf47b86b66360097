// The voice panel's "Speak text...": a typed text becomes a recording, which
// the recording-name box then shows as after a microphone recording.
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "app/KestruneDlg.h"
#include "ui/ComboBoxText.h"
#include "ui/DialogUnits.h"
#include "ui/SpeakTextDlg.h"

void CKestruneDlg::AddSpeechControls()
{
    auto* speak = new QPushButton(tr("Speak text..."), m_client);
    speak->setAutoDefault(false);
    speak->setToolTip(tr("Make a recording of this name from a typed text"));
    SetControlId(speak, kSpeakTextId);
    // To the right of Dampen, in the "(re)Record Message" frame.
    m_voiceRow->addWidget(speak);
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
