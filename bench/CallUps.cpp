// Call-ups over a whole event: 600 entries, 3 per start at 1-minute starts
// over 3 h 20 min, called up 3:00 before. The speech of all 600 texts, the
// first Create (speaking them), and a second Create after one entry moved,
// which speaks only that entry's text again.
#include <benchmark/benchmark.h>

#include "bench/CallUpEvent.h"

namespace {

void BM_SpeakEveryCallUp(benchmark::State& state)
{
    CallUpEvent event;
    for (auto _ : state) {
        state.PauseTiming();
        event.ForgetSpeech();
        state.ResumeTiming();
        if (!event.Speak())
            state.SkipWithError("the call-ups could not be spoken");
    }
}
BENCHMARK(BM_SpeakEveryCallUp)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FirstCreate(benchmark::State& state)
{
    CallUpEvent event;
    for (auto _ : state) {
        state.PauseTiming();
        event.ForgetSpeech();
        state.ResumeTiming();
        if (!event.Create())
            state.SkipWithError("Create failed");
    }
}
BENCHMARK(BM_FirstCreate)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SecondCreateAfterOneEntryMoved(benchmark::State& state)
{
    CallUpEvent event;
    event.Create();
    int moved = 1;
    for (auto _ : state) {
        state.PauseTiming();
        event.SaveList(moved++);
        state.ResumeTiming();
        if (!event.Create())
            state.SkipWithError("Create failed");
    }
}
BENCHMARK(BM_SecondCreateAfterOneEntryMoved)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
