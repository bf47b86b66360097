#pragma once
#include <QDialog>
#include <QTime>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "live/LiveFollower.h"
#include "live/LiveSession.h"
#include "ui/Question.h"

class CKestruneDlg;
class CRecordCollection;
class ILiveSink;
class QLabel;
class QPushButton;
class QTimer;

// The window of one playing on time: a large clock, the countdown to the
// file's start or the next start, the message sounding and the next one, the
// measured error and whether the system clock is synchronised, and Stop.
// The player runs on a thread of its own; closing the window stops it. Given
// a reader of the saved configuration, it follows saved changes and says
// what each changed.
class CLiveWindow : public QDialog {
    Q_OBJECT
public:
    CLiveWindow(CLiveSession session, std::unique_ptr<ILiveSink> sink, QWidget* parent = nullptr,
                CLiveFollower::Reader follow = {});
    ~CLiveWindow() override;

    // Stops at once. Stop, Escape and closing the window ask first, with
    // keep playing as the default: the event's sound must not end on one key.
    void Stop();
    bool AskAndStop();
    bool IsPlaying() const { return m_thread.joinable() && !m_done; }
    // What "Play on time" does once the sound was stopped: the program opens
    // a new window that joins the schedule at the due sample.
    void SetPlayAgain(std::function<void()> playAgain) { m_playAgain = std::move(playAgain); }
    // A line of its own under the status, for what the window cannot say
    // by itself; the follower's news replaces it.
    void SetNote(const QString& note);
    // Shows what plays on the start clock until the playing ends.
    void ShowOn(std::shared_ptr<CDisplayFeed> display);
    // Reads what the player said last into the labels (a timer does it).
    void Refresh();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    class CRelay;
    void Run();
    QLabel* AddLabel(const char* name, int pointSize = 0);

    std::unique_ptr<ISampleSource> m_source;
    std::unique_ptr<ILiveSink> m_sink;
    CSystemClock m_playerClock;
    std::unique_ptr<CLivePlayer> m_player;
    std::unique_ptr<CRelay> m_relay;
    std::unique_ptr<CLiveFollower> m_follower;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    std::mutex m_mutex; // guards what the player thread leaves below
    CLiveStatus m_status;
    bool m_haveStatus = false;
    LiveEnd m_end = LiveEnd::Finished;
    std::string m_failure;
    std::function<void()> m_playAgain;
    std::string m_change; // what became of the last change

    QLabel* m_clock = nullptr;
    QLabel* m_countdown = nullptr;
    QLabel* m_now = nullptr;
    QLabel* m_next = nullptr;
    QLabel* m_error = nullptr;
    QLabel* m_sync = nullptr;
    QLabel* m_state = nullptr;
    QLabel* m_changeLabel = nullptr;
    QPushButton* m_stopButton = nullptr;
    QPushButton* m_playAgainButton = nullptr;
    QTimer* m_timer = nullptr;
};

// The configuration as saved now, with its own schedule: what the window
// saves is what plays. False with the reason.
bool ReadSavedConfiguration(CRecordCollection& collection, CScheduleRequest& request, std::string& why);

// What Play on time asks: whether to create a missing or stale output (a
// stale one may also be played as it is), and then the time of its first
// sample; nothing when cancelled.
struct LiveQuestions {
    std::function<ProceedAnswer(const QString& text, bool stale)> create;
    std::function<std::optional<QTime>(QTime suggested)> firstSample;
};

// Opens the live window for the main window's schedule and output on the
// program's sound device; nullptr, with the reason shown, when it cannot.
// While one is open it is raised instead. An output that is missing or does
// not hold what the configuration makes is created again only when `ask`
// agrees; else nothing plays, or the file plays as it is.
CLiveWindow* OpenLiveWindow(CKestruneDlg& dlg, CRecordCollection& collection, const LiveQuestions& ask);

