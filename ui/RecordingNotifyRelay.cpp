/*
 * Passes the outcome of a recording to the handlers of one attached window. RecordingFinished and
 * RecordingFailed wrap the matching handler and give it to Deliver, which runs it on the
 * application's thread and reports whether a window was there. A failure that was not delivered
 * goes to ShowMessage instead.
 */
#include "ui/RecordingNotifyRelay.h"

#include <QCoreApplication>
#include <QThread>

#include "core/UserNotifier.h"

void CRecordingNotifyRelay::Attach(QObject* window, FinishedHandler finished, FailedHandler failed)
{
    QObject::disconnect(m_onDestroyed);
    m_window = window;
    m_finished = std::move(finished);
    m_failed = std::move(failed);
    m_bAttached = window != nullptr;
    if (window)
        m_onDestroyed = QObject::connect(window, &QObject::destroyed, [this, window] { Detach(window); });
}

void CRecordingNotifyRelay::Detach(const QObject* window)
{
    // A window that is being destroyed is already null here.
    if (m_window && m_window.data() != window)
        return;
    QObject::disconnect(m_onDestroyed);
    m_bAttached = false;
    m_window = nullptr;
    m_finished = nullptr;
    m_failed = nullptr;
}

void CRecordingNotifyRelay::RecordingFinished()
{
    Deliver([this] {
        if (m_finished)
            m_finished();
    });
}

void CRecordingNotifyRelay::RecordingFailed(const std::string& text)
{
    if (Deliver([this, &text] {
            if (m_failed)
                m_failed(text);
        }))
        return;
    // Queued without waiting, so the text is captured by copy: the caller's string may be gone
    // when this runs.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [text] { ShowMessage(text, NoticeIcon::Warning); }, Qt::QueuedConnection);
}

bool CRecordingNotifyRelay::Deliver(const std::function<void()>& handle)
{
    QCoreApplication* app = QCoreApplication::instance();
    // Other threads may read just this atomic flag; m_window is looked at inside `run`.
    if (!app || !m_bAttached)
        return false;
    bool delivered = false;
    auto run = [&] {
        if (m_window) {
            handle();
            delivered = true;
        }
    };
    // A blocking queued call to the current thread would deadlock, so there `run` is called
    // directly.
    if (QThread::currentThread() == app->thread())
        run();
    else
        QMetaObject::invokeMethod(app, run, Qt::BlockingQueuedConnection);
    return delivered;
}

CRecordingNotifyRelay& RecordingNotifyRelay()
{
    static CRecordingNotifyRelay relay;
    return relay;
}
