// The start clock's server, spoken to over real sockets: its two answers,
// 404 for everything else, its bounded threads, and kestrune-cli display.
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

extern char** environ;

namespace {

CHighTime At(int hour, int minute, int second = 0)
{
    CHighTime time;
    time.SetTime(hour, minute, second);
    return time;
}

CDisplaySchedule TwoStarts()
{
    CDisplaySchedule schedule;
    schedule.starts = {At(10, 0), At(10, 1)};
    schedule.moments = {{At(10, 0), At(10, 0), "Go"}, {At(10, 1), At(10, 1), "Go"}};
    return schedule;
}

int ThreadCount()
{
    int count = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

class DisplayServerTest : public ::testing::Test {
protected:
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
    const int64_t before = NowMs();
    const Reply reply = Get(server.GetPort(), "/schedule.json");
    const int64_t after = NowMs();
    ASSERT_EQ(reply.status, 200);
    EXPECT_NE(reply.headers.find("Content-Type: application/json"), std::string::npos);
    std::smatch match;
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
    const char* targets[] = {
        "/../etc/passwd", "/..%2f..%2fetc%2fpasswd", "/%2e%2e/%2e%2e/etc/passwd", "/schedule.json/../../etc/passwd",
        "//etc/passwd", "/etc/passwd", "/index.html", "/StartClock.js", "/ClockLogic.js", "/schedule.json/",
        "/schedule.jsonx", "/./", "/CMakeLists.txt", "/proc/self/environ",
    };
    for (const char* target : targets) {
        const Reply reply = Get(server.GetPort(), target);
        EXPECT_EQ(reply.status, 404) << target;
        EXPECT_EQ(reply.body, "Not found\n") << target;
    }
}

TEST_F(DisplayServerTest, NothingCanBeChanged)
{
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

// Fifty clients asking at once are served by the same few threads, and
// none is left behind once the server stops.
TEST_F(DisplayServerTest, ManyClientsShareBoundedThreads)
{
    server.Stop();
    const int idle = ThreadCount();
    ASSERT_TRUE(server.Start(TwoStarts(), "127.0.0.1:0"));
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
            most = std::max(most.load(), ThreadCount() - 50 - 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    for (auto& client : clients)
        client.join();
    watch.join();
    EXPECT_EQ(ok, 200);
    EXPECT_LE(most, idle + CDisplayServer::kThreads + 1);
    server.Stop();
    EXPECT_EQ(ThreadCount(), idle);
}

TEST_F(DisplayServerTest, APortInUseIsRefusedWithAReasonAndRestartWorks)
{
    CDisplayServer second;
    EXPECT_FALSE(second.Start(TwoStarts(), "127.0.0.1:" + std::to_string(server.GetPort())));
    EXPECT_NE(second.GetErrorText().find("port is in use"), std::string::npos);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_FALSE(second.Start(TwoStarts(), "nowhere"));
    EXPECT_EQ(server.GetUrl(), "http://127.0.0.1:" + std::to_string(server.GetPort()) + "/");
    server.Stop();
    EXPECT_FALSE(server.IsRunning());
    EXPECT_EQ(Get(server.GetPort(), "/").status, 0) << "nothing listens after Stop";
    ASSERT_TRUE(server.Start(TwoStarts(), "127.0.0.1:0"));
    EXPECT_EQ(Get(server.GetPort(), "/").status, 200);
}

// kestrune-cli display on the demo data folder: prints the address, serves
// the configuration's schedule, ends cleanly on Ctrl-C.
class CliDisplayTest : public ::testing::Test {
protected:
    pid_t Spawn(const std::vector<std::string>& args, int& out)
    {
        const char* binDir = std::getenv("KESTRUNE_BIN_DIR");
        const std::string binary = std::string(binDir ? binDir : ".") + "/kestrune-cli";
        std::vector<std::string> all = {binary, "--data-dir", std::string(KESTRUNE_SOURCE_DIR) + "/examples/demo",
                                        "--sounds-dir", std::string(KESTRUNE_SOURCE_DIR) + "/sounds"};
        all.insert(all.end(), args.begin(), args.end());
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
        close(fds[1]);
        out = fds[0];
        return pid;
    }

    // What the program printed within `ms`, or up to a line holding `until`.
    static std::string ReadOutput(int fd, int ms, const std::string& until)
    {
        std::string text;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end && (until.empty() || text.find(until) == std::string::npos)) {
            pollfd p{fd, POLLIN, 0};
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
    kill(pid, SIGINT);
    EXPECT_EQ(WaitExit(pid, 5000), 0);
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
        const std::string printed = ReadOutput(out, 5000, "");
        EXPECT_EQ(WaitExit(pid, 5000), c.code) << c.args.back();
        EXPECT_NE(printed.find(c.says), std::string::npos) << printed;
        close(out);
    }
}

} // namespace
