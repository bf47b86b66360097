#include "app/LiveWindow.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "app/KestruneDlg.h"
#include "core/ScheduleRequest.h"
#include "core/UserNotifier.h"
#include "live/AlsaSink.h"
#include "live/WallTime.h"
#include "platform/SoundDevice.h"
#include "ui/ControlIds.h"

namespace {

QString Countdown(WallNs span)
{
    const long long seconds = (span + kNsPerSecond - 1) / kNsPerSecond;
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

// Keeps what the player says for the window's timer to read.
class CLiveWindow::CRelay : public ILiveObserver {
public:
    explicit CRelay(CLiveWindow& window) : m_window(window) {}
    void OnStatus(const CLiveStatus& status) override
    {
        std::lock_guard lock(m_window.m_mutex);
        m_window.m_status = status;
        m_window.m_haveStatus = true;
    }

private:
    CLiveWindow& m_window;
};

CLiveWindow::CLiveWindow(CLiveSession session, std::unique_ptr<ILiveSink> sink, QWidget* parent)
    : QDialog(parent), m_session(std::move(session)), m_sink(std::move(sink)),
      m_relay(std::make_unique<CRelay>(*this))
{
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
    for (QLabel* label : {m_clock, m_countdown, m_now, m_next, m_error, m_sync, m_state})
        layout->addWidget(label);
    m_stopButton = new QPushButton(tr("Stop"), this);
    m_stopButton->setObjectName(QStringLiteral("liveStop"));
    layout->addWidget(m_stopButton);
    connect(m_stopButton, &QPushButton::clicked, this, &CLiveWindow::Stop);

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CLiveWindow::Refresh);
    m_timer->start(100);
    m_thread = std::thread([this] { Run(); });
    Refresh();
}

CLiveWindow::~CLiveWindow()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

QLabel* CLiveWindow::AddLabel(const char* name, int pointSize)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    if (pointSize) {
        QFont font = label->font();
        font.setPointSize(pointSize);
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

void CLiveWindow::Run()
{
    CSystemClock clock;
    CLivePlayer player(*m_session.source, *m_sink, clock);
    player.SetMarks(m_session.Marks());
    player.SetObserver(m_relay.get());
    try {
        const LiveEnd end = player.Play(m_session.origin, m_stop);
        std::lock_guard lock(m_mutex);
        m_end = end;
    } catch (const std::exception& e) {
        std::lock_guard lock(m_mutex);
        m_failure = e.what();
    }
    m_done = true;
}

void CLiveWindow::Stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    m_stopButton->setEnabled(false);
    Refresh();
}

void CLiveWindow::closeEvent(QCloseEvent* event)
{
    Stop();
    event->accept();
}

void CLiveWindow::Refresh()
{
    CSystemClock clock;
    const WallNs now = clock.Now();
    CLiveStatus status;
    bool haveStatus = false;
    LiveEnd end;
    std::string failure;
    {
        std::lock_guard lock(m_mutex);
        status = m_status;
        haveStatus = m_haveStatus;
        end = m_end;
        failure = m_failure;
    }
    const bool done = m_done;
    m_clock->setText(QString::fromStdString(FormatWallTime(now)));
    if (now < m_session.origin)
        m_countdown->setText(tr("Starts in %1").arg(Countdown(m_session.origin - now)));
    else if (const WallNs next = m_session.NextStartAfter(now); next != 0)
        m_countdown->setText(tr("Next start in %1").arg(Countdown(next - now)));
    else
        m_countdown->setText(tr("No start left"));
    const CLiveEntry* sounding = m_session.SoundingAt(now);
    m_now->setText(tr("Now: %1").arg(sounding ? QString::fromStdString(sounding->name) : QStringLiteral("-")));
    const CLiveEntry* next = m_session.NextAfter(now);
    m_next->setText(tr("Next: %1").arg(next ? tr("%1 at %2").arg(QString::fromStdString(next->name),
                                                                 QString::fromStdString(FormatWallTime(
                                                                     m_session.WallOf(next->sample))))
                                           : QStringLiteral("-")));
    if (haveStatus && status.playing)
        m_error->setText((status.paced ? tr("Measured error: %1 ms (paced by the clock)") : tr("Measured error: %1 ms"))
                             .arg(QString::asprintf("%+.1f", status.errorNs / 1e6)));
    else
        m_error->setText(tr("Measured error: -"));
    m_sync->setText(QString::fromStdString(DescribeClockSync(ReadClockSync())));

    QString state;
    if (!failure.empty())
        state = tr("Stopped: %1").arg(QString::fromStdString(failure));
    else if (done && end == LiveEnd::Finished)
        state = tr("Finished");
    else if (done && end == LiveEnd::AlreadyOver)
        state = tr("Over: nothing left to play");
    else if (done || m_stop)
        state = tr("Stopped");
    else if (haveStatus && status.playing)
        state = tr("Playing %1").arg(QString::fromStdString(m_session.path));
    else
        state = tr("Waiting to play %1").arg(QString::fromStdString(m_session.path));
    m_state->setText(state);
    if (done)
        m_stopButton->setEnabled(false);
}

CLiveWindow* OpenLiveWindow(CKestruneDlg& dlg, CRecordCollection& collection)
{
    if (auto* open = dlg.findChild<CLiveWindow*>(); open && open->IsPlaying()) {
        open->raise();
        open->activateWindow();
        return open;
    }
    if (!dlg.ReadWindow(kReadSchedule | kReadStartBeforeStop))
        return nullptr;
    const CScheduleRequest request = dlg.Request();
    CSystemClock clock;
    CLiveSession session;
    try {
        if (!PrepareLive(collection, request, nullptr, clock.Now(), session))
            return nullptr;
        auto sink = std::make_unique<CAlsaSink>(GetSoundDeviceName());
        auto* window = new CLiveWindow(std::move(session), std::move(sink), &dlg);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowFlag(Qt::Window);
        window->show();
        return window;
    } catch (const std::exception& e) {
        ShowMessage(e.what());
        return nullptr;
    }
}

namespace {

// The box layout, among `layout` and those nested in it, that holds `widget`.
QBoxLayout* BoxHolding(QLayout* layout, QWidget* widget)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return qobject_cast<QBoxLayout*>(layout);
        if (QBoxLayout* inner = BoxHolding(item->layout(), widget))
            return inner;
    }
    return nullptr;
}

} // namespace

