/*
 * Serves HTTP on one thread, driven by epoll. Run takes new connections through Accept and Add and
 * hands the others to OnEvent, which either reads requests and answers them in Serve or goes on
 * with an answer that Write could not finish. Writing() tells these two states apart, and a
 * connection's deadline depends on which it is in. m_nextExpiry is kept no later than the earliest
 * deadline, so it alone decides how long epoll_wait may sleep. Closing destroys the Connection:
 * once Read, Serve or Write returns false, the reference must not be touched.
 */
#include "display/ServerLoop.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "display/HttpRequest.h"

namespace {

// The listening socket stays readable while connections wait, so those beyond 64 are taken on a
// later wake, after open connections have had a turn.
constexpr int kAcceptsPerWake = 64;
constexpr size_t kReadChunk = 4096;
constexpr int kSendBuffer = 64 * 1024;
constexpr std::chrono::milliseconds kAcceptPause{100};

// The port is left out, so connections from one address share a count in m_perAddress.
std::string PeerAddress(const sockaddr_storage& peer)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
    else if (peer.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr, text, sizeof text);
    return text;
}

// The leading empty lines a client may send between requests.
void DropLeadingLineEnds(std::string& in)
{
    const size_t text = in.find_first_not_of("\r\n");
    in.erase(0, text == std::string::npos ? in.size() : text);
}

} // namespace

CServerLoop::CServerLoop(int listening, std::shared_ptr<CDisplayAnswers> answers, CServerLimits limits)
    : m_listening(listening)
    , m_epoll(epoll_create1(EPOLL_CLOEXEC))
    , m_wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    , m_answers(std::move(answers))
    , m_limits(limits)
{
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = m_listening;
    epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_listening, &event);
    event.data.fd = m_wake;
    epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wake, &event);
}

CServerLoop::~CServerLoop()
{
    // Run leaves its connections open when it returns; they are closed here. Close would erase
    // from the map under this loop.
    for (const auto& [fd, c] : m_connections)
        close(fd);
    for (const int fd : {m_listening, m_epoll, m_wake}) {
        if (fd >= 0)
            close(fd);
    }
}

void CServerLoop::RequestStop()
{
    // An eventfd takes a 64-bit count. Nothing but m_wake is touched here, so another thread may
    // call this without a lock.
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(m_wake, &one, sizeof one);
}

void CServerLoop::Run()
{
    epoll_event events[64];
    for (;;) {
        const int count = epoll_wait(m_epoll, events, 64, WaitMs());
        // After a signal count is -1: the event loop runs zero times, and expired connections are
        // still closed.
        if (count < 0 && errno != EINTR)
            return;
        for (int i = 0; i < count; ++i) {
            const int fd = events[i].data.fd;
            // The count in m_wake is not read back and stays readable, so a stop requested before
            // Run still ends it.
            if (fd == m_wake)
                return;
            if (fd == m_listening) {
                Accept();
                continue;
            }
            const auto found = m_connections.find(fd);
            if (found != m_connections.end()) // else closed by an earlier event of this round
                OnEvent(found->second, events[i].events);
        }
        CloseExpired();
    }
}

void CServerLoop::Accept()
{
    for (int i = 0; i < kAcceptsPerWake; ++i) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        const int fd = accept4(m_listening, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) {
            Add(fd, PeerAddress(peer));
            continue;
        }
        const int error = errno;
        // These concern one call or one client that has already left, not the listening socket, so
        // the next is tried.
        if (error == EINTR || error == ECONNABORTED)
            continue;
        if (error == EAGAIN || error == EWOULDBLOCK)
            return;
        // Out of file descriptors: make room, or rest a moment instead of
        // being woken again and again by the connection that waits.
        if ((error == EMFILE || error == ENFILE) && EvictFromBusiest())
            continue;
        PauseAccepting();
        return;
    }
}

// Without EPOLLIN the waiting connection no longer wakes the loop. m_nextExpiry is pulled in so
// that epoll_wait ends in time for CloseExpired to listen again.
void CServerLoop::PauseAccepting()
{
    epoll_event event{};
    event.data.fd = m_listening;
    epoll_ctl(m_epoll, EPOLL_CTL_MOD, m_listening, &event);
    m_acceptPausedUntil = Clock::now() + kAcceptPause;
    m_nextExpiry = std::min(m_nextExpiry, m_acceptPausedUntil);
}

