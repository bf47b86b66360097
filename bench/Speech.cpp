// Speech synthesis: speaking a 5-word message into a recording, and making a
// whole clock voice (93 words), per language. Voices are loaded before the
// timing starts, as they stay loaded in a running program.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/AppPaths.h"
#include "speech/ClockVoice.h"
#include "speech/SpeakText.h"

namespace fs = std::filesystem;

namespace {

// state.range(0) indexes this array, so the DenseRange(0, 1) of both benchmarks must match its
// entries: 0 is en, 1 is de.
const char* const kLanguages[] = {"en", "de"};

// The first call also points the program's data and custom folders at the temporary folder, so it
// has to come before any code that works with those paths.
fs::path BenchFolder()
{
    static const fs::path folder = [] {
        fs::path p = fs::temp_directory_path() / ("kestrune-bench-speech-" + std::to_string(getpid()));
        fs::create_directories(p / "Custom");
        CAppPaths paths;
        paths.dataFolder = p.string();
        paths.customFolder = (p / "Custom").string();
        SetAppPaths(paths);
        return p;
    }();
    return folder;
}

// Speaks one word and drops the samples, so that work done only on a voice's first use falls
// outside the timed loop. An empty name leaves the choice of voice to the language.
CSpeechVoice LoadedVoice(const std::string& language, const std::string& name = "")
{
    CSpeechVoice voice;
    std::string error;
    ChooseSpeechVoice(language, name, voice, error);
    std::vector<int16_t> warmUp;
    SpeakText("ready", voice, warmUp, error);
    return voice;
}

void BM_SpeakFiveWords(benchmark::State& state)
{
    // Called for its effect on the application paths; the returned folder is not needed here.
    BenchFolder();
    const CSpeechVoice voice = LoadedVoice(kLanguages[state.range(0)]);
    std::string path, error;
    for (auto _ : state) {
        if (!SpeakIntoRecording("call", "One minute to the start", voice, path, error))
            state.SkipWithError(error.c_str());
    }
    state.SetLabel(voice.name);
}
BENCHMARK(BM_SpeakFiveWords)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_MakeClockVoice(benchmark::State& state)
{
    const fs::path folder = BenchFolder() / "Clock";
    CClockPhrases phrases;
    std::string error;
    if (!phrases.Load(FindClockPhrasesFile(GetProgramFolder()), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const CClockLanguage& language = *phrases.Find(kLanguages[state.range(0)]);
    // Uses the voice named in the phrases file, unlike the five-word benchmark, which passes no
    // name; the label shows which voice was taken.
    const CSpeechVoice voice = LoadedVoice(language.code, language.voice);
    for (auto _ : state) {
        if (!MakeClockVoice(language, voice, folder.string(), true, error))
            state.SkipWithError(error.c_str());
    }
    state.SetLabel(voice.name);
}
// The count is fixed at 3, so the library does not search for a number of iterations by repeating
// whole voices.
BENCHMARK(BM_MakeClockVoice)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(BenchFolder(), ec);
    return 0;
}
