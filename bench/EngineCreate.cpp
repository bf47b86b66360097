// How fast Create builds a long schedule, beside one plain sequential write
// of the same number of bytes, and how much memory it needs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "core/AppPaths.h"
#include "core/UserNotifier.h"
#include "engine/MakeOutput.h"
#include "model/RecordCollection.h"
#include "sound/WaveEdit.h"

namespace fs = std::filesystem;

namespace {

class QuietNotifier : public IUserNotifier {
public:
    void Show(const std::string&, NoticeIcon, const std::string&) override {}
};

// A data folder of its own in the current folder (the output goes to the disk
// the bench runs on, whatever the temporary folder is), removed at the end.
class BenchData {
public:
    BenchData() : m_path(fs::current_path() / ("kestrune-bench-engine-" + std::to_string(getpid())))
    {
        fs::create_directories(m_path / "Custom");
        CAppPaths paths = MakeDefaultAppPaths(m_path.string());
        SetAppPaths(paths);
    }
    ~BenchData() { fs::remove_all(m_path); }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

private:
    fs::path m_path;
};

// A recording made of stock clock-voice words, one after the other.
void MakeRecording(const std::string& path, const std::vector<std::string>& words)
{
    std::string refusal;
    for (const std::string& word : words)
        AppendWaveFile(GetAppPaths().soundsFolder + "/" + word + ".wav", path, refusal);
}

// Six messages every minute: recordings placed Starting and Finishing, two
// spoken times (the stock clock voice), and an After chain.
void MakeSchedule(CRecordCollection& c, const BenchData& data)
{
    MakeRecording(data / "Custom/Go.wav", {"ksnum1"});
    MakeRecording(data / "Custom/Welcome.wav", {"kshour12", "kshour13", "kshour14"});
    MakeRecording(data / "Custom/Then.wav", {"ksnum10"});
    MakeRecording(data / "Custom/Countdown.wav", {"ksnum50", "ksnum40", "ksnum30", "ksnum20", "ksnum10"});
    c.AddCustomOffset("Go", false, "00:00.0");
    c.AddCustomOffset("Welcome", false, "00:05.0");
    c.AddTimeOffset(false, "00:20.0", "01");
    c.AddCustomAfter("Then", "Time Message 1");
    c.AddTimeAfter("Then", "02");
    c.AddCustomOffset("Countdown", true, "00:55.0");
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

std::map<int64_t, uint64_t> g_outputBytes; // hours -> bytes Create wrote

// state.range(0): hours of starts, one a minute.
void BM_EngineCreate(benchmark::State& state)
{
    QuietNotifier quiet;
    const CNoticeScope quietScope(&quiet);
    BenchData data;
    CRecordCollection c;
    MakeSchedule(c, data);
    char stop[32];
    std::snprintf(stop, sizeof stop, "%02d:00:00", 14 + static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!MakeOutput(c, CScheduleRequest{"14:00:00", stop, "01:00", data / "out.wav"}, nullptr))
            state.SkipWithError("Create refused the schedule");
        g_outputBytes[state.range(0)] = fs::file_size(data / "out.wav");
    }
    const uint64_t bytes = g_outputBytes[state.range(0)];
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
    state.counters["output_MB"] = bytes / 1e6;
    state.counters["peak_RSS_MB"] = PeakMegabytes();
}
BENCHMARK(BM_EngineCreate)->Arg(2)->Arg(4)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

// The same number of bytes as Create wrote for as many hours, in one
// sequential write of 1 MiB blocks: the floor for any way of building it.
// Like Create's output, the file stays until the next round replaces it.
void BM_PlainWriteSameBytes(benchmark::State& state)
{
    BenchData data;
    const uint64_t bytes = g_outputBytes[state.range(0)];
    std::vector<char> block(1 << 20, 1);
    for (auto _ : state) {
        const int fd = open((data / "plain.wav").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (uint64_t left = bytes; left > 0;) {
            const size_t n = left < block.size() ? left : block.size();
            if (write(fd, block.data(), n) != static_cast<ssize_t>(n))
                state.SkipWithError("write failed");
            left -= n;
        }
        close(fd);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
    state.counters["output_MB"] = bytes / 1e6;
}
BENCHMARK(BM_PlainWriteSameBytes)->Arg(2)->Arg(4)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
