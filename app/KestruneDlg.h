#pragma once
#include <QDialog>
#include <QTime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ClockVoiceWords.h"
#include "core/ScheduleRequest.h"
#include "model/MessageMoments.h"
#include "ui/ControlIds.h"
#include "ui/Question.h"

class CCallUpRecording;
class CDisplayDialog;
class CDisplayFeed;
class CRecordCollection;
class CRecording;
class CRecordSound;
class CWriteSoundFile;
class CListCtrlEx;
class CDynamicLED;
class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QStatusBar;
class QTimer;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
struct CDisplaySchedule;

// What the window's fields held at the last ReadWindow.
struct CWindowValues {
    std::string startHour, startMinute, stopHour, stopMinute;
    std::string intervalMinutes, intervalSeconds;
    std::string outputFile;
    int content = 0; // 0: a message of the choice, 1: "Next start + " minutes, 2: a call-up
    int timing = 0;  // 0: an offset in the interval, 1: after another message, 2: before each start
    std::string message, afterMessage, recordingName;
    std::string offsetMinutes = "00", offsetSeconds = "00", offsetTenths = "0";
    std::string nextStartMinutes;
    // A call-up (content 2, timing 2): its lead as typed, template, language
    // code and voice.
    std::string beforeTime = "3:00";
    std::string callUpTemplate, callUpLanguage, callUpVoice;
};

// The largest "Next start + " minutes: a day.

// The checks ReadWindow can run; none reads the fields silently. The
// schedule's are the core's own.
enum ReadCheck : unsigned {
    kReadScheduleRanges = kCheckRanges,    // start, stop and interval fields in range
    kReadStartBeforeStop = kCheckStartStop, // what Create needs
    kReadOutputName = kCheckOutput,         // the output file's name is usable
    kReadMessageEditor = 8,                 // the editor's offset, minutes and choice (the schedule is not checked)
};
constexpr unsigned kReadSchedule = kReadScheduleRanges | kReadOutputName;

// Command numbers of the menu bar.
enum KestruneCommand {
    ID_FILE_CREATE = 32771,
    ID_FILE_EXIT = 32772,
    ID_MESSAGE_MAINTENANCE = 32773,
    ID_MESSAGE_RECORDCLOCK = 32774,
    ID_HELP_ABOUT = 32777,
    ID_HELP_HELP = 32778,
    ID_FILE_EXPORT = 32780,
    ID_FILE_IMPORT = 32781,
    ID_FILE_DISPLAY = 32782, // the start clock display
    ID_FILE_PLAYONTIME = 32783,
    ID_FILE_SOUNDDEVICE = 32784, // the ALSA device to record from and play to
    ID_FILE_STARTLIST = 32785, // the start list
    ID_FILE_DELAY = 32786, // delay every start
    ID_MESSAGE_UNDOVOLUME = 32787, // undoes the last Amplify or Dampen
};

// The main window (kIdMainWindow): the schedule, the message list, the
// message editor and the voice panel over the one record collection. It owns
// no data: every change goes to the collection and the list is rebuilt from
// it. Split by concern: KestruneDlg.cpp (window, fields, enable rule, menus,
// keys, placement, closing), KestruneDlgLayout.cpp (the control table and
// the layouts), KestruneDlgList.cpp (the message list), KestruneDlgEditor.cpp
// (the choice boxes and editor).
class CKestruneDlg : public QDialog {
    Q_OBJECT
public:
    explicit CKestruneDlg(CRecordCollection& collection, QWidget* parent = nullptr);
    ~CKestruneDlg() override;

    // The capture threads Record and Record Clock use; without both,
    // recording says it is not available.
    void SetRecordThread(CRecordSound* thread) { m_pRecordThread = thread; }
    void SetWriteThread(CWriteSoundFile* thread) { m_pWriteThread = thread; }

    // Reads every field into Values(); runs the checks asked for (a
    // ReadCheck set), each refusal shown with the focus on its field.
    bool ReadWindow(unsigned checks);
    void WriteWindow();
    void LoadFromCollection();
    void UpdateControls();
    void FillList();
    void InsertRow(CRecording* message, int position);
    // The list's order of these messages (see FillList).
    std::vector<CRecording*> PlaceRows(const std::vector<CRecording*>& messages);
    void FillCombos();

    // The control or menu command with the number of its template.
    QWidget* GetDlgItem(int id) const;
    QAction* GetCommand(int command) const;

    // Help: the contents, or the topic of a context number (F1 opens 10).
    void ShowHelpContents();
    void ShowHelpTopic(int context);

