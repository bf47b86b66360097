/*
 * Runs the start clock's web server on a background thread. Start reads the address, binds the
 * socket, hands it to a CServerLoop and lets a thread run that loop; Stop ends them in the
 * opposite order. The answers object is shared with the loop and outlives it, so a new schedule
 * reaches a running server through it. Start and Stop change the thread and loop members without a
 * lock, so their callers must not overlap.
 */
#include "display/DisplayServer.h"

#include "display/DisplayServer.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "display/DisplayAnswers.h"

namespace {

// Five digits at most keep std::stoi from overflowing. 0 passes and 65536 does not, though `port`
// has been written by then.
bool ReadPort(const std::string& text, int& port)
{
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    port = std::stoi(text);
    return port <= 65535;
}

std::string NumericHost(const sockaddr_storage& address)
{
    // Starts as zeros, so a failed conversion gives an empty string. The IPv6 length has room for
    // an IPv4 address too.
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
    else
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    return text;
}

int PortOf(const sockaddr_storage& address)
{
    // The port is stored in network byte order and must be turned round before it is shown.
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

std::string Why(int error)
{
    switch (error) {
    case EADDRINUSE: return "the port is in use";
    case EADDRNOTAVAIL: return "the address is not this machine's";
    case EACCES: return "ports below 1024 need administrator rights";
    default: return std::strerror(error);
    }
}

} // namespace

bool ParseListenAddress(const std::string& text, CListenAddress& address, std::string& error)
{
    // The last colon is the one before the port: "[::1]:8080" splits into "[::1]" and "8080", and
    // the brackets then come off. "::1:8080" leaves "::1" without brackets and is refused, because
    // its end could be part of the address.
    const size_t colon = text.rfind(':');
    std::string host = colon == std::string::npos ? "" : text.substr(0, colon);
    const std::string port = colon == std::string::npos ? "" : text.substr(colon + 1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    else if (host.find(':') != std::string::npos || host.find('[') != std::string::npos)
        host = "\x01"; // an IPv6 address needs its brackets
    if (colon == std::string::npos || host == "\x01" || !ReadPort(port, address.port)) {
        error = "Cannot listen on \"" + text + "\": give ADDRESS:PORT, for example 127.0.0.1:8080, 0.0.0.0:8080 or [::1]:8080.";
        return false;
    }
    address.host = host.empty() ? "0.0.0.0" : host;
    return true;
}

CDisplayServer::CDisplayServer() : m_answers(std::make_shared<CDisplayAnswers>()) {}

// Destroying a std::thread that is still joinable ends the program, so the thread must be joined
// first.
CDisplayServer::~CDisplayServer() { Stop(); }

bool CDisplayServer::Start(const CDisplaySchedule& schedule, const std::string& listen)
{
    // Comes before Bind, so a restart on the same port does not meet its own old socket. If a
    // later step fails, the server stays stopped.
    Stop();
    m_ErrorText.clear();
    CListenAddress address;
    if (!ParseListenAddress(listen, address, m_ErrorText))
        return false;
    const int listening = Bind(address, listen);
    if (listening < 0)
        return false;
    // Set before the thread exists, so the first answer already has this schedule.
    m_answers->SetSchedule(schedule);
    m_loop = std::make_unique<CServerLoop>(listening, m_answers, m_limits);
    if (!m_loop->IsValid()) {
        m_ErrorText = "Cannot serve the start clock: " + std::string(std::strerror(errno)) + ".";
        m_loop.reset();
        return false;
    }
    // The thread holds a bare pointer, so m_loop must live until the thread has been joined; Stop
    // keeps to that.
    m_thread = std::thread([loop = m_loop.get()] { loop->Run(); });
    return true;
}

// The listening socket, non-blocking; -1 with the reason kept.
int CDisplayServer::Bind(const CListenAddress& address, const std::string& listen)
{
    addrinfo hints{};
    // Either family will do, so a name may give several addresses; the loop below takes the first
    // that can be bound and listened on.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.host.c_str(), std::to_string(address.port).c_str(), &hints, &found) != 0 || !found) {
        m_ErrorText = "Cannot listen on " + listen + ": the address is not known.";
        return -1;
    }
    int error = 0;
    int listening = -1;
    for (addrinfo* a = found; a && listening < 0; a = a->ai_next) {
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        // A quick restart on a port whose old connections are still closing;
        // never SO_REUSEPORT, which would let a second server share the port.
        const int yes = 1;
        // The `::` is needed because the parameter `listen` hides the system call of that name.
        if (fd >= 0 && setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
            bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, kBacklog) == 0) {
            listening = fd;
            break;
        }
        // Saved before close, which may overwrite errno. When no address works, the last one's
        // error is reported.
        error = errno;
        if (fd >= 0)
            close(fd);
    }
    freeaddrinfo(found);
    if (listening < 0) {
        m_ErrorText = "Cannot listen on " + listen + ": " + Why(error) + ".";
        return -1;
    }
    // Asks the socket itself, since with port 0 the system has just chosen the number, and a name
    // has become a numeric address.
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    getsockname(listening, reinterpret_cast<sockaddr*>(&bound), &length);
    m_host = NumericHost(bound);
    m_port = PortOf(bound);
    return listening;
}

void CDisplayServer::SetSchedule(CDisplaySchedule schedule) { m_answers->SetSchedule(std::move(schedule)); }

// Does nothing when no thread runs, so it may be called twice or before Start. It must not be
// called on the server's own thread, which cannot join itself.
void CDisplayServer::Stop()
{
    if (!m_thread.joinable())
        return;
    // The order matters: the request makes Run return, join waits for that, and only then may the
    // loop be destroyed.
    m_loop->RequestStop();
    m_thread.join();
    m_loop.reset();
}

std::string CDisplayServer::GetUrl() const
{
    std::string host = m_host;
    // Every interface ("0.0.0.0", "0", "::"): the first address another device reaches.
    if (host == "0.0.0.0" || host == "::") {
        // With no network address, for instance offline, the page can still be opened on this
        // machine.
        const auto addresses = NetworkAddresses();
        host = addresses.empty() ? "127.0.0.1" : addresses.front();
    }
    if (host.find(':') != std::string::npos)
        host = "[" + host + "]";
    return "http://" + host + ":" + std::to_string(m_port) + "/";
}

// Empty when the system cannot list the interfaces; GetUrl takes the first address, so the
// system's order counts.
std::vector<std::string> NetworkAddresses()
{
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return addresses;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // An interface may have no address at all, so the pointer is tested before its family is
        // read.
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) && std::string(text).rfind("127.", 0) != 0)
            addresses.push_back(text);
    }
    freeifaddrs(list);
    return addresses;
}
