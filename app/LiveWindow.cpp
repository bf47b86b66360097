/*
 * Plays the output file in step with the wall clock in a window of its own, after settling whether
 * that file can be played, has to be created again or is played as it is. OpenLiveWindow prepares
 * a session, asks the user through callbacks and builds the window, whose constructor starts a
 * thread that plays until the sound ends or m_stop is set. Status, notes and the end result reach
 * the window through members guarded by m_mutex, and a timer's Refresh turns them into label
 * texts. The follower holds the current session and sits between the player and the relay.
 * Stopping sets m_stop and joins the thread before the objects it uses go away.
 */
#include "app/LiveWindow.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/KestruneDlg.h"
#include "core/AppPaths.h"
#include "core/SoundFormat.h"
#include "core/TimingText.h"
#include "core/ScheduleRequest.h"
#include "core/UserNotifier.h"
#include "live/AlsaSink.h"
#include "core/WallTime.h"
#include "live/OutputRemake.h"
#include "model/RecordCollection.h"
#include "platform/SoundDevice.h"
#include "ui/ControlIds.h"
#include "ui/Question.h"

// Handed to the follower as its reader, so the session can be made anew from the saved file. On
// false, `why` holds the reason; the collection may already be loaded by then, as the schedule
// check comes second.
bool ReadSavedConfiguration(CRecordCollection& collection, CScheduleRequest& request, std::string& why)
{
    if (!collection.Load(GetAppPaths().configFile)) {
        why = collection.GetErrorText();
        return false;
    }
    // The stored times are split into fields because CheckSchedule works on fields; it also fills
    // the request, so a schedule it refuses yields no usable request.
    const CScheduleFields fields = SplitSchedule(collection.GetStartTime(), collection.GetStopTime(),
                                                 collection.GetFrequency(), collection.GetFileName());
    if (auto problem = CheckSchedule(fields, kCheckAll, request)) {
        why = problem->message;
        return false;
    }
    return true;
}