    // Leaving: from E&xit (which also keeps the interval) or the window's close.
    void OnExit();
    // A signal (logout, shutdown) ends the program as a close does, without
    // a question: the questions and progress windows open are answered as
    // cancelled first.
    void CloseWithoutQuestions();

    // Called after every change to the configuration, so that it is saved as
    // it is made (the program's; tests may leave it unset).
    void SetChangeSaver(std::function<void()> save) { m_saveChanges = std::move(save); }

    const CWindowValues& Values() const { return m_values; }
    // The schedule the last successful ReadWindow read, as Create takes it.
    const CScheduleRequest& Request() const { return m_request; }
    // Update mode: Modify put a message in the editor.
    bool IsModifying() const { return m_bModify; }
    bool IsRecording() const { return m_bRecording; }

    // ---- The editor's buttons, the voice panel, the output commands, export
    // and import (KestruneDlgMessages.cpp, KestruneDlgVoice.cpp,
    // KestruneDlgOutput.cpp, KestruneDlgTransfer.cpp).
    void OnAdd();
    void OnUpdate();
    void OnModify();
    void OnCancel();
    void OnAddAfter();
    void OnDelete();
    void OnRecord();
    void OnPlayRecording();
    void ChangeRecordingVolume(int percentage);
    // Puts back the recording as it was before the last Amplify or Dampen,
    // unless it has changed since.
    void OnUndoVolume();
    // What the writer thread says (WM_RECORDING_FINISHED, or the failure).
    void OnRecordingFinished();
    void OnRecordingFailed(const std::string& text);
    void OnBrowse();
    // Where the output file is: a name without a folder is in the user's
    // Music folder.
    static std::string ResolveOutputPath(const std::string& name);
    std::string OutputPath() const;
    void OnCreate();
    void OnPlayOutput();
    // Opens the live window (LiveWindow.cpp), or raises the one playing.
    void OnPlayOnTime();
    // False when the user keeps the event's sound playing rather than leave.
    bool MayEndLiveSound();
    void OnExport();
    void OnImport();

    // The sound device (KestruneDlgDevice.cpp): chosen, remembered, and
    // named with what to do when it cannot be opened.
    void OnSoundDevice();
    void UseSoundDevice(const std::string& name);
    static void RestoreSoundDevice();
    static std::string SoundInputProblem(const std::string& reason);
    static std::string SoundOutputProblem(const std::string& reason);

    // The start clock display (KestruneDlgDisplay.cpp).
    void OnStartClockDisplay();
    std::optional<CDisplaySchedule> ReadDisplaySchedule();
    // The start clock's dialog, made hidden when there is none yet, and what
    // a playing tells what it plays.
    CDisplayDialog& DisplayDialog();
    std::shared_ptr<CDisplayFeed> DisplayFeed();

    // "Delay every start..." (KestruneDlgDelay.cpp).
    void OnDelayEveryStart();

    // Speech (KestruneDlgSpeech.cpp): "Speak text..." in the voice panel.
    void OnSpeakText();

protected:
    // The platform's file dialogs and file opener; empty when cancelled.
    // Virtual so that tests answer them without a modal loop.
    virtual std::string AskSaveFileName(const QString& title, const std::string& initial, const QString& filter,
                                        const QString& defaultSuffix);
    // `mayMake`: a folder the user names that does not exist yet is made.
    virtual std::string AskFolder(const QString& caption, bool mayMake = false);
    // A question before a step that cannot be undone, No the default (see
    // AskBeforeProceeding); true to go on.
    virtual bool AskToProceed(const QString& title, const QString& text, const QString& proceed,
                              const QString& keep);
    // The same with a third way between going on and keeping things.
    virtual ProceedAnswer AskToProceed(const QString& title, const QString& text, const QString& proceed,
                                       const QString& otherWay, const QString& keep);
    // A time of day, `suggested` filled in; nothing when cancelled.
    virtual std::optional<QTime> AskTimeOfDay(const QString& title, const QString& label, QTime suggested);
    // A whole number of minutes; nothing when cancelled.
    virtual std::optional<int> AskMinutes(const QString& title, const QString& label);
    // Empty when a player took the file, else why none could.
    virtual std::string OpenWithPlayer(const std::string& path);

private:
    void ConnectCommands();
    void ReturnToIdle();
    std::string MakeOffsetText() const;
    // The call-up kind (KestruneDlgCallUp.cpp).
    void OnCallUpLanguageChanged();
    std::optional<std::string> ReadCallUpLead();
    bool CheckCallUpWords(const QString& refusal);
    CRecording* AddCallUp();
    void UpdateCallUp(CCallUpRecording& callUp);
    void ShowCallUpInEditor(const CCallUpRecording& callUp);
    bool IsFinishing() const;
    void EnableWindow(bool enable);
    CWindowValues m_values;
    CScheduleRequest m_request; // what the last schedule read asks Create for
    CRecordSound* m_pRecordThread = nullptr;
    CWriteSoundFile* m_pWriteThread = nullptr;
    bool m_bRecording = false;
    bool m_bModify = false;
    // The last Amplify or Dampen: the file's bytes before and after it.
    struct CVolumeUndo {
        std::string path, name;
        std::vector<uint8_t> before, after;
    };
    std::optional<CVolumeUndo> m_volumeUndo;
    // The message Modify put in the editor: the list may be rebuilt (a new
    // interval) and lose its selection before Update.
    std::string m_strModifyName;
    // ---- end of that block

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildLayout(const std::vector<QGroupBox*>& groups, const std::vector<QLabel*>& labels);
    void BuildMenu();
    void ConnectControls();
    void OnInitDialog();
    void EndWindow(bool keepInterval);
    void RestorePlacement();
    void SavePlacement();
    void StoreSchedule(bool withInterval);
    void OnScheduleFieldEdited();
    void SaveChanges();
    void SaveChangesSoon();

