// How close to their moments the player keeps message onsets on a device
// that drifts, over two simulated hours, and the CPU time it takes per hour
// of playing, with the simulated device and file and without them.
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

// The player's own CPU time per hour: a file already in memory and a device
// that only counts, consuming at exactly 22,050 Hz.
class CMemorySource : public ISampleSource {
public:
    explicit CMemorySource(uint64_t total) : m_total(total), m_minute(60 * kRate, 0)
    {
        for (size_t i = 0; i < 3 * kRate; ++i)
            m_minute[i] = static_cast<int16_t>(1 + i % 1000);
    }
    uint64_t GetTotalSamples() const override { return m_total; }
    void Seek(uint64_t sample) override { m_pos = sample; }
    size_t Read(int16_t* samples, size_t count) override
    {
        count = static_cast<size_t>(std::min<uint64_t>(count, m_total - m_pos));
        for (size_t i = 0; i < count; ++i)
            samples[i] = m_minute[(m_pos + i) % m_minute.size()];
        m_pos += count;
        return count;
    }

private:
    uint64_t m_total, m_pos = 0;
    std::vector<int16_t> m_minute;
};

class CCountingDevice : public ILiveSink {
public:
    explicit CCountingDevice(CSimClock& clock) : m_clock(clock) {}
    void Write(const int16_t*, size_t count) override
    {
        if (m_written == 0)
            m_start = m_clock.Now();
        m_written += count;
    }
    bool GetDelay(int64_t& frames, WallNs& at) override
    {
        at = m_clock.Now();
        const auto played = static_cast<uint64_t>((at - m_start) * static_cast<__int128>(kRate) / kNsPerSecond);
        frames = static_cast<int64_t>(m_written - std::min(played, m_written));
        return m_written > 0;
    }
    void Drain() override {}

private:
    CSimClock& m_clock;
    WallNs m_start = 0;
    uint64_t m_written = 0;
};

void BM_PlayerCpuPerHour(benchmark::State& state)
{
    double cpuSeconds = 0;
    for (auto _ : state) {
        std::mt19937 random(5);
        CSimClock clock(kOrigin, 0, random);
        CCountingDevice device(clock);
        CMemorySource source(3600 * kRate);
        CLivePlayer player(source, device, clock);
        std::atomic<bool> stop{false};
        const std::clock_t before = std::clock();
        player.Play(kOrigin, stop);
        cpuSeconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    }
    state.counters["cpu_s_per_hour"] = cpuSeconds;
}

BENCHMARK(BM_PlayerCpuPerHour)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_OnsetErrorTwoHours)->Arg(0)->Arg(100)->Arg(1000)->Arg(-1000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
