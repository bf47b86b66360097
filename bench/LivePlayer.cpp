// How close to their moments the player keeps message onsets on a device
// that drifts, over two simulated hours, also when it switches to a changed
// output every ten minutes; the CPU time it takes per hour of playing, with
// the simulated device and file and without them; and how long a saved
// change of a 3-hour schedule takes until the player can switch to it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <random>

#include <chrono>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "bench/CallUpEvent.h"
#include "core/AppPaths.h"
#include "core/UserNotifier.h"
#include "engine/MakeOutput.h"
#include "live/LiveFollower.h"
#include "live/LivePlayer.h"
#include "model/RecordCollection.h"
#include "sound/WaveEdit.h"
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

// Offers, every ten minutes, the other of two outputs (the 1 s message of
// every half minute 1.5 s later in the second) and keeps where each took over.
class CSwitcher : public ILiveObserver {
public:
    CSwitcher(CLivePlayer& player, const std::vector<CSynthMessage>* outputs[2]) : m_player(player)
    {
        m_outputs[0] = outputs[0], m_outputs[1] = outputs[1];
    }
    void OnStatus(const CLiveStatus& status) override
    {
        if (status.now < m_nextOffer)
            return;
        m_nextOffer = status.now + 600 * kNsPerSecond;
        m_offered = 1 - m_offered;
        auto source = std::make_unique<CSynthSource>(*m_outputs[m_offered], 7200 * kRate);
        m_player.Offer({static_cast<uint64_t>(m_offered), std::move(source), kOrigin, {}});
    }
    void OnSwitch(uint64_t offer, uint64_t sample, WallNs) override { switches.emplace_back(sample, offer); }
    std::vector<std::pair<uint64_t, uint64_t>> switches; // sample, output

private:
    CLivePlayer& m_player;
    const std::vector<CSynthMessage>* m_outputs[2];
    WallNs m_nextOffer = kOrigin + 600 * kNsPerSecond;
    int m_offered = 0;
};