    bool CheckRange(QLineEdit* field, const std::string& text, int low, int high);
    bool CheckSchedule(unsigned checks);
    QLineEdit* FieldOf(ScheduleField field) const;
    bool CheckMessageEditor();

    float EffectiveTime(CRecording* message);
    float StartWithinInterval(CRecording* message);
    CMessageMoments ListMoments();
    float DurationOf(CRecording* message);
    void SayProblems(const std::vector<std::string>& problems);
    std::string SoundsText(CRecording* message, float start, float duration, int interval);
    std::string SpokenTimeText(int minutes, float secondsIn) const;
    void WarnIfNoStartIsSpoken(int minutes);
    void UpdateSpokenTimeHint();
    std::string SelectionMarkName() const;
    void OnScheduleIntervalEdited(QLineEdit* field, int high);
    int ShownIntervalSeconds();

    CRecordCollection& m_collection;
    std::function<void()> m_saveChanges;
    QTimer* m_saveTimer = nullptr; // typing saves once it pauses

    QMenuBar* m_menu = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QWidget* m_client = nullptr;
    CListCtrlEx* m_list = nullptr;
    CDynamicLED* m_led = nullptr;
    QLineEdit* m_startHour = nullptr;
    QLineEdit* m_startMinute = nullptr;
    QLineEdit* m_stopHour = nullptr;
    QLineEdit* m_stopMinute = nullptr;
    QLineEdit* m_freqMinutes = nullptr;
    QLineEdit* m_freqSeconds = nullptr;
    QLineEdit* m_outputFile = nullptr;
    QLineEdit* m_nextStartMinutes = nullptr;
    QLineEdit* m_offsetMinutes = nullptr;
    QLineEdit* m_offsetSeconds = nullptr;
    QLineEdit* m_offsetTenths = nullptr;
    QComboBox* m_messageChoice = nullptr;
    QComboBox* m_afterChoice = nullptr;
    QComboBox* m_startFinish = nullptr;
    QComboBox* m_recordingName = nullptr;
    QRadioButton* m_contentMessage = nullptr;
    QRadioButton* m_contentNextStart = nullptr;
    QRadioButton* m_timingOffset = nullptr;
    QRadioButton* m_timingAfter = nullptr;
    QRadioButton* m_contentCallUp = nullptr;
    QRadioButton* m_timingBefore = nullptr;
    QLineEdit* m_callUpTemplate = nullptr;
    QComboBox* m_callUpLanguage = nullptr;
    QComboBox* m_callUpVoice = nullptr;
    QLineEdit* m_beforeTime = nullptr;
    QButtonGroup* m_contentGroup = nullptr;
    QButtonGroup* m_timingGroup = nullptr;
    QPushButton* m_add = nullptr;

    bool m_bWriting = false;           // WriteWindow is filling the fields
    bool m_bFilling = false;           // FillList is placing rows
    int m_nShownInterval = 0;          // seconds of the interval the bars show
    std::map<CRecording*, float> m_durations; // lengths measured during one FillList
    std::optional<CMessageMoments> m_moments; // during one FillList
};
