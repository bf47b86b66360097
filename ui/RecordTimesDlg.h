#pragma once
#include "ui/ControlIds.h"
#include <QDialog>
#include <QElapsedTimer>
#include <string>

class CColorStatic;
class CDynamicLED;
class CRecordSound;
class CWriteSoundFile;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

// A horizontal up-down control without a buddy. It only reports steps (held
// down, they grow to 5 after 2 s and 20 after 5 s); its owner decides the
// position and sets it.
class CSpinButtonCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CSpinButtonCtrl(QWidget* parent = nullptr);

    void SetRange(int lower, int upper);
    void SetPos(int pos);
    int GetPos() const { return m_nPos; }
    int GetLower() const { return m_nLower; }
    int GetUpper() const { return m_nUpper; }

signals:
    void DeltaPos(int delta);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

public:
    QSize sizeHint() const override;

private:
    void OnArrow(int direction);

    QToolButton* m_down;
    QToolButton* m_up;
    QElapsedTimer m_held; // since the arrow was pressed
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
};

// The Record Times dialog (136): steps through the 93 clock-voice entries,
// plays an entry's own recording and records a new one through the capture
// threads into the custom-recordings folder.
class CRecordTimesDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kEntryCount = 93;

    // Either thread may be null (no sound capture): Start/Stop is then disabled.
    CRecordTimesDlg(QWidget* parent, CRecordSound* recordThread, CWriteSoundFile* writeThread);
    ~CRecordTimesDlg() override;

    // The file an entry records to, and the text it shows.
    static std::string GetEntryFileName(int index);
    static std::string GetEntryLabel(int index);

    // The control with the number of its template.
    QWidget* GetDlgItem(int id) const;

    // The spin's notification: a step of `delta` entries, wrapping at the ends.
    void OnDeltaPos(int delta);
    void OnPlay();
    void OnStartStop();
    // What the writer thread says, on this window's thread.
    void OnRecordingFinished();
    void OnRecordingFailed(const std::string& text);
    // Speech: the clock voice of a language, spoken into the custom folder.
    static constexpr int kClockVoiceLanguageId = kIdClockVoiceLanguage;
    void OnClockVoiceLanguage();

    int m_nIndex = 0;
    bool m_bRecording = false;
    CRecordSound* m_pRecordThread;

public slots:
    void done(int result) override;

private:
    void BuildControls();
    void OnInitDialog();
    void ReturnToIdle();
    void SetNotifyWindow();
    // The entry's large label, and what it records and whether the user has
    // a recording of it.
    void ShowEntry();
    QString EntryAbout() const;

    QCheckBox* m_sequential = nullptr;
    QPushButton* m_startStop = nullptr;
    CSpinButtonCtrl* m_spin = nullptr;
    CDynamicLED* m_led = nullptr;
    CColorStatic* m_label = nullptr;
    QLabel* m_about = nullptr;
    CWriteSoundFile* m_pWriteThread;
    std::string m_strCustomFolder;
};