void CServerLoop::Add(int fd, const std::string& address)
{
    // Answers go out in one write; Nagle would hold a second one back for a
    // round trip.
    const int yes = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    // A client that asks much and reads nothing fills this much of the
    // system's memory, not megabytes, and then waits for its deadline.
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);
    // Room is made before the new connection enters the map, so it cannot be picked itself. If the
    // address's connections are all within the grace, none is closed and the new one is let in
    // above this limit; the total limit below knows no grace.
    if (m_perAddress[address] >= m_limits.maxPerAddress)
        Evict(address, m_limits.grace);
    if (static_cast<int>(m_connections.size()) >= m_limits.maxConnections)
        EvictFromBusiest();
    Connection& c = m_connections[fd];
    c.fd = fd;
    c.address = address;
    c.since = Clock::now();
    ++m_perAddress[address];
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &event);
    m_nextExpiry = std::min(m_nextExpiry, Deadline(c));
}

void CServerLoop::OnEvent(Connection& c, uint32_t events)
{
    if (events & EPOLLERR) {
        Close(c.fd);
        return;
    }
    // An answer under way is finished before more input is read, so a client that ignores its
    // answers cannot make `in` grow.
    if (c.Writing() ? !Write(c) : !Read(c))
        return;
    // Requests that came with the one just answered are answered now: their
    // bytes are read already, so the socket will not say so again.
    if (!c.Writing() && !c.in.empty() && !Serve(c))
        return;
    // Nothing more will come, and nothing is left to write.
    if (c.peerDone && !c.Writing())
        Close(c.fd);
}

bool CServerLoop::Read(Connection& c)
{
    char buffer[kReadChunk];
    // The bound is tested before each recv, so `in` may pass it by one chunk: at most 16384 + 4096
    // = 20480 bytes. What stays in the socket is reported again by epoll.
    while (c.in.size() <= kMaxHeadBytes) {
        const ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            c.in.append(buffer, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Whole requests already in the buffer are still answered after the stream has ended;
        // OnEvent closes the connection afterwards.
        if (n == 0) {
            c.peerDone = true;
            Watch(c, false);
        } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
            Close(c.fd);
            return false;
        }
        break;
    }
    return Serve(c);
}

// Answers every whole request in the buffer, until an answer has to wait
// for the client to read.
bool CServerLoop::Serve(Connection& c)
{
    while (!c.Writing()) {
        if (c.scanned == 0)
            DropLeadingLineEnds(c.in);
        // The empty line may be split between two reads: with \n\r scanned and \n just arrived,
        // the search must begin two bytes back to see it.
        const size_t end = FindHeadEnd(c.in, c.scanned >= 2 ? c.scanned - 2 : 0);
        CHttpAnswer answer;
        if (end == 0 || end > kMaxHeadBytes) {
            c.lines += static_cast<int>(std::count(c.in.begin() + static_cast<std::ptrdiff_t>(c.scanned), c.in.end(), '\n'));
            c.scanned = c.in.size();
            // The request line and 64 headers make 65 line ends. A 66th that does not end the head
            // is one line too many, refused without waiting for the rest.
            if (c.in.size() <= kMaxHeadBytes && c.lines <= kMaxHeaderLines + 1)
                return true; // wait for the rest
            answer = CDisplayAnswers::Refusal(431);
        } else {
            CHttpRequest request;
            const int refused = ParseRequestHead(std::string_view(c.in).substr(0, end), request);
            // Pipelined bytes move to the front and become the next head, so its scan and line
            // count start at zero.
            c.in.erase(0, end);
            c.scanned = 0;
            c.lines = 0;
            answer = refused ? CDisplayAnswers::Refusal(refused) : m_answers->Answer(request, SystemNowMs());
        }
        c.outHead = std::move(answer.head);
        c.outBody = std::move(answer.body);
        c.sent = 0;
        c.closeAfter = answer.close;
        // Sending is tried at once, without waiting for EPOLLOUT. If the socket takes only part,
        // Writing() stays true and the loop ends, with later requests kept in the buffer.
        if (!Write(c))
            return false;
    }
    return true;
}

bool CServerLoop::Write(Connection& c)
{
    const size_t total = c.outHead.size() + (c.outBody ? c.outBody->size() : 0);
    while (c.sent < total) {
        iovec parts[2];
        int count = 0;
        if (c.sent < c.outHead.size())
            parts[count++] = {c.outHead.data() + c.sent, c.outHead.size() - c.sent};
        if (c.outBody) {
            // `sent` runs over head and body as one: with a head of 200 bytes, a body of 1000 and
            // 500 sent, the head is left out and the body goes on at 300 with 700 left.
            const size_t bodySent = c.sent > c.outHead.size() ? c.sent - c.outHead.size() : 0;
            parts[count++] = {const_cast<char*>(c.outBody->data()) + bodySent, c.outBody->size() - bodySent};
        }
        msghdr message{};
        message.msg_iov = parts;
        message.msg_iovlen = static_cast<size_t>(count);
        // Without MSG_NOSIGNAL, a peer that has closed its end could raise SIGPIPE, which by
        // default ends the process.
        const ssize_t n = sendmsg(c.fd, &message, MSG_NOSIGNAL);
        if (n > 0) {
            c.sent += static_cast<size_t>(n);
            c.since = Clock::now();
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!c.watchingOut)
                Watch(c, true);
            return true;
        } else if (n == 0 || errno != EINTR) {
            Close(c.fd);
            return false;
        }
    }
    // Emptying outHead is what turns Writing() false, and with it the time allowed from writeTime
    // to headTime.
    c.outHead.clear();
    c.outBody.reset();
    c.sent = 0;
    if (c.closeAfter) {
        Close(c.fd);
        return false;
    }
    // The next request has the whole head time again.
    c.since = Clock::now();
    if (c.watchingOut)
        Watch(c, false);
    m_nextExpiry = std::min(m_nextExpiry, Deadline(c));
    return true;
}

