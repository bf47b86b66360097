// The start clock's server under clients that hold connections without
// asking anything useful: slow, silent, never reading, flooding. Every other
// screen must still get its answer at once, memory must stay flat, and Stop
// must return at once. Loopback only: any 127.x.y.z address is this machine,
// so each test plays many client devices.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "display/DisplayServer.h"
#include "tests/display/RawHttp.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

CDisplaySchedule OneStart()
{
    CHighTime start;
    start.SetTime(10, 0, 0);
    CDisplaySchedule schedule;
    schedule.starts = {start};
    schedule.moments = {{start, start, "Go", "Go"}};
    return schedule;
}

double MsSince(Clock::time_point begin)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

// Enough descriptors for 500 connections at both ends.
void AllowManyFiles()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max<rlim_t>(limit.rlim_cur, std::min<rlim_t>(limit.rlim_max, 4096));
    setrlimit(RLIMIT_NOFILE, &limit);
}

// The process's resident memory in KB.
long RssKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

// Client address number `i`: eight connections to each, as a few phones
// and tablets each keep several.
std::string ClientAddress(int i)
{
    const int device = i / 8;
    return "127.0." + std::to_string(1 + device / 200) + "." + std::to_string(1 + device % 200);
}

// Whether the server has closed the connection (its end shut or reset)
// within `waitMs`, without reading: reading would let it write on.
bool IsClosedByServer(int fd, int waitMs)
{
    pollfd p{fd, POLLRDHUP, 0};
    return poll(&p, 1, waitMs) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

enum class Holding { Trickling, Idle, NeverReading };

const char* Name(Holding holding)
{
    return holding == Holding::Trickling ? "trickling" : holding == Holding::Idle ? "idle" : "never reading";
}

// `count` connections doing `holding` while the test runs.
class HeldConnections {
public:
    HeldConnections(int port, int count, Holding holding) : m_holding(holding)
    {
        for (int i = 0; i < count; ++i) {
            const int fd = holding == Holding::NeverReading ? ConnectSmallBuffer(port, ClientAddress(i))
                                                            : Connect(port, ClientAddress(i));
            if (fd < 0)
                continue;
            m_fds.push_back(fd);
            std::string start = "GET / HTTP/1.1\r\nX-Slow: ";
            if (holding == Holding::NeverReading)
                for (start.clear(); start.size() < 64 * 1024;)
                    start += "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
            if (holding != Holding::Idle)
                send(fd, start.data(), start.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        if (holding == Holding::Trickling)
            m_trickle = std::thread([this] { Trickle(); });
    }
    ~HeldConnections()
    {
        m_stop = true;
        if (m_trickle.joinable())
            m_trickle.join();
        for (const int fd : m_fds)
            close(fd);
    }
    size_t Count() const { return m_fds.size(); }
    const std::vector<int>& Fds() const { return m_fds; }

private:
    static int ConnectSmallBuffer(int port, const std::string& from)
    {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        const int small = 2048;
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        inet_pton(AF_INET, from.c_str(), &address.sin_addr);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(fd);
            return -1;
        }
        return fd;
    }

    // A header byte on every connection every 100 ms: a phone on a weak link.
    void Trickle()
    {
        while (!m_stop) {
            for (const int fd : m_fds)
                send(fd, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::sleep_for(milliseconds(100));
        }
    }

    Holding m_holding;
    std::vector<int> m_fds;
    std::thread m_trickle;
    std::atomic<bool> m_stop{false};
};

class ServerLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AllowManyFiles();
        ASSERT_TRUE(server.Start(OneStart(), "127.0.0.1:0")) << server.GetErrorText();
    }
    CDisplayServer server;
};

// The screen that matters: a new client asking for the schedule.
TEST_F(ServerLoadTest, ANewScreenIsAnsweredWithinASecondWhileOthersHoldConnections)
{
    for (const Holding holding : {Holding::Trickling, Holding::Idle, Holding::NeverReading}) {
        for (const int count : {8, 50, 500}) {
            double slowest = 0;
            HeldConnections held(server.GetPort(), count, holding);
            ASSERT_EQ(held.Count(), static_cast<size_t>(count)) << Name(holding);
            std::this_thread::sleep_for(milliseconds(200));
            for (int probe = 0; probe < 5; ++probe) {
                const auto begin = Clock::now();
                const Reply reply = Get(server.GetPort(), "/schedule.json");
                const double ms = MsSince(begin);
                EXPECT_EQ(reply.status, 200) << count << " " << Name(holding) << ", probe " << probe;
                EXPECT_LT(ms, 1000) << count << " " << Name(holding) << ", probe " << probe;
                slowest = std::max(slowest, ms);
            }
            RecordProperty(std::string(Name(holding)) + "_" + std::to_string(count) + "_slowest_ms", std::to_string(slowest));
        }
    }
}

// The same client address opening ever more connections (one device gone
// wild, or many behind one router) loses its oldest ones, not the others'.
TEST_F(ServerLoadTest, TheAddressHoldingMostGivesWay)
{
    CServerLimits limits;
    limits.maxConnections = 40;
    limits.maxPerAddress = 16;
    limits.grace = milliseconds(100);
    server.SetLimits(limits);
    ASSERT_TRUE(server.Start(OneStart(), "127.0.0.1:0"));
    std::vector<int> first, second, others;
    for (int i = 0; i < 16; ++i)
        first.push_back(Connect(server.GetPort(), "127.0.0.9"));
    for (int i = 0; i < 20; ++i)
        others.push_back(Connect(server.GetPort(), "127.0.0." + std::to_string(20 + i % 10)));
    std::this_thread::sleep_for(milliseconds(200));
    // Past its share: each new connection of that address closes its oldest.
    for (int i = 0; i < 16; ++i)
        second.push_back(Connect(server.GetPort(), "127.0.0.9"));
    for (const int fd : first)
        EXPECT_TRUE(IsClosedByServer(fd, 1000));
    for (const int fd : others)
        EXPECT_FALSE(IsClosedByServer(fd, 0));
    // Past the whole limit: the busiest address gives way.
    for (int i = 0; i < 8; ++i)
        others.push_back(Connect(server.GetPort(), "127.0.0.50"));
    EXPECT_EQ(Get(server.GetPort(), "/schedule.json").status, 200);
    std::this_thread::sleep_for(milliseconds(100));
    int closed = 0;
    for (const int fd : second)
        closed += IsClosedByServer(fd, 0);
    EXPECT_GE(closed, 4);
    for (const int fd : others)
        EXPECT_FALSE(IsClosedByServer(fd, 0));
    for (const auto* list : {&first, &second, &others})
        for (const int fd : *list)
            close(fd);
}

// A whole request head has a deadline, however slowly its bytes keep
// coming; so has a kept connection that asks nothing more, and an answer
// that the client never reads.
TEST_F(ServerLoadTest, SlowIdleAndNonReadingConnectionsAreClosedOnTime)
{
    CServerLimits limits;
    limits.headTime = milliseconds(300);
    limits.writeTime = milliseconds(300);
    server.SetLimits(limits);
    ASSERT_TRUE(server.Start(OneStart(), "127.0.0.1:0"));
    HeldConnections trickling(server.GetPort(), 8, Holding::Trickling);
    const int kept = Connect(server.GetPort());
    const std::string ask = "GET /schedule.json HTTP/1.1\r\nHost: x\r\n\r\n";
    send(kept, ask.data(), ask.size(), MSG_NOSIGNAL);
    std::string pending;
    EXPECT_EQ(ReadOneReply(kept, pending).status, 200);
    HeldConnections neverReading(server.GetPort(), 8, Holding::NeverReading);
    const auto begin = Clock::now();
    EXPECT_TRUE(IsClosedByServer(kept, 2000));
    const double keptMs = MsSince(begin);
    EXPECT_GT(keptMs, 150);
    EXPECT_LT(keptMs, 1500);
    for (const HeldConnections* held : {&trickling, &neverReading})
        for (const int fd : held->Fds())
            EXPECT_TRUE(IsClosedByServer(fd, 1500));
    EXPECT_EQ(Get(server.GetPort(), "/schedule.json").status, 200);
    close(kept);
}

// 8 connections each sending 32 MB of header lines: each is refused after
// a few KB and the process's memory stays where it was.
TEST_F(ServerLoadTest, AHeaderFloodKeepsMemoryFlat)
{
    const long before = RssKb();
    std::atomic<long> most{before};
    std::atomic<bool> done{false};
    std::thread watch([&] {
        while (!done) {
            most = std::max(most.load(), RssKb());
            std::this_thread::sleep_for(milliseconds(5));
        }
    });
    std::vector<std::thread> floods;
    std::atomic<int> refused{0};
    std::atomic<long> sentMost{0};
    for (int f = 0; f < 8; ++f) {
        floods.emplace_back([&, f] {
            const int fd = Connect(server.GetPort(), ClientAddress(f * 8));
            std::string lines = "GET / HTTP/1.1\r\n";
            while (lines.size() < 64 * 1024)
                lines += f % 2 ? "X-Flood: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\r\n" : "aaaaaaaaaaaaaaaa";
            long sent = 0;
            while (sent < 32L * 1024 * 1024) {
                const ssize_t n = send(fd, lines.data(), lines.size(), MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += n;
            }
            sentMost = std::max(sentMost.load(), sent);
            std::string text;
            char buffer[4096];
            for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;)
                text.append(buffer, static_cast<size_t>(n));
            refused += ParseReply(text).status == 431 || text.empty();
            close(fd);
        });
    }
    for (auto& flood : floods)
        flood.join();
    done = true;
    watch.join();
    EXPECT_EQ(refused, 8);
    EXPECT_LT(sentMost, 8L * 1024 * 1024) << "the server stopped reading early";
    EXPECT_LT(most - before, 16 * 1024) << "KB of resident memory gained";
    EXPECT_EQ(Get(server.GetPort(), "/schedule.json").status, 200);
}

// The window's Stop runs on its own thread: it must not wait for clients.
TEST_F(ServerLoadTest, StopReturnsAtOnceWhileClientsHoldConnections)
{
    HeldConnections trickling(server.GetPort(), 50, Holding::Trickling);
    HeldConnections neverReading(server.GetPort(), 50, Holding::NeverReading);
    std::this_thread::sleep_for(milliseconds(200));
    const auto begin = Clock::now();
    server.Stop();
    EXPECT_LT(MsSince(begin), 500);
    EXPECT_FALSE(server.IsRunning());
    EXPECT_EQ(Connect(server.GetPort()), -1) << "nothing listens after Stop";
}

// Answers on a kept connection go out at once: one write, no waiting for an
// acknowledgement that the client delays.
TEST_F(ServerLoadTest, KeptConnectionAnswersComeWithinMilliseconds)
{
    const int fd = Connect(server.GetPort());
    const std::string ask = "GET /schedule.json HTTP/1.1\r\nHost: x\r\n\r\n";
    std::vector<double> times;
    std::string pending;
    for (int i = 0; i < 100; ++i) {
        const auto begin = Clock::now();
        send(fd, ask.data(), ask.size(), MSG_NOSIGNAL);
        ASSERT_EQ(ReadOneReply(fd, pending).status, 200);
        times.push_back(MsSince(begin));
    }
    close(fd);
    std::sort(times.begin(), times.end());
    // Nagle's wait for a delayed acknowledgement alone is 40 ms.
    EXPECT_LT(times[times.size() / 2], 10.0);
}

} // namespace
