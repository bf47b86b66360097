#pragma once
#include <QDialog>
#include <functional>
#include <string>

#include "speech/SpeechVoices.h"

class QComboBox;
class QLineEdit;

// Speak text: a typed text, spoken in a language with a voice, heard with
// Play and saved with Save as a recording of the custom folder, under the
// same name rules as a microphone recording.
class CSpeakTextDlg : public QDialog {
    Q_OBJECT
public:
    CSpeakTextDlg(QWidget* parent, const std::string& name);

    // The recording's name once Save has written it; empty before.
    const std::string& GetSavedName() const { return m_strSavedName; }

    void OnLanguageChanged();
    void OnPlay();
    void OnSave();

protected:
    // Plays a WAV file and returns when it has ended; throws its failure text.
    virtual void PlayFile(const std::string& path);

private:
    bool ChosenVoice(CSpeechVoice& voice) const;
    // Runs `speak`; when it takes longer than a moment, a progress window
    // shows how far the voice has come and its Cancel stops it.
    bool WithProgress(const std::function<bool(const SpeechProgress&)>& speak);

    QLineEdit* m_text = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_language = nullptr;
    QComboBox* m_voice = nullptr;
    std::string m_strSavedName;
};