// Waits for the client to read, or for its next bytes (none once it has
// said it sends no more: an ended stream would wake the loop for ever).
void CServerLoop::Watch(Connection& c, bool forWriting)
{
    epoll_event event{};
    event.events = forWriting ? uint32_t{EPOLLOUT} : c.peerDone ? 0u : uint32_t{EPOLLIN};
    event.data.fd = c.fd;
    epoll_ctl(m_epoll, EPOLL_CTL_MOD, c.fd, &event);
    c.watchingOut = forWriting;
    m_nextExpiry = std::min(m_nextExpiry, Deadline(c));
}

void CServerLoop::Close(int fd)
{
    const auto found = m_connections.find(fd);
    if (found == m_connections.end())
        return;
    if (--m_perAddress[found->second.address] <= 0)
        m_perAddress.erase(found->second.address);
    epoll_ctl(m_epoll, EPOLL_CTL_DEL, fd, nullptr);
    close(fd);
    m_connections.erase(found);
}

bool CServerLoop::Evict(const std::string& address, std::chrono::milliseconds grace)
{
    int oldest = -1;
    // Starting at now minus the grace rules out younger connections: at 10.0 s with 0.5 s of
    // grace, only a `since` up to 9.5 s counts. Each match then moves the bar back, which leaves
    // the oldest.
    Clock::time_point since = Clock::now() - grace;
    for (const auto& [fd, c] : m_connections) {
        if (c.address == address && c.since <= since) {
            since = c.since;
            oldest = fd;
        }
    }
    if (oldest < 0)
        return false;
    Close(oldest);
    return true;
}

// With a grace of zero no connection is too young, so false means there was none to close.
bool CServerLoop::EvictFromBusiest()
{
    const auto busiest = std::max_element(m_perAddress.begin(), m_perAddress.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    if (busiest == m_perAddress.end())
        return false;
    const std::string address = busiest->first; // Close may erase the entry
    return Evict(address, std::chrono::milliseconds(0));
}

// Sent bytes renew `since`, received ones do not: by default a head trickling in byte by byte is
// cut off after 5 s, while a slow reader may stay as long as some bytes move within every 10 s.
CServerLoop::Clock::time_point CServerLoop::Deadline(const Connection& c) const
{
    return c.since + (c.Writing() ? m_limits.writeTime : m_limits.headTime);
}

void CServerLoop::CloseExpired()
{
    const Clock::time_point now = Clock::now();
    // m_nextExpiry may be too early, since progress on a connection does not raise it. The pass
    // below then closes nothing and works out the exact value.
    if (now < m_nextExpiry)
        return;
    if (m_acceptPausedUntil != Clock::time_point() && now >= m_acceptPausedUntil) {
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.fd = m_listening;
        epoll_ctl(m_epoll, EPOLL_CTL_MOD, m_listening, &event);
        m_acceptPausedUntil = {};
    }
    // Collected first, because Close erases from m_connections and would invalidate the iterator
    // of the loop.
    std::vector<int> expired;
    m_nextExpiry = m_acceptPausedUntil == Clock::time_point() ? Clock::time_point::max() : m_acceptPausedUntil;
    for (const auto& [fd, c] : m_connections) {
        const Clock::time_point deadline = Deadline(c);
        if (deadline <= now)
            expired.push_back(fd);
        else
            m_nextExpiry = std::min(m_nextExpiry, deadline);
    }
    for (const int fd : expired)
        Close(fd);
}

int CServerLoop::WaitMs() const
{
    if (m_nextExpiry == Clock::time_point::max())
        return -1;
    // Rounded up, since 0.4 ms rounded down to 0 would spin until the deadline. An overdue
    // deadline gives 0, and one beyond 60 s only causes an early wake that computes the wait anew.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(m_nextExpiry - Clock::now()).count();
    return static_cast<int>(std::clamp<int64_t>(wait, 0, 60'000));
}