void AttachPlayOnTime(CKestruneDlg& dlg, CRecordCollection& collection)
{
    auto open = [&dlg, &collection] { OpenLiveWindow(dlg, collection); };

    QWidget* play = dlg.GetDlgItem(kIdPlayOutput);
    if (play && play->parentWidget()) {
        auto* button = new QPushButton(CLiveWindow::tr("Play on time"), play->parentWidget());
        button->setObjectName(QStringLiteral("playOnTime"));
        button->setToolTip(CLiveWindow::tr("Play the output so that each message sounds at its moment by the clock"));
        // Beside Play, in the row of layouts that holds it.
        if (QBoxLayout* row = BoxHolding(play->parentWidget()->layout(), play))
            row->insertWidget(row->indexOf(play) + 1, button);
        QObject::connect(button, &QPushButton::clicked, &dlg, open);
    }

    if (auto* bar = dlg.findChild<QMenuBar*>()) {
        for (QAction* menuAction : bar->actions()) {
            QMenu* file = menuAction->menu();
            if (!file || file->objectName() != QStringLiteral("fileMenu"))
                continue;
            QAction* create = dlg.GetCommand(ID_FILE_CREATE);
            const auto actions = file->actions();
            const int at = static_cast<int>(actions.indexOf(create));
            QAction* before = at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
            auto* action = new QAction(CLiveWindow::tr("Play on &time..."), file);
            action->setObjectName(QStringLiteral("playOnTimeCommand"));
            action->setStatusTip(CLiveWindow::tr("Play the output in step with the clock"));
            file->insertAction(before, action);
            QObject::connect(action, &QAction::triggered, &dlg, open);
        }
    }
}
