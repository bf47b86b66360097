// How close to their moments the player keeps message onsets on a device
// that drifts, over two simulated hours, and the CPU time it takes per hour
// of playing (with the simulated device and file, which cost their share).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <random>

#include "live/LivePlayer.h"
#include "tests/live/SimulatedDevice.h"

namespace {

constexpr WallNs kOrigin = 1797429600LL * kNsPerSecond;
constexpr uint64_t kRate = 22050;

// A 3 s message every 30 s, and a 1 s one 12 s after it.
std::vector<CSynthMessage> Messages(int hours)
{
    std::vector<CSynthMessage> messages;
    for (uint64_t s = 0; s < static_cast<uint64_t>(hours) * 3600; s += 30) {
        messages.push_back({s * kRate, 3 * kRate});
        messages.push_back({(s + 12) * kRate, kRate});
    }
    return messages;
}

void BM_OnsetErrorTwoHours(benchmark::State& state)
{
    const double ppm = static_cast<double>(state.range(0));
    const auto messages = Messages(2);
    std::vector<int64_t> errors;
    double cpuSeconds = 0;
    for (auto _ : state) {
        std::mt19937 random(3);
        CSimClock clock(kOrigin - kNsPerSecond, 2'000'000, random);
        CSimDevice device(clock, ppm, 300'000, random);
        CSynthSource source(messages, 7200 * kRate);
        CLivePlayer player(source, device, clock);
        std::atomic<bool> stop{false};
        const std::clock_t before = std::clock();
        player.Play(kOrigin, stop);
        cpuSeconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
        errors.clear();
        const auto expected = source.Expected();
        const auto& played = device.Stretches();
        for (size_t i = 0; i < std::min(expected.size(), played.size()); ++i) {
            const WallNs due = kOrigin + static_cast<WallNs>(expected[i].frame * kNsPerSecond / kRate);
            errors.push_back(std::llabs(played[i].sounds - due));
        }
    }
    std::sort(errors.begin(), errors.end());
    state.counters["onsets"] = static_cast<double>(errors.size());
    state.counters["max_error_ms"] = errors.empty() ? 0 : errors.back() / 1e6;
    state.counters["median_error_ms"] = errors.empty() ? 0 : errors[errors.size() / 2] / 1e6;
    state.counters["cpu_s_per_hour"] = cpuSeconds / 2;
}

BENCHMARK(BM_OnsetErrorTwoHours)->Arg(0)->Arg(100)->Arg(1000)->Arg(-1000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
