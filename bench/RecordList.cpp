// How long the message list takes with 10,000 messages, in one chain of After
// messages and as independent spoken times: loading the configuration and
// putting it in schedule order (as at start-up), and that plus every
// message's length in a line of text (as `kestrune-cli list` prints it), and
// every moment of one start (as `kestrune-cli timeline` prints it): each
// should grow with the number of messages, not with its square.
#include <benchmark/benchmark.h>

#include "bench/BenchData.h"
#include "engine/OutputPlan.h"

namespace {

void LoadAndSort(benchmark::State& state)
{
    const BenchData data(state.range(0));
    for (auto _ : state) {
        CRecordCollection c;
        c.Load(data.config());
        benchmark::DoNotOptimize(c.GetSortedRecords());
    }
}

void List(benchmark::State& state)
{
    const BenchData data(state.range(0));
    for (auto _ : state) {
        CRecordCollection c;
        c.Load(data.config());
        std::string text;
        for (CRecording* record : c.GetSortedRecords()) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.2f", record->GetDuration());
            text += record->GetName() + "\t" + record->GetTimingTime() + "\t" + seconds + "\n";
        }
        benchmark::DoNotOptimize(text);
    }
}

void Timeline(benchmark::State& state)
{
    const BenchData data(state.range(0) != 0);
    CRecordCollection c;
    c.Load(data.config());
    for (auto _ : state) {
        COutputPlan plan;
        if (!PlanOutput(c, "14:00:00", "14:00:00", "01:00", plan))
            state.SkipWithError("the schedule was refused");
        benchmark::DoNotOptimize(plan.sounds);
    }
}

} // namespace

// Argument: the messages (BenchMessages): 0 independent spoken times, 1 one
// chain of After messages, 2 recorded messages with their recordings.
BENCHMARK(LoadAndSort)->ArgName("messages")->Arg(kChained)->Arg(kIndependent)->Arg(kRecorded)->Unit(benchmark::kMillisecond);
BENCHMARK(List)->ArgName("messages")->Arg(kChained)->Arg(kIndependent)->Arg(kRecorded)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(Timeline)->ArgName("chained")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
