#pragma once
#include <QDialog>
#include <string>

#include "speech/ClockPhrases.h"

class QComboBox;

// Record Times' "Clock voice in a language...": picks a language of the
// installed phrase tables and speaks its 93 clock-voice words into the
// custom folder, replacing clock-voice files there only once confirmed.
class CClockVoiceLanguageDlg : public QDialog {
    Q_OBJECT
public:
    CClockVoiceLanguageDlg(QWidget* parent, const std::string& customFolder);

    // False (the user has been told why) when the phrase tables could not be read.
    bool HasLanguages() const;
    // Makes the chosen language's clock voice; closes the dialog when made.
    void OnMake();

protected:
    // Whether `count` clock-voice files already there may be replaced.
    virtual bool AskReplace(int count);

private:
    QComboBox* m_language = nullptr;
    CClockPhrases m_phrases;
    std::string m_strCustomFolder;
};
