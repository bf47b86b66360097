#pragma once
#include <QPointer>
#include <atomic>
#include <functional>
#include <string>

#include "capture/RecordingNotify.h"

// The writer calls its notify window on its own thread, and may do so after
// the window has closed. The relay lives as long as the program and hands
// each notice to the window attached to it, on that window's thread,
// returning once it has been handled. With no window attached (or the window
// gone) it returns at once, so a writer that ends while the program exits
// never waits for a window thread that is waiting for it.
class CRecordingNotifyRelay : public IRecordingNotify {
public:
    using FinishedHandler = std::function<void()>;
    using FailedHandler = std::function<void(const std::string&)>;

    // On the window's thread. The window takes every notice from now on,
    // until another one is attached, it is detached or it is destroyed.
    void Attach(QObject* window, FinishedHandler finished, FailedHandler failed);
    void Detach(const QObject* window);

    void RecordingFinished() override;
    // A failure nobody takes is still shown to the user.
    void RecordingFailed(const std::string& text) override;

private:
    // False when no window took the notice.
    bool Deliver(const std::function<void()>& handle);

    // Touched on the window's thread only.
    QPointer<QObject> m_window;
    FinishedHandler m_finished;
    FailedHandler m_failed;
    QMetaObject::Connection m_onDestroyed;
    std::atomic<bool> m_bAttached{false};
};

// The program's one relay: the writer has one notify window at a time.
CRecordingNotifyRelay& RecordingNotifyRelay();
