// The start clock's server, spoken to over real sockets: its two answers,
// 404 for everything else, strict reading of requests, one thread, and
// kestrune-cli display.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <thread>

#include "display/DisplayServer.h"
#include "tests/display/RawHttp.h"

// Tests run against a real listening server, either a CDisplayServer inside the test process or a
// kestrune-cli child started with posix_spawn. Servers listen on a port the system picks, so a
// test first learns the port, from GetPort or from the printed address, and then connects.
// Requests are written byte for byte through the helpers of RawHttp.h, which read either until the
// server closes or one answer at a time on a kept connection. The CLI tests collect the child's
// output through a pipe and must reap the child and close the pipe themselves.
extern char** environ;

namespace {

CHighTime At(int hour, int minute, int second = 0)
{
    CHighTime time;
    time.SetTime(hour, minute, second);
    return time;
}

// Each start has one "Go" moment whose two times are the same. The tests rely on these values:
// they look for the name "Go" in the JSON, and one changes moments[0] in its own copy.
CDisplaySchedule TwoStarts()
{
    CDisplaySchedule schedule;
    schedule.starts = {At(10, 0), At(10, 1)};
    schedule.moments = {{At(10, 0), At(10, 0), "Go", "Go"}, {At(10, 1), At(10, 1), "Go", "Go"}};
    return schedule;
}

// Linux lists one directory per live thread under /proc/self/task, the calling thread included, so
// the result is at least 1 and covers threads of the test as well as the server's.
int ThreadCount()
{
    int count = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

// This has to be the wall clock, counted from the epoch, because it is compared with the
// serverTimeMs the server reports. A steady clock would have an unrelated zero.
int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

class DisplayServerTest : public ::testing::Test {
protected:
    // Port 0 lets the system choose a free port, so tests running side by side do not collide;
    // GetPort tells which one it was. A failed ASSERT here keeps the test body from running
    // without a server.
    void SetUp() override { ASSERT_TRUE(server.Start(TwoStarts(), "127.0.0.1:0")) << server.GetErrorText(); }
    CDisplayServer server;
};

TEST_F(DisplayServerTest, ServesThePageWithEverythingInIt)
{
    const Reply reply = Get(server.GetPort(), "/");
    ASSERT_EQ(reply.status, 200);
    EXPECT_NE(reply.headers.find("Content-Type: text/html; charset=utf-8"), std::string::npos);
    EXPECT_NE(reply.headers.find("Cache-Control: no-store"), std::string::npos);
    EXPECT_EQ(reply.body, StartClockPage());
    EXPECT_NE(reply.body.find("StartClockLogic"), std::string::npos) << "the clock logic is inlined";
    EXPECT_NE(reply.body.find("prefers-color-scheme"), std::string::npos) << "the style is inlined";
    // Nothing is fetched from anywhere else: no linked file, no outside address.
    for (const char* linked : {"src=", "href=", "@import", "url(", "http://", "https://", "/*@"})
        EXPECT_EQ(reply.body.find(linked), std::string::npos) << linked;
}

TEST_F(DisplayServerTest, ScheduleJsonCarriesTheServerTimeOfTheRequest)
{
    // The two readings bracket the request, so the time in the answer must lie between them. The
    // bounds are inclusive, as all three may fall in the same millisecond.
    const int64_t before = NowMs();
    const Reply reply = Get(server.GetPort(), "/schedule.json");
    const int64_t after = NowMs();
    ASSERT_EQ(reply.status, 200);
    EXPECT_NE(reply.headers.find("Content-Type: application/json"), std::string::npos);
    std::smatch match;
    // This is an ASSERT because match[1] is converted to a number next, and stoll throws on the
    // empty text of a failed match.
    ASSERT_TRUE(std::regex_search(reply.body, match, std::regex("\"serverTimeMs\":([0-9]+)"))) << reply.body;
    const int64_t serverTime = std::stoll(match[1]);
    EXPECT_GE(serverTime, before);
    EXPECT_LE(serverTime, after);
    EXPECT_NE(reply.body.find("\"name\":\"Go\""), std::string::npos);
    // Two answers a moment apart carry different times: nothing is cached.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_NE(Get(server.GetPort(), "/schedule.json").body, reply.body);
}

TEST_F(DisplayServerTest, EverythingElseIsNotFoundAndNoFileIsServed)
{
    // The targets mix climbing paths, plain and percent-encoded, with near misses of the two real
    // ones, such as a trailing slash or one extra letter. Together they require a whole match of
    // the path, not a prefix.
    const char* targets[] = {
        "/../etc/passwd", "/..%2f..%2fetc%2fpasswd", "/%2e%2e/%2e%2e/etc/passwd", "/schedule.json/../../etc/passwd",
        "//etc/passwd", "/etc/passwd", "/index.html", "/StartClock.js", "/ClockLogic.js", "/schedule.json/",
        "/schedule.jsonx", "/./", "/CMakeLists.txt", "/proc/self/environ",
    };
    for (const char* target : targets) {
        const Reply reply = Get(server.GetPort(), target);
        EXPECT_EQ(reply.status, 404) << target;
        // The body is compared too, so an answer that has status 404 but leaks a path or some file
        // content would still fail.
        EXPECT_EQ(reply.body, "Not found\n") << target;
    }
}

TEST_F(DisplayServerTest, NothingCanBeChanged)
{
    // Any 4xx status passes, so the test does not depend on which refusal the server picks. The
    // two bytes "{}" match the Content-Length of 2, which makes the body itself well formed.
    for (const char* method : {"POST", "PUT", "DELETE", "PATCH"}) {
        for (const char* target : {"/", "/schedule.json"}) {
            const Reply reply = Send(server.GetPort(), std::string(method) + " " + target +
                                                           " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                                                           "Content-Length: 2\r\n\r\n{}");
            EXPECT_GE(reply.status, 400) << method << " " << target;
            EXPECT_LT(reply.status, 500) << method << " " << target;
        }
    }
    EXPECT_EQ(Get(server.GetPort(), "/").body, StartClockPage());
}

// Fifty clients asking at once are served by one thread, and none is left
// behind once the server stops.
TEST_F(DisplayServerTest, OneThreadServesEveryClient)
{
    // The fixture has already started the server, so it is stopped first; otherwise its thread
    // would be counted in `idle` and the comparisons below would allow one thread too many.
    server.Stop();
    const int idle = ThreadCount();
    ASSERT_TRUE(server.Start(TwoStarts(), "127.0.0.1:0"));
    // Client threads add to `ok` together, which needs the atomic. `most` is written by the watch
    // thread alone, so its separate load and store lose no update.
    std::atomic<int> ok{0}, most{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < 50; ++c) {
        clients.emplace_back([&] {
            for (int i = 0; i < 4; ++i)
                ok += Get(server.GetPort(), i % 2 ? "/schedule.json" : "/").status == 200;
        });
    }
    std::thread watch([&] {
        for (int i = 0; i < 100; ++i) {
            // The 50 clients and this watch thread are taken off the count. With one idle thread
            // and one server thread, the peak is 1 + 1 + 50 + 1 = 53, less 51 gives 2, which is
            // idle + 1. Samples taken before all clients exist or after some have ended come out
            // lower, so only the maximum is kept.
            most = std::max(most.load(), ThreadCount() - 50 - 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    for (auto& client : clients)
        client.join();
    watch.join();
    // Fifty clients with four requests each, alternating between the page and the schedule, make
    // 200 answers.
    EXPECT_EQ(ok, 200);
    EXPECT_LE(most, idle + 1);
    server.Stop();
    EXPECT_EQ(ThreadCount(), idle);
}

// Only what a browser sends is answered; anything looser is refused, so no
// two readers of one request can disagree on what it says.
TEST_F(DisplayServerTest, RequestsAreReadStrictly)
{
    // Each oversized request breaks a limit by construction: the long line holds kMaxHeadBytes
    // letters before its name is even counted, and the loop with <= makes kMaxHeaderLines + 1
    // lines.
    std::string manyLines, longLine = "X-Long: " + std::string(kMaxHeadBytes, 'a') + "\r\n";
    for (int i = 0; i <= kMaxHeaderLines; ++i)
        manyLines += "X-Line-" + std::to_string(i) + ": 1\r\n";
    // Many refused requests differ from an accepted one in a single detail, such as a doubled
    // space, a lone carriage return or a space before the colon, so a failing case points at one
    // reading rule.
    const struct {
        std::string request;
        int status;
    } cases[] = {
        {"GET /schedule.json HTTP/1.1\r\nHost: x\r\n\r\n", 200},
        {"GET / HTTP/1.0\r\n\r\n", 200},
        {"\r\nGET / HTTP/1.1\r\nHost: x\r\n\r\n", 200},   // an empty line before is allowed
        {"GET / HTTP/1.1\nHost: x\n\n", 200},                 // bare line feeds too
        {"GET /?start=Start%201 HTTP/1.1\r\n\r\n", 200},
        {"GET  / HTTP/1.1\r\n\r\n", 400},
        {"GET /  HTTP/1.1\r\n\r\n", 400},
        {"GET / HTTP/1.1 \r\n\r\n", 400},
        {" GET / HTTP/1.1\r\n\r\n", 400},
        {"GET\t/ HTTP/1.1\r\n\r\n", 400},
        {"GET /\x01 HTTP/1.1\r\n\r\n", 400},
        {"GET / HTTP/1.1\rHost: x\r\n\r\n", 400},
        {"GET / http/1.1\r\n\r\n", 400},
        {"GET / HTTP/2.0\r\n\r\n", 505},
        {"GET / HTTP/1.1\r\nHost: x\r\n folded: y\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nHost : x\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nNo colon\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nX: a\x7f\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", 400},
        {"GET / HTTP/1.1\r\nContent-Length: 0\r\nContent-Length: 1\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 200},
        {"GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\n" + manyLines + "\r\n", 431},
        {"GET / HTTP/1.1\r\n" + longLine + "\r\n", 431},
        {"GET /" + std::string(kMaxHeadBytes, 'a') + " HTTP/1.1\r\n\r\n", 431},
        {"BREW / HTTP/1.1\r\n\r\n", 405},
    };
    for (const auto& c : cases) {
        const int fd = Connect(server.GetPort());
        send(fd, c.request.data(), c.request.size(), MSG_NOSIGNAL);
        std::string pending;
        // ReadOneReply is used instead of Send because an accepted HTTP/1.1 request here leaves
        // the connection open, and Send would go on reading until the server closed it. `pending`
        // starts empty for each connection.
        const Reply reply = ReadOneReply(fd, pending);
        close(fd);
        // The request is cut to 80 characters in the message, since some cases are longer than
        // kMaxHeadBytes; PrintToString makes the control characters visible.
        EXPECT_EQ(reply.status, c.status) << ::testing::PrintToString(c.request.substr(0, 80));
        // With 200 and 405 the request itself was readable, so the connection may go on. After the
        // other statuses the server cannot tell where a next request would begin, so it must
        // announce the close.
        if (c.status != 200 && c.status != 405) {
            EXPECT_NE(reply.headers.find("Connection: close"), std::string::npos) << "nothing after a request that did not read";
        }
    }
}

TEST_F(DisplayServerTest, HeadGivesTheLengthWithoutTheBody)
{
    // Send reads until the server closes, so any body bytes wrongly sent after the head would show
    // up in `body`.
    const Reply page = Get(server.GetPort(), "/", "HEAD");
    EXPECT_EQ(page.status, 200);
    EXPECT_NE(page.headers.find("Content-Length: " + std::to_string(StartClockPage().size())), std::string::npos);
    EXPECT_EQ(page.body, "");
    const Reply json = Get(server.GetPort(), "/schedule.json", "HEAD");
    EXPECT_EQ(json.status, 200);
    EXPECT_EQ(json.body, "");
}

// Thousands of ranges of one page would make an answer thousands of pages
// long; every answer here is whole, whatever ranges are asked for.
TEST_F(DisplayServerTest, RangesAreIgnored)
{
    // Each added piece, such as ",-7", is three bytes, so the header value is 9 + 2699 * 3 = 8106
    // bytes long.
    std::string ranges = "bytes=0-0";
    for (int i = 1; i < 2700; ++i)
        ranges += ",-" + std::to_string(i % 10);
    // The 100 bytes left over hold the request line and the other headers, which take 68 bytes
    // with the longer target. Without that room the server would answer 431 and the test would say
    // nothing about ranges.
    ASSERT_LT(ranges.size(), kMaxHeadBytes - 100);
    for (const std::string& range : {std::string("bytes=0-10"), ranges}) {
        for (const char* target : {"/", "/schedule.json"}) {
            const Reply reply = Send(server.GetPort(), std::string("GET ") + target +
                                                           " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nRange: " +
                                                           range + "\r\n\r\n");
            EXPECT_EQ(reply.status, 200) << target;
            EXPECT_EQ(reply.headers.find("multipart"), std::string::npos) << target;
            EXPECT_EQ(reply.headers.find("Accept-Ranges"), std::string::npos) << target;
            // Only the page can be compared whole; the schedule's body changes with the server
            // time in it.
            if (std::string(target) == "/") {
                EXPECT_EQ(reply.body, StartClockPage());
            }
        }
    }
}

// A browser keeps its connection for the few requests that measure the
// clock; each answer comes in order, on the same connection.
TEST_F(DisplayServerTest, KeptConnectionsAnswerEachRequestInOrder)
{
    const int fd = Connect(server.GetPort());
    ASSERT_GE(fd, 0);
    const std::string one = "GET /schedule.json HTTP/1.1\r\nHost: x\r\n\r\n";
    // One buffer serves the whole connection. A single recv may bring bytes of the next answer,
    // and a fresh buffer for each read would lose them.
    std::string pending;
    for (int i = 0; i < 3; ++i) {
        send(fd, one.data(), one.size(), MSG_NOSIGNAL);
        const Reply reply = ReadOneReply(fd, pending);
        EXPECT_EQ(reply.status, 200) << i;
        EXPECT_NE(reply.headers.find("Connection: keep-alive"), std::string::npos);
    }
    // Three at once, the last one asking to close.
    const std::string three = "GET / HTTP/1.1\r\n\r\nGET /nothing HTTP/1.1\r\n\r\n"
                              "GET /schedule.json HTTP/1.1\r\nConnection: close\r\n\r\n";
    // All three requests leave in one send, before any answer is read, so the server must find
    // each request's end by itself. The 404 in the middle must not end the connection.
    send(fd, three.data(), three.size(), MSG_NOSIGNAL);
    EXPECT_EQ(ReadOneReply(fd, pending).body, StartClockPage());
    EXPECT_EQ(ReadOneReply(fd, pending).status, 404);
    const Reply last = ReadOneReply(fd, pending);
    EXPECT_EQ(last.status, 200);
    EXPECT_NE(last.headers.find("Connection: close"), std::string::npos);
    char byte;
    // recv returns 0 only on an orderly close, so this also fails if stray bytes follow the last
    // answer.
    EXPECT_EQ(recv(fd, &byte, 1, 0), 0) << "closed after the last";
    close(fd);
}

// The window and the player hand the server a new schedule while it serves;
// the next answer carries it.
TEST_F(DisplayServerTest, TheNextAnswerCarriesANewSchedule)
{
    CDisplaySchedule later = TwoStarts();
    later.moments[0].says = "Later";
    later.entries = {{At(10, 0), "7", "<script>alert(1)</script>", "H21", "OK", "Start 1"},
                     {At(10, 0), "8", "Bo", "H21", "OK", "Start 2"}};
    server.SetSchedule(later);
    const Reply all = Get(server.GetPort(), "/schedule.json");
    EXPECT_NE(all.body.find("\"says\":\"Later\""), std::string::npos) << all.body;
    EXPECT_NE(all.body.find("\"name\":\"\\u003cscript\\u003ealert(1)\\u003c/script\\u003e\""), std::string::npos);
    EXPECT_NE(all.body.find("\"name\":\"Bo\""), std::string::npos);
    // The plus sign stands for a space in a query, so this asks for "Start 2", where only Bo is
    // entered, and the entry of "Start 1" must be left out.
    const Reply one = Get(server.GetPort(), "/schedule.json?start=Start+2");
    EXPECT_EQ(one.body.find("alert"), std::string::npos) << one.body;
    EXPECT_NE(one.body.find("\"name\":\"Bo\""), std::string::npos);
    // An unknown start is echoed as the place, percent-decoded first and then escaped for JSON,
    // with an empty entry list.
    const Reply none = Get(server.GetPort(), "/schedule.json?start=%3Cnowhere%3E");
    EXPECT_NE(none.body.find("\"place\":\"\\u003cnowhere\\u003e\""), std::string::npos) << none.body;
    EXPECT_NE(none.body.find("\"entries\":[]"), std::string::npos);
    server.SetSchedule(TwoStarts());
    EXPECT_EQ(Get(server.GetPort(), "/schedule.json").body.find("Later"), std::string::npos);
}

TEST_F(DisplayServerTest, APortInUseIsRefusedWithAReasonAndRestartWorks)
{
    CDisplayServer second;
    // The first server still holds this port. `second` is started again further down, so a failed
    // Start must leave the object usable.
    EXPECT_FALSE(second.Start(TwoStarts(), "127.0.0.1:" + std::to_string(server.GetPort())));
    EXPECT_NE(second.GetErrorText().find("port is in use"), std::string::npos);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_FALSE(second.Start(TwoStarts(), "nowhere"));
    EXPECT_EQ(server.GetUrl(), "http://127.0.0.1:" + std::to_string(server.GetPort()) + "/");
    // Every interface, however written: the address printed is one to open.
    for (const char* any : {"0:0", "0.0.0.0:0", ":0"}) {
        // From the second round on, `second` is still running from the round before, so Start must
        // also work on a running server without a Stop in between.
        ASSERT_TRUE(second.Start(TwoStarts(), any)) << any;
        EXPECT_EQ(second.GetUrl().find("//0"), std::string::npos) << second.GetUrl();
        EXPECT_EQ(second.GetUrl().find("0.0.0.0"), std::string::npos) << second.GetUrl();
        EXPECT_EQ(Get(second.GetPort(), "/").status, 200) << any;
    }
    second.Stop();
    server.Stop();
    EXPECT_FALSE(server.IsRunning());
    // A refused connection makes Send return a default Reply, whose status is 0.
    EXPECT_EQ(Get(server.GetPort(), "/").status, 0) << "nothing listens after Stop";
    ASSERT_TRUE(server.Start(TwoStarts(), "127.0.0.1:0"));
    EXPECT_EQ(Get(server.GetPort(), "/").status, 200);
}

// kestrune-cli display on the demo data folder: prints the address, serves
// the configuration's schedule, ends cleanly on Ctrl-C.
class CliDisplayTest : public ::testing::Test {
protected:
    // Starts the program with `args` placed after the data and sound folders. `out` receives the
    // read end of a pipe carrying both its standard output and its errors; the caller closes it
    // and reaps the returned process with WaitExit.
    pid_t Spawn(const std::vector<std::string>& args, int& out)
    {
        const char* binDir = std::getenv("KESTRUNE_BIN_DIR");
        const std::string binary = std::string(binDir ? binDir : ".") + "/kestrune-cli";
        std::vector<std::string> all = {binary, "--data-dir", std::string(KESTRUNE_SOURCE_DIR) + "/examples/demo",
                                        "--sounds-dir", std::string(KESTRUNE_SOURCE_DIR) + "/sounds"};
        all.insert(all.end(), args.begin(), args.end());
        // posix_spawn takes bare pointers, which here point into the strings of `all`. That vector
        // must therefore stay alive and unchanged until the spawn; argv ends with the null pointer
        // that marks its end.
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its own write end. While it stayed open, the pipe would never
        // report its end, and ReadOutput would wait out its full time after the child had exited.
        close(fds[1]);
        out = fds[0];
        return pid;
    }

    // What the program printed within `ms`, or up to a line holding `until`.
    static std::string ReadOutput(int fd, int ms, const std::string& until)
    {
        std::string text;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        // With an empty `until` the loop reads until the pipe ends or time runs out. The search
        // covers all text so far, so a marker split over two reads is still found.
        while (std::chrono::steady_clock::now() < end && (until.empty() || text.find(until) == std::string::npos)) {
            pollfd p{fd, POLLIN, 0};
            // Polling in steps of 50 ms brings the loop back to its deadline even when the program
            // prints nothing.
            if (poll(&p, 1, 50) <= 0)
                continue;
            char buffer[512];
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            text.append(buffer, static_cast<size_t>(n));
        }
        return text;
    }

    // Checks every 10 ms, so 5000 ms means 500 tries. The result is the exit code, -1 when a
    // signal ended the process, or -2 when it had to be killed for taking too long; neither
    // negative value can pass for a real exit code.
    static int WaitExit(pid_t pid, int ms)
    {
        for (int i = 0; i < ms / 10; ++i) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -2;
    }
};

TEST_F(CliDisplayTest, ServesTheDemoScheduleUntilCtrlC)
{
    int out = -1;
    const pid_t pid = Spawn({"display", "--listen", "127.0.0.1:0"}, out);
    const std::string printed = ReadOutput(out, 10000, "Ctrl-C");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(printed, match, std::regex("Start clock: http://127\\.0\\.0\\.1:([0-9]+)/\n")))
        << printed;
    const int port = std::stoi(match[1]);
    const Reply reply = Get(port, "/schedule.json");
    EXPECT_EQ(reply.status, 200);
    // The demo: starts 14:00 to 14:05 a minute apart, "Go" on each.
    EXPECT_TRUE(std::regex_search(reply.body, std::regex("\"starts\":\\[[0-9]+(,[0-9]+){5}\\]"))) << reply.body;
    EXPECT_NE(reply.body.find("\"name\":\"Time Message 1\""), std::string::npos);
    EXPECT_EQ(Get(port, "/").status, 200);
    // Ctrl-C in a terminal sends this same signal. The expected 0 means the program caught it and
    // returned normally, because dying from the signal would give -1.
    kill(pid, SIGINT);
    EXPECT_EQ(WaitExit(pid, 5000), 0);
    close(out);
}

// Open to the network: the address printed is one a phone can open, and
// Ctrl-C ends the program at once though clients hold connections.
TEST_F(CliDisplayTest, EveryInterfacePrintsAReachableAddressAndCtrlCEndsAtOnce)
{
    int out = -1;
    const pid_t pid = Spawn({"display", "--listen", "0:0"}, out);
    const std::string printed = ReadOutput(out, 10000, "Ctrl-C");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(printed, match, std::regex("Start clock: http://([0-9.]+):([0-9]+)/\n"))) << printed;
    EXPECT_NE(match[1], "0");
    EXPECT_NE(match[1], "0.0.0.0");
    const int port = std::stoi(match[2]);
    EXPECT_EQ(Get(port, "/schedule.json").status, 200);
    // These descriptors are closed only after the exit checks, so the clients do not make the
    // shutdown easier by leaving first.
    std::vector<int> slow;
    for (int i = 0; i < 20; ++i) {
        slow.push_back(Connect(port));
        send(slow.back(), "GET / HTTP/1.1\r\nX: ", 20, MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto begin = std::chrono::steady_clock::now();
    kill(pid, SIGINT);
    EXPECT_EQ(WaitExit(pid, 5000), 0);
    // This limit is tighter than the 5000 ms given to WaitExit, which only keeps a hanging child
    // from blocking the test.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(1000));
    for (const int fd : slow)
        close(fd);
    close(out);
}

TEST_F(CliDisplayTest, RefusesABadAddressOrSchedule)
{
    const struct {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{"display", "--listen", "localhost"}, 1, "ADDRESS:PORT"},
        {{"display", "--listen", "192.0.2.1:8080"}, 1, "Cannot listen on 192.0.2.1:8080"},
        {{"display", "--start", "25:00"}, 1, "Please enter an integer between 0 and 23."},
        {{"display", "extra"}, 2, "no plain argument"},
        {{"display", "--listen"}, 2, "needs a value"},
    };
    for (const auto& c : cases) {
        int out = -1;
        const pid_t pid = Spawn(c.args, out);
        // No marker is given, so this collects everything until the program exits and its end of
        // the pipe closes.
        const std::string printed = ReadOutput(out, 5000, "");
        EXPECT_EQ(WaitExit(pid, 5000), c.code) << c.args.back();
        EXPECT_NE(printed.find(c.says), std::string::npos) << printed;
        close(out);
    }
}

} // namespace
