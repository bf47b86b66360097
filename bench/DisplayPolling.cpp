// What the start clock costs: building one answer to /schedule.json for a
// long schedule, fifty screens asking once a second (the process's CPU time
// per second and the answers' delays), an answer on a kept connection, and
// a new screen's answer while 500 clients hold connections and trickle.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <chrono>
#include <thread>
#include <vector>

#include "display/DisplayServer.h"
#include "tests/display/RawHttp.h"

namespace {

// Three hours of starts a minute apart with five messages each.
CDisplaySchedule LongSchedule()
{
    CDisplaySchedule schedule;
    CHighTime first;
    first.SetTime(9, 0, 0);
    for (int i = 0; i <= 180; ++i) {
        const CHighTime start = first + CHighTimeSpan(0, 0, i, 0);
        schedule.starts.push_back(start);
        for (int m = 0; m < 5; ++m)
            schedule.moments.push_back({start + CHighTimeSpan(0, 0, 0, m * 10), start, "Message " + std::to_string(m), "Message " + std::to_string(m)});
    }
    return schedule;
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_ScheduleJson(benchmark::State& state)
{
    const CDisplaySchedule schedule = LongSchedule();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string json = ScheduleJson(schedule, SystemNowMs());
        bytes = json.size();
        benchmark::DoNotOptimize(json.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ScheduleJson)->Unit(benchmark::kMicrosecond);

// Fifty screens, each asking for the schedule once a second on a connection
// of its own, for five seconds.
void BM_FiftyScreensPolling(benchmark::State& state)
{
    constexpr int kScreens = 50, kSeconds = 5;
    CDisplayServer server;
    if (!server.Start(LongSchedule(), "127.0.0.1:0")) {
        state.SkipWithError(server.GetErrorText().c_str());
        return;
    }
    for (auto _ : state) {
        std::vector<double> delays;
        std::mutex delaysLock;
        std::atomic<int> failed{0};
        const double cpuBefore = CpuSeconds();
        const auto begin = std::chrono::steady_clock::now();
        std::vector<std::thread> screens;
        for (int s = 0; s < kScreens; ++s) {
            screens.emplace_back([&, s] {
                // Spread over the second as real screens would be.
                auto next = begin + std::chrono::milliseconds(s * 1000 / kScreens);
                for (int i = 0; i < kSeconds; ++i) {
                    std::this_thread::sleep_until(next);
                    const auto sent = std::chrono::steady_clock::now();
                    const bool ok = Get(server.GetPort(), "/schedule.json").status == 200;
                    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count();
                    failed += !ok;
                    std::lock_guard lock(delaysLock);
                    delays.push_back(ms);
                    next += std::chrono::seconds(1);
                }
            });
        }
        for (auto& screen : screens)
            screen.join();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        std::sort(delays.begin(), delays.end());
        state.counters["cpu_ms_per_s"] = (CpuSeconds() - cpuBefore) * 1000 / wall;
        state.counters["delay_p50_ms"] = delays[delays.size() / 2];
        state.counters["delay_p99_ms"] = delays[delays.size() * 99 / 100];
        state.counters["delay_max_ms"] = delays.back();
        state.counters["failed"] = failed.load();
    }
}
BENCHMARK(BM_FiftyScreensPolling)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One screen measuring the clock: requests one after another on the
// connection its browser keeps.
void BM_KeptConnectionAnswer(benchmark::State& state)
{
    CDisplayServer server;
    if (!server.Start(LongSchedule(), "127.0.0.1:0")) {
        state.SkipWithError(server.GetErrorText().c_str());
        return;
    }
    const int fd = Connect(server.GetPort());
    const std::string ask = "GET /schedule.json HTTP/1.1\r\nHost: x\r\n\r\n";
    std::string pending;
    std::vector<double> delays;
    for (auto _ : state) {
        const auto sent = std::chrono::steady_clock::now();
        send(fd, ask.data(), ask.size(), MSG_NOSIGNAL);
        if (ReadOneReply(fd, pending).status != 200) {
            state.SkipWithError("no answer");
            break;
        }
        delays.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
    }
    close(fd);
    if (delays.empty())
        return;
    std::sort(delays.begin(), delays.end());
    state.counters["delay_p50_ms"] = delays[delays.size() / 2];
    state.counters["delay_p99_ms"] = delays[delays.size() * 99 / 100];
}
BENCHMARK(BM_KeptConnectionAnswer)->Iterations(2000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// 500 connections from 63 addresses each send a header byte every 100 ms
// (phones on a weak link, or a hostile client); a new screen asks meanwhile.
void BM_NewScreenWhileFiveHundredTrickle(benchmark::State& state)
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4096));
    setrlimit(RLIMIT_NOFILE, &files);
    CDisplayServer server;
    if (!server.Start(LongSchedule(), "127.0.0.1:0")) {
        state.SkipWithError(server.GetErrorText().c_str());
        return;
    }
    std::vector<int> held;
    for (int i = 0; i < 500; ++i) {
        const int device = i / 8;
        held.push_back(Connect(server.GetPort(), "127.0.1." + std::to_string(1 + device)));
        send(held.back(), "GET / HTTP/1.1\r\nX-Slow: ", 25, MSG_NOSIGNAL);
    }
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
        while (!stop) {
            for (const int fd : held)
                send(fd, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    std::vector<double> delays;
    for (auto _ : state) {
        const auto sent = std::chrono::steady_clock::now();
        const bool ok = Get(server.GetPort(), "/schedule.json").status == 200;
        delays.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
        if (!ok) {
            state.SkipWithError("no answer");
            break;
        }
    }
    stop = true;
    trickle.join();
    for (const int fd : held)
        close(fd);
    std::sort(delays.begin(), delays.end());
    state.counters["delay_p50_ms"] = delays[delays.size() / 2];
    state.counters["delay_max_ms"] = delays.back();
}
BENCHMARK(BM_NewScreenWhileFiveHundredTrickle)->Iterations(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