namespace {

// Hours are not wrapped at 24, so a start thirty hours away shows as 30:00:00.
QString Countdown(WallNs span)
{
    // Rounded up, so 00:00:00 appears only once the moment has come: 0.4 s left shows 00:00:01,
    // and 3725.2 s becomes 3726, shown as 01:02:06.
    const long long seconds = (span + kNsPerSecond - 1) / kNsPerSecond;
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

QString SoundLength(uint64_t samples)
{
    // Tenths of a second: multiplying before the division keeps the fraction, so samples worth 2.5
    // s give 25 rather than 20.
    return QString::fromStdString(LengthText(static_cast<int64_t>(samples * 10 / kSampleRate), false));
}

uint64_t FileLength(const std::string& path)
{
    // The length is only wanted for the wording of a question, so a failure to open the file must
    // not keep that question from being asked.
    try {
        return OpenSampleSource(path)->GetTotalSamples();
    } catch (const std::exception&) {
        return 0; // a file that does not read holds nothing playable
    }
}

// What Play on time asks before it creates the output (again), and what it
// says when the answer is No.
QString CreateQuestion(const std::string& output, const CLiveSession& planned, const CRemade& made)
{
    const QString file = QString::fromStdString(output);
    if (made.wasMissing)
        return CLiveWindow::tr("There is no %1 yet. Create it now (%2 of sound) and play it on time?")
            .arg(file, SoundLength(planned.totalSamples));
    // The clock time at which the first difference would be heard: with a planOrigin of 09:00:00
    // and a difference 90 s into the sound, 09:01:30. Here `differences` must not be empty; the
    // missing-file case, which has nothing to compare, has returned above.
    const CHighTime from = planned.planOrigin + SamplesToSpan(made.differences.front().first);
    return CLiveWindow::tr("%1 does not hold what the schedule and its messages make now: it holds %2 of sound, "
                           "they make %3, and the two differ from %4 on. Create it again and play the new file on "
                           "time?")
        .arg(file, SoundLength(FileLength(output)), SoundLength(planned.totalSamples),
             QString::fromStdString(from.Format("%H:%M:%S")));
}

QString NotPlayedReason(const std::string& output, const CRemade& made)
{
    const QString file = QString::fromStdString(output);
    if (made.wasMissing)
        return CLiveWindow::tr("Nothing plays: there is no %1 yet. Press Create, then Play on time.").arg(file);
    return CLiveWindow::tr("Nothing plays: %1 is not what the schedule and its messages make now, and played on "
                           "time it would sound the wrong messages at the wrong moments. Press Create, then Play on "
                           "time.")
        .arg(file);
}

} // namespace

// Keeps what the player says for the window's timer to read.
class CLiveWindow::CRelay : public ILiveObserver {
public:
    explicit CRelay(CLiveWindow& window) : m_window(window) {}
    // Playing runs in m_thread while Qt widgets belong to the GUI thread, so this only stores a
    // copy. m_haveStatus tells Refresh that m_status is a real report and not its initial value.
    void OnStatus(const CLiveStatus& status) override
    {
        std::lock_guard lock(m_window.m_mutex);
        m_window.m_status = status;
        m_window.m_haveStatus = true;
    }

private:
    CLiveWindow& m_window;
};

// The player is built from *m_source and *m_sink, so both members must be initialised before it. A
// session comes with its source still inside; the source is moved out here and the rest goes to
// the follower. An empty `follow` means the session stays as it was given.
CLiveWindow::CLiveWindow(CLiveSession session, std::unique_ptr<ILiveSink> sink, QWidget* parent,
                         CLiveFollower::Reader follow)
    : QDialog(parent), m_source(std::move(session.source)), m_sink(std::move(sink)),
      m_player(std::make_unique<CLivePlayer>(*m_source, *m_sink, m_playerClock)),
      m_relay(std::make_unique<CRelay>(*this))
{
    // Taken now, because the session is moved into the follower below.
    m_player->SetMarks(session.Marks());
    // Noted before `follow` is moved from, after which testing it would tell nothing.
    const bool following = static_cast<bool>(follow);
    // The follower's messages go into m_change for the next Refresh to show, instead of opening a
    // box over the playing window.
    m_follower = std::make_unique<CLiveFollower>(
        *m_player, std::make_shared<const CLiveSession>(std::move(session)), std::move(follow),
        [this](const std::string& text, NoticeIcon) {
            std::lock_guard lock(m_mutex);
            m_change = text;
        },
        m_relay.get());
    // The player reports to the follower, which was given the relay as its last argument; setting
    // the relay here directly would leave the follower out of the chain.
    m_player->SetObserver(m_follower.get());
    if (following) {
        const CAppPaths& paths = GetAppPaths();
        m_follower->Watch({paths.dataFolder, paths.customFolder}, std::chrono::milliseconds(300));
    }
    setWindowTitle(tr("Play on time"));
    setObjectName(QStringLiteral("liveWindow"));
    auto* layout = new QVBoxLayout(this);
    m_clock = AddLabel("liveClock", 40);
    m_countdown = AddLabel("liveCountdown", 16);
    m_now = AddLabel("liveNow");
    m_next = AddLabel("liveNext");
    m_error = AddLabel("liveError");
    m_sync = AddLabel("liveSync");
    m_state = AddLabel("liveState");
    m_changeLabel = AddLabel("liveChange");
    m_changeLabel->setWordWrap(true);
    for (QLabel* label : {m_clock, m_countdown, m_now, m_next, m_error, m_sync, m_state, m_changeLabel})
        layout->addWidget(label);
    m_stopButton = new QPushButton(tr("&Stop"), this);
    m_stopButton->setObjectName(QStringLiteral("liveStop"));
    layout->addWidget(m_stopButton);
    connect(m_stopButton, &QPushButton::clicked, this, &CLiveWindow::AskAndStop);
    m_playAgainButton = new QPushButton(tr("&Play on time"), this);
    m_playAgainButton->setObjectName(QStringLiteral("livePlayAgain"));
    m_playAgainButton->setToolTip(tr("Play the output again from the moment the clock has reached"));
    m_playAgainButton->hide();
    layout->addWidget(m_playAgainButton);
    connect(m_playAgainButton, &QPushButton::clicked, this, [this] {
        if (m_playAgain)
            m_playAgain();
    });

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CLiveWindow::Refresh);
    // The countdown changes once a second; looking ten times a second keeps the shown figure
    // within about a tenth of a second of the clock.
    m_timer->start(100);
    // Started last: Run uses the player and the follower at once, so both must be complete and
    // connected by now.
    m_thread = std::thread([this] { Run(); });
    Refresh();
}

CLiveWindow::~CLiveWindow()
{
    // A std::thread destroyed while still joinable ends the program, and Run uses members of this
    // window until its last statement, so the join has to come first. After Stop the thread is
    // already joined and the check skips it.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    m_follower.reset(); // before the player it offers to
}

