// How fast the output file grows: the engine builds hours-long outputs with
// CWaveAppender, alternating long silences and short messages.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "sound/Wave.h"
#include "sound/WaveEdit.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own under the temporary folder, removed at the end.
class BenchDir {
public:
    BenchDir() : m_path(fs::temp_directory_path() / ("kestrune-bench-" + std::to_string(getpid())))
    {
        fs::create_directories(m_path);
    }
    ~BenchDir() { fs::remove_all(m_path); }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

private:
    fs::path m_path;
};

// A 46-byte-header WAV of the program's format holding `seconds` of a tone.
void WriteSound(const std::string& path, double seconds)
{
    const uint32_t samples = static_cast<uint32_t>(seconds * 22050);
    std::vector<char> bytes;
    auto id = [&](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
    auto put = [&](uint32_t v, int width) {
        for (int i = 0; i < width; ++i)
            bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    id("RIFF");
    put(samples * 2 + 38, 4);
    id("WAVE"), id("fmt ");
    put(18, 4), put(1, 2), put(1, 2), put(22050, 4), put(44100, 4), put(2, 2), put(16, 2), put(0, 2);
    id("data");
    put(samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i)
        put(static_cast<uint16_t>((i % 50) * 400 - 10000), 2);
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// One hour of output: a 5-second message every minute, silence between.
void BM_AppenderHourOfMessages(benchmark::State& state)
{
    BenchDir dir;
    WriteSound(dir / "message.wav", 5.0);
    const CWave message(dir / "message.wav");
    int64_t bytes = 0;
    std::string refusal;
    for (auto _ : state) {
        fs::remove(dir / "out.wav");
        AppendWaveFile(dir / "message.wav", dir / "out.wav", refusal);
        CWaveAppender out(dir / "out.wav");
        for (int minute = 1; minute < 60; ++minute) {
            out.AppendSilence(55.0f);
            out.AppendWave(message);
        }
        out.AppendSilence(55.0f);
        out.WriteHeader();
        bytes += out.GetHeader().dataSize;
    }
    state.SetBytesProcessed(bytes);
    state.counters["output_MB"] = benchmark::Counter(bytes / 1e6 / state.iterations());
}
BENCHMARK(BM_AppenderHourOfMessages)->Unit(benchmark::kMillisecond)->UseRealTime();

// One long silence of state.range(0) minutes in a single call.
void BM_AppenderLongSilence(benchmark::State& state)
{
    BenchDir dir;
    WriteSound(dir / "out.wav", 0.5);
    const auto seconds = static_cast<float>(state.range(0) * 60);
    int64_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        WriteSound(dir / "out.wav", 0.5);
        CWaveAppender out(dir / "out.wav");
        state.ResumeTiming();
        out.AppendSilence(seconds);
        out.WriteHeader();
        bytes += static_cast<int64_t>(seconds * 44100);
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_AppenderLongSilence)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// A recording made louder: read into memory, scaled, written back in place.
void BM_WaveGainAndSave(benchmark::State& state)
{
    BenchDir dir;
    WriteSound(dir / "word.wav", static_cast<double>(state.range(0)));
    for (auto _ : state) {
        CWave word(dir / "word.wav");
        word.ApplyGain(1.2f);
        benchmark::DoNotOptimize(word.Save());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * 44100);
}
BENCHMARK(BM_WaveGainAndSave)->Arg(2)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
