// What the start clock costs: building one answer to /schedule.json for a
// long schedule, and fifty screens asking once a second (the process's CPU
// time per second and the answers' delays).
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
            schedule.moments.push_back({start + CHighTimeSpan(0, 0, 0, m * 10), start, "Message " + std::to_string(m)});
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

} // namespace

BENCHMARK_MAIN();
