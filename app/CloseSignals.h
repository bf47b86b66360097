#pragma once
#include <QObject>
#include <functional>

class QSocketNotifier;

// SIGTERM (logout, shutdown) and SIGHUP (the terminal gone) end the desktop
// program as closing its window does. The handler only writes a byte to a
// socket; the window's thread reads it and calls `onSignal`. While the
// object lives it owns both signals; its end restores the default action.
class CCloseSignals : public QObject {
public:
    explicit CCloseSignals(std::function<void()> onSignal);
    ~CCloseSignals() override;
    CCloseSignals(const CCloseSignals&) = delete;
    CCloseSignals& operator=(const CCloseSignals&) = delete;

private:
    void OnReadable();

    std::function<void()> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};