QLabel* CLiveWindow::AddLabel(const char* name, int pointSize)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    // A pointSize of zero keeps the dialog's own font.
    if (pointSize) {
        QFont font = label->font();
        font.setPointSize(pointSize);
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// The body of m_thread. Play blocks here until the sound has ended, failed or been stopped through
// m_stop.
void CLiveWindow::Run()
{
    // An exception leaving a thread's function would end the whole program, so the text is kept
    // and Refresh shows it as the reason for the stop.
    try {
        const LiveEnd end = m_player->Play(m_follower->Current()->origin, m_stop);
        std::lock_guard lock(m_mutex);
        m_end = end;
    } catch (const std::exception& e) {
        std::lock_guard lock(m_mutex);
        m_failure = e.what();
    }
    // Reached after a failure as well as after a normal end, so the window does not go on counting
    // as playing when nothing is heard.
    m_done = true;
    m_follower->PlayingEnded();
}

void CLiveWindow::SetNote(const QString& note)
{
    // Shares m_change with the follower's messages: whichever is written last is the one shown.
    std::lock_guard lock(m_mutex);
    m_change = note.toStdString();
}

void CLiveWindow::ShowOn(std::shared_ptr<CDisplayFeed> display)
{
    if (!m_done)
        m_follower->ShowOn(std::move(display));
}

void CLiveWindow::Stop()
{
    // The join holds up the GUI thread until Play has returned. In exchange m_done is set by the
    // time Refresh runs, so the labels show the final state at once and not at the next tick.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    m_stopButton->setEnabled(false);
    Refresh();
}

// False only when the user chooses to keep playing; closeEvent then refuses to close. With nothing
// playing it asks nothing, and calling Stop again does no harm.
bool CLiveWindow::AskAndStop()
{
    if (IsPlaying() && !AskBeforeProceeding(this, windowTitle(),
                                            tr("Stop the event's sound? Nothing more is heard until Play on time is "
                                               "pressed again."),
                                            tr("&Stop the Sound"), tr("&Keep Playing")))
        return false;
    Stop();
    return true;
}

void CLiveWindow::closeEvent(QCloseEvent* event)
{
    if (AskAndStop())
        event->accept();
    else
        event->ignore();
}

// Escape asks as Stop does; once stopped it closes the window.
void CLiveWindow::reject()
{
    // While playing, a confirmed Escape only stops the sound and leaves the window open, so its
    // final state and the button to play again can still be seen.
    if (IsPlaying())
        AskAndStop();
    else
        QDialog::reject();
}

// Runs on the GUI thread, from the timer and directly after Stop. It works everything out anew
// from the shared members and the clock, so a missed tick loses nothing.
void CLiveWindow::Refresh()
{
    CSystemClock clock;
    const WallNs now = clock.Now();
    CLiveStatus status;
    bool haveStatus = false;
    LiveEnd end;
    std::string failure, change;
    {
        // The lock covers the copying alone; the slower label work below does not hold up a thread
        // that wants to report.
        std::lock_guard lock(m_mutex);
        status = m_status;
        haveStatus = m_haveStatus;
        end = m_end;
        failure = m_failure;
        change = m_change;
    }
    // Fetched once, so that all the labels describe the same session even if the follower takes
    // over a saved change meanwhile. The entries looked up below belong to it.
    const auto session = m_follower->Current();
    m_changeLabel->setText(QString::fromStdString(change));
    const bool done = m_done;
    m_clock->setText(QString::fromStdString(FormatWallTime(now)));
    const bool stopped = done || m_stop;
    // The order matters: a stopped window must not count down, and before the origin the coming
    // start of the file outranks any later one.
    if (stopped)
        m_countdown->setText(tr("Not playing"));
    else if (now < session->origin)
        m_countdown->setText(tr("Starts in %1").arg(Countdown(session->origin - now)));
    else if (session->starts.empty()) // played as it is: its starts are not known
        m_countdown->setText(tr("Ends in %1").arg(Countdown(session->End() - now)));
    else if (const WallNs next = session->NextStartAfter(now); next != 0)
        m_countdown->setText(tr("Next start in %1").arg(Countdown(next - now)));
    else
        m_countdown->setText(tr("No start left"));
    // Now and Next come from the session and the clock alone, so they keep moving with the plan
    // even after the sound was stopped.
    const CLiveEntry* sounding = session->SoundingAt(now);
    m_now->setText(tr("Now: %1").arg(sounding ? QString::fromStdString(sounding->name) : QStringLiteral("-")));
    const CLiveEntry* next = session->NextAfter(now);
    m_next->setText(tr("Next: %1").arg(next ? tr("%1 at %2").arg(QString::fromStdString(next->name),
                                                                 QString::fromStdString(FormatWallTime(
                                                                     session->WallOf(next->sample))))
                                           : QStringLiteral("-")));
    // Nanoseconds to milliseconds with the sign kept: an errorNs of 1500000 shows as +1.5.
    if (haveStatus && status.playing)
        m_error->setText((status.paced ? tr("Measured error: %1 ms (paced by the clock)") : tr("Measured error: %1 ms"))
                             .arg(QString::asprintf("%+.1f", status.errorNs / 1e6)));
    else
        m_error->setText(tr("Measured error: -"));
    m_sync->setText(QString::fromStdString(DescribeClockSync(ReadClockSync())));

    QString state;
    // A failure is named first, as it explains the stop better than any later branch. The m_stop
    // test also covers the moment between asking the thread to end and its having ended.
    if (!failure.empty())
        state = tr("Stopped: %1").arg(QString::fromStdString(failure));
    else if (done && end == LiveEnd::Finished)
        state = tr("Finished");
    else if (done && end == LiveEnd::AlreadyOver)
        state = tr("Over: nothing left to play");
    else if (done || m_stop)
        state = tr("Stopped: the event's sound is not playing");
    else if (haveStatus && status.playing)
        state = tr("Playing %1").arg(QString::fromStdString(session->path));
    else
        state = tr("Waiting to play %1").arg(QString::fromStdString(session->path));
    m_state->setText(state);
    if (done)
        m_stopButton->setEnabled(false);
    // A stop by the user or a failure can be mended by playing again; a file
    // played to its end has nothing left.
    const bool canPlayAgain = stopped && (!failure.empty() || !done || end == LiveEnd::Stopped);
    // m_playAgain is empty until SetPlayAgain is called, which happens after the constructor's own
    // Refresh; without it the button would do nothing, so it stays hidden.
    m_playAgainButton->setVisible(canPlayAgain && m_playAgain);
    if (canPlayAgain && m_stopButton->hasFocus())
        m_playAgainButton->setFocus();
}

namespace {

// The program's sound device; nullptr with the problem shown.
std::unique_ptr<CAlsaSink> OpenSoundOutput()
{
    try {
        return std::make_unique<CAlsaSink>(GetSoundDeviceName());
    } catch (const std::exception& e) {
        // The device's text names it first: "Cannot play on ... \"x\": why".
        const std::string text = e.what();
        // The three characters skipped are the closing quote, the colon and the space, so a text
        // ending in "x\": busy" leaves "busy". A text without that mark is passed on whole.
        const size_t why = text.find("\": ");
        ShowMessage(CKestruneDlg::SoundOutputProblem(why == std::string::npos ? text : text.substr(why + 3)));
        return nullptr;
    }
}

CLiveWindow* ShowLiveWindow(CKestruneDlg& dlg, CLiveWindow* window)
{
    // The window deletes itself once closed, so callers must not keep the returned pointer beyond
    // that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Qt puts off the deletion that close() asks for until control is back in the event loop, so
    // this function object, owned by the window, is still alive when OnPlayOnTime is called.
    window->SetPlayAgain([window, &dlg] {
        window->close();
        dlg.OnPlayOnTime();
    });
    window->setWindowFlag(Qt::Window);
    window->show();
    return window;
}

// Plays the output as it is, its first sample at the time the user gives:
// a file made for another start time, or kept on purpose. What it holds is
// not the plan, so the window names no message and follows no change, and
// the start clock is not fed from it.
CLiveWindow* PlayAsItIs(CKestruneDlg& dlg, const std::string& output, const CHighTime& planOrigin,
                        const LiveQuestions& ask)
{
    // The planned start is offered as the suggestion; no answer means the user gave up, and
    // nothing is opened.
    const auto first = ask.firstSample(QTime(planOrigin.GetHour(), planOrigin.GetMinute(), planOrigin.GetSecond()));
    if (!first)
        return nullptr;
    // `starts` stays empty, which makes Refresh count down to the end of the file instead of to a
    // next start.
    CLiveSession session;
    session.path = output;
    session.source = OpenSampleSource(output);
    session.totalSamples = session.source->GetTotalSamples();
    CHighTime at;
    at.SetTime(first->hour(), first->minute(), first->second());
    if (!PlaceOnClock(session, &at, CSystemClock().Now()))
        return nullptr;
    auto sink = OpenSoundOutput();
    if (!sink)
        return nullptr;
    // No reader is passed, so the constructor watches no folders and the session remains the one
    // built here.
    auto* window = new CLiveWindow(std::move(session), std::move(sink), &dlg);
    window->SetNote(CLiveWindow::tr("Played as it is, its first sample at %1: the window names none of its messages, "
                                    "and saved changes are not taken over.")
                        .arg(first->toString("HH:mm:ss")));
    return ShowLiveWindow(dlg, window);
}

} // namespace

CLiveWindow* OpenLiveWindow(CKestruneDlg& dlg, CRecordCollection& collection, const LiveQuestions& ask)
{
    // Live windows are children of the dialog, so this finds them without a separate list. One
    // that is playing is brought to the front instead of starting a second sound; stopped ones are
    // passed over.
    for (CLiveWindow* open : dlg.findChildren<CLiveWindow*>()) {
        if (open->IsPlaying()) {
            open->raise();
            open->activateWindow();
            return open;
        }
    }
    if (!dlg.ReadWindow(kReadSchedule | kReadStartBeforeStop))
        return nullptr;
    const CScheduleRequest request = dlg.Request();
    CSystemClock clock;
    CLiveSession session;
    try {
        std::string remade;
        QString declined;
        bool asItIs = false;
        // Called by PrepareLive before it creates the file, when `session` already holds the plan
        // the question quotes. Its result can only say yes or no, so which kind of no it was is
        // kept in asItIs and declined for the code below.
        const auto mayCreate = [&](const CRemade& made) {
            const ProceedAnswer answer = ask.create(CreateQuestion(request.output, session, made), !made.wasMissing);
            asItIs = answer == ProceedAnswer::OtherWay;
            if (answer == ProceedAnswer::Keep)
                declined = NotPlayedReason(request.output, made);
            return answer == ProceedAnswer::Proceed;
        };
        if (!PrepareLive(collection, request, nullptr, clock.Now(), session, nullptr, remade, mayCreate)) {
            // Still inside the try, so an output file that cannot be opened is reported by the
            // catch below.
            if (asItIs)
                return PlayAsItIs(dlg, request.output, session.planOrigin, ask);
            if (!declined.isEmpty())
                ShowMessage(declined.toStdString(), NoticeIcon::Information);
            return nullptr;
        }
        if (!remade.empty())
            ShowMessage(remade, NoticeIcon::Information);
        auto sink = OpenSoundOutput();
        if (!sink)
            return nullptr;
        // Owned by the dialog as its child. Passing the reader is what makes this window follow
        // saved changes.
        auto* window = new CLiveWindow(std::move(session), std::move(sink), &dlg, ReadSavedConfiguration);
        window->ShowOn(dlg.DisplayFeed());
        return ShowLiveWindow(dlg, window);
    } catch (const std::exception& e) {
        ShowMessage(e.what());
        return nullptr;
    }
}

void CKestruneDlg::OnPlayOnTime()
{
    LiveQuestions ask;
    // A stale file can still be played, so three answers are offered. With no file there is
    // nothing to play as it is: the two-way question maps to Proceed or Keep, and OtherWay cannot
    // come back.
    ask.create = [this](const QString& text, bool stale) {
        const QString title = tr("Play on time");
        if (stale)
            return AskToProceed(title, text, tr("&Create and Play"), tr("Play &As It Is..."), tr("&Don't Play"));
        return AskToProceed(title, text, tr("&Create and Play"), tr("&Don't Play")) ? ProceedAnswer::Proceed
                                                                                   : ProceedAnswer::Keep;
    };
    ask.firstSample = [this](QTime suggested) {
        return AskTimeOfDay(tr("Play as it is"), tr("Time of the file's first sample:"), suggested);
    };
    OpenLiveWindow(*this, m_collection, ask);
}

// Only asks: a yes stops nothing here, and the first "Keep Playing" ends the questions with false,
// meaning the program must stay open.
bool CKestruneDlg::MayEndLiveSound()
{
    for (CLiveWindow* live : findChildren<CLiveWindow*>()) {
        if (live->IsPlaying() &&
            !AskToProceed(windowTitle(), tr("The event's sound is playing on time. Stop it and leave Kestrune?"),
                          tr("&Stop and Leave"), tr("&Keep Playing")))
            return false;
    }
    return true;
}
