/*
 * Carries a signal out of its handler into the Qt event loop through a socket pair: the handler
 * writes a byte, the notifier wakes on the other end, and OnReadable runs the callback as ordinary
 * code. The sockets are global because a handler gets no object pointer, so one object at a time
 * can use them.
 */
#include "app/CloseSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_sockets[2] = {-1, -1}; // [0] written by the handler, [1] read by the window's thread

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_sockets[0], &byte, 1);
}

void Handle(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

} // namespace

CCloseSignals::CCloseSignals(std::function<void()> onSignal) : m_onSignal(std::move(onSignal))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_sockets) != 0)
        return; // the signals keep their default action
    m_notifier = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CCloseSignals::OnReadable);
    Handle(SIGTERM, OnSignal);
    Handle(SIGHUP, OnSignal);
}

CCloseSignals::~CCloseSignals()
{
    if (!m_notifier)
        return;
    // The default action comes back before the sockets close, or a late signal would write to a
    // closed descriptor.
    Handle(SIGTERM, SIG_DFL);
    Handle(SIGHUP, SIG_DFL);
    delete m_notifier;
    for (int& fd : g_sockets) {
        ::close(fd);
        fd = -1;
    }
}

void CCloseSignals::OnReadable()
{
    char byte = 0;
    if (::read(g_sockets[1], &byte, 1) == 1 && m_onSignal)
        m_onSignal();
}
