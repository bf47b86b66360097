// Converting a long WAV to MP3 through the encoder library, beside the lame
// command-line program on the same WAV with the same settings, in one run.
// Arguments are minutes of audio. Memory is the peak resident size: the
// conversion streams, so it must not grow with the file's length.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/AppPaths.h"
#include "sound/Mp3Converter.h"

namespace fs = std::filesystem;

namespace {

// The folder is made on the first call and the same path is returned afterwards. The process id in
// the name keeps two runs at the same time apart.
fs::path BenchFolder()
{
    static const fs::path folder = [] {
        fs::path p = fs::temp_directory_path() / ("kestrune-bench-mp3-" + std::to_string(getpid()));
        fs::create_directories(p);
        return p;
    }();
    return folder;
}

// Writes the low `bytes` bytes of value, lowest first, the order RIFF requires: 22050 (0x5622) in
// 4 bytes goes out as 22 56 00 00.
void Put(std::ofstream& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Two drifting tones over low noise, written a second at a time so the
// benchmark itself stays small in memory.
fs::path SourceWav(int minutes)
{
    const fs::path path = BenchFolder() / ("source-" + std::to_string(minutes) + ".wav");
    // The library and the lame case of one length share this file, so both encode identical audio,
    // and it is built only once per run.
    if (fs::exists(path))
        return path;
    const uint32_t samples = static_cast<uint32_t>(minutes) * 60 * 22050;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 4 for WAVE, 8 + 18 for the format chunk and 8
    // for the data chunk's header make the 38 added to the samples.
    Put(out, samples * 2 + 38, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 18, 4);
    Put(out, 1, 2);
    Put(out, 1, 2);
    Put(out, 22050, 4);
    Put(out, 44100, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    Put(out, 0, 2);
    out.write("data", 4);
    Put(out, samples * 2, 4);
    std::vector<int16_t> second(22050);
    // A fixed seed, with 32-bit wrap-around below, gives the same noise in each run.
    uint32_t noise = 12345;
    for (uint32_t at = 0; at < samples; at += 22050) {
        for (uint32_t i = 0; i < 22050; ++i) {
            const double t = (at + i) / 22050.0;
            noise = noise * 1664525 + 1013904223;
            // The shift keeps the top 12 bits, so the noise lies in -2048..2047. The peaks add up
            // to at most 6000 + 3000 + 2048 = 11048, which fits int16_t without clipping.
            const double v = 6000 * std::sin(2 * M_PI * (220 + 30 * std::sin(t / 7)) * t) +
                             3000 * std::sin(2 * M_PI * 1234 * t) + static_cast<int32_t>(noise >> 20) - 2048;
            second[i] = static_cast<int16_t>(v);
        }
        out.write(reinterpret_cast<const char*>(second.data()), 2 * std::min<uint32_t>(22050, samples - at));
    }
    return path;
}

double CpuSeconds(const rusage& u)
{
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

rusage SelfUsage()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

// Wall time suffers when the machine is shared; the processor seconds spent
// per iteration (the child's, for lame) compare the two fairly.
void SetCounters(benchmark::State& state, int minutes, double cpuSeconds, long peakRssKb, const fs::path& mp3)
{
    // kIsRate divides by the elapsed time, so the counter needs the audio of all iterations
    // together: 10 minutes in 3 iterations is 1800 s, and 6 s of work would show 300.
    const auto n = static_cast<double>(state.iterations());
    state.counters["audio_x_realtime"] = benchmark::Counter(minutes * 60.0 * n, benchmark::Counter::kIsRate);
    state.counters["cpu_s_per_iter"] = cpuSeconds / n;
    state.counters["peak_rss_kb"] = static_cast<double>(peakRssKb);
    state.counters["mp3_bytes"] = static_cast<double>(fs::file_size(mp3));
}

void BM_ConvertToMp3(benchmark::State& state)
{
    const int minutes = static_cast<int>(state.range(0));
    const fs::path source = SourceWav(minutes);
    CAppPaths paths = GetAppPaths();
    paths.programFolder = GetProgramFolder();
    SetAppPaths(paths);
    const fs::path wav = BenchFolder() / "ours.wav", mp3 = BenchFolder() / "ours.mp3";
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A link cannot be created over an existing name, so a leftover is removed first. Deleting
        // the link leaves the source's data in place, which spares copying the WAV for each
        // iteration.
        fs::remove(wav);
        fs::create_hard_link(source, wav); // the conversion deletes its WAV
        state.ResumeTiming();
        // The process's usage is cumulative, so the difference around the call counts the
        // conversion alone, without the link's setup.
        const double before = CpuSeconds(SelfUsage());
        std::string error;
        if (!ConvertToMp3(mp3.string(), nullptr, error))
            state.SkipWithError(error.c_str());
        cpu += CpuSeconds(SelfUsage()) - before;
    }
    // ru_maxrss is the high-water mark of the whole process so far, so it never falls from one
    // case to the next.
    SetCounters(state, minutes, cpu, SelfUsage().ru_maxrss, mp3);
}

void BM_LameCommand(benchmark::State& state)
{
    const int minutes = static_cast<int>(state.range(0));
    const fs::path source = SourceWav(minutes);
    const fs::path mp3 = BenchFolder() / "lame.mp3";
    long childRss = 0;
    double cpu = 0;
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            execlp("lame", "lame", "--quiet", "--noreplaygain", "-b", "128", "-m", "m", "-q", "3", "--cbr",
                   source.c_str(), mp3.c_str(), static_cast<char*>(nullptr));
            // Reached only when lame could not be started. _exit skips the exit handlers and
            // stream flushing inherited from the parent, so its buffered output is not written
            // twice.
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        // wait4 reports the usage of this one child, which keeps iterations apart; the peak is
        // then the largest child's and the processor time their sum.
        wait4(pid, &status, 0, &usage);
        childRss = std::max(childRss, usage.ru_maxrss);
        cpu += CpuSeconds(usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("lame failed (is the lame package installed?)");
    }
    SetCounters(state, minutes, cpu, childRss, mp3);
}

void Cases(benchmark::internal::Benchmark* b)
{
    // Real time is needed because lame works in a child process, whose processor time is not part
    // of the benchmark's own.
    b->Unit(benchmark::kSecond)->UseRealTime();
    b->Arg(10)->Iterations(3);
}

void LongCases(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kSecond)->UseRealTime();
    b->Arg(120)->Iterations(1);
}

} // namespace

// The 10-minute cases come first because the peak memory of this process can only rise: after a
// 120-minute conversion it could no longer show what a short one needs.
BENCHMARK(BM_ConvertToMp3)->Apply(Cases);
BENCHMARK(BM_LameCommand)->Apply(Cases);
BENCHMARK(BM_ConvertToMp3)->Apply(LongCases);
BENCHMARK(BM_LameCommand)->Apply(LongCases);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing at exit.
    fs::remove_all(BenchFolder(), ec);
}