void BM_OnsetErrorWithSwitches(benchmark::State& state)
{
    const auto first = Messages(2);
    auto second = first;
    for (size_t i = 1; i < second.size(); i += 2)
        second[i].start += 3 * kRate / 2;
    const std::vector<CSynthMessage>* outputs[2] = {&first, &second};
    std::vector<int64_t> errors;
    size_t switches = 0;
    for (auto _ : state) {
        std::mt19937 random(3);
        CSimClock clock(kOrigin - kNsPerSecond, 2'000'000, random);
        CSimDevice device(clock, 1000, 300'000, random);
        CSynthSource source(first, 7200 * kRate);
        CLivePlayer player(source, device, clock);
        CSwitcher switcher(player, outputs);
        player.SetObserver(&switcher);
        std::atomic<bool> stop{false};
        player.Play(kOrigin, stop);
        // What a faithful device sounds: each output from where it took over.
        std::vector<CSimDevice::Stretch> expected;
        auto bounds = switcher.switches;
        bounds.insert(bounds.begin(), {0, 0});
        bounds.push_back({UINT64_MAX, 0});
        for (size_t k = 0; k + 1 < bounds.size(); ++k) {
            for (const auto& stretch : CSynthSource(*outputs[bounds[k].second], 7200 * kRate).Expected()) {
                if (stretch.frame >= bounds[k].first && stretch.frame < bounds[k + 1].first)
                    expected.push_back(stretch);
            }
        }
        errors.clear();
        const auto& played = device.Stretches();
        for (size_t i = 0; i < std::min(expected.size(), played.size()); ++i) {
            const bool same = played[i].hash == expected[i].hash;
            const WallNs due = kOrigin + static_cast<WallNs>(expected[i].frame * kNsPerSecond / kRate);
            errors.push_back(same ? std::llabs(played[i].sounds - due) : INT64_MAX);
        }
        switches = switcher.switches.size();
    }
    std::sort(errors.begin(), errors.end());
    state.counters["switches"] = static_cast<double>(switches);
    state.counters["onsets"] = static_cast<double>(errors.size());
    state.counters["max_error_ms"] = errors.empty() ? 0 : errors.back() / 1e6;
    state.counters["median_error_ms"] = errors.empty() ? 0 : errors[errors.size() / 2] / 1e6;
}

// A data folder of its own with a 3-hour schedule, one start a minute:
// a recording on the minute, the spoken time after it, a call at 30 s and
// a countdown finishing on the next minute. Removed at the end.
class CScheduleFolder {
public:
    CScheduleFolder() : m_path(std::filesystem::current_path() / ("kestrune-bench-live-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(m_path / "Custom");
        SetAppPaths(MakeDefaultAppPaths(m_path.string()));
        const std::string sounds = GetAppPaths().soundsFolder + "/";
        std::string refusal;
        for (const auto& [name, words] : std::vector<std::pair<std::string, std::vector<std::string>>>{
                 {"Go", {"ksnum1"}}, {"Half", {"ksnum30"}}, {"Countdown", {"ksnum5", "ksnum4", "ksnum3", "ksnum2"}}}) {
            for (const std::string& word : words)
                AppendWaveFile(sounds + word + ".wav", Path("Custom/" + name + ".wav"), refusal);
        }
        collection.AddCustomOffset("Go", false, "00:00.0");
        collection.AddTimeAfter("Go", "01");
        collection.AddCustomOffset("Half", false, "00:30.0");
        collection.AddCustomOffset("Countdown", true, "00:59.0");
        collection.SetStartTime("10:00");
        collection.SetStopTime("12:59");
        collection.SetFileName(Path("out.wav"));
        collection.Save(GetAppPaths().configFile);
    }
    ~CScheduleFolder()
    {
        std::filesystem::remove_all(m_path);
    }
    std::string Path(const std::string& name) const { return (m_path / name).string(); }

    CRecordCollection collection;

private:
    class CQuiet : public IUserNotifier {
    public:
        void Show(const std::string&, NoticeIcon, const std::string&) override {}
    } m_quiet;
    const CNoticeScope m_quietScope{&m_quiet};
    std::filesystem::path m_path;
};

bool ReadSaved(CRecordCollection& collection, CScheduleRequest& request, std::string&)
{
    collection.Load(GetAppPaths().configFile);
    request = {collection.GetStartTime() + ":00", collection.GetStopTime() + ":00", collection.GetFrequency(),
               collection.GetFileName()};
    return true;
}

// From a saved change (`change`, given the round) to the new output offered
// to a player of the saved configuration: reading, planning, making it again
// beside the old one, comparing and putting it in place. The player then
// takes it at the next silence, and the watch waits 0.3 s for a save to
// settle before.
void MeasureChangeToOffer(benchmark::State& state, const std::function<void(int)>& change)
{
    CScheduleRequest request;
    std::string why;
    CRecordCollection saved;
    ReadSaved(saved, request, why);
    MakeOutput(saved, request, nullptr);
    std::mt19937 random(1);
    CSimClock clock(kOrigin, 0, random);
    CCountingDevice device(clock);
    auto session = std::make_shared<CLiveSession>();
    std::string remade;
    PrepareLive(saved, request, nullptr, kOrigin, *session, nullptr, remade);
    CLivePlayer player(*session->source, device, clock);
    CLiveFollower follower(player, session, ReadSaved, [](const std::string&, NoticeIcon) {}, nullptr);
    double seconds = 0;
    int round = 0;
    for (auto _ : state) {
        change(++round);
        const auto before = std::chrono::steady_clock::now();
        follower.TakeChange();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    }
    state.counters["seconds_to_offer"] = seconds;
    state.counters["output_mb"] = static_cast<double>(session->totalSamples) * 2 / 1e6;
}

// The 3-hour schedule: the call at 30 s moved to 31 s and back.
void BM_SavedChangeToOffer(benchmark::State& state)
{
    CScheduleFolder folder;
    MeasureChangeToOffer(state, [&](int round) {
        folder.collection.ModifyRecord("Half", true, false, round % 2 ? "00:31.0" : "00:30.0", false, "", "");
        folder.collection.Save(GetAppPaths().configFile);
    });
}
BENCHMARK(BM_SavedChangeToOffer)->Iterations(2)->Unit(benchmark::kMillisecond);

// An event whose 600 entries are called up by name: one entry moved a minute
// in the start list, as its timing program rewrites it. The first output is
// made (all 600 texts spoken) before the clock runs; the change speaks only
// the moved entry's text again.
void BM_StartListChangeToOfferWithCallUps(benchmark::State& state)
{
    CallUpEvent event;
    MeasureChangeToOffer(state, [&](int round) { event.SaveList(round); });
}
BENCHMARK(BM_StartListChangeToOfferWithCallUps)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnsetErrorWithSwitches)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PlayerCpuPerHour)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_OnsetErrorTwoHours)->Arg(0)->Arg(100)->Arg(1000)->Arg(-1000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
