// How long the main window takes to open on 10,000 messages, in one chain of
// After messages, as independent spoken times, and as recorded messages with
// and without their recordings: loading the configuration and filling the
// message list, as at start-up (the missing recordings said in one notice).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/KestruneDlg.h"
#include "bench/BenchData.h"

namespace {

void OpenWindow(benchmark::State& state)
{
    const BenchData data(state.range(0));
    for (auto _ : state) {
        CRecordCollection c;
        c.Load(data.config());
        CKestruneDlg window(c);
        benchmark::DoNotOptimize(&window);
    }
}

} // namespace

// Argument: the messages (BenchMessages): 0 independent spoken times, 1 one
// chain of After messages, 2 recorded messages with their recordings, 3
// recorded messages whose recordings are missing.
BENCHMARK(OpenWindow)
    ->ArgName("messages")
    ->Arg(kChained)
    ->Arg(kIndependent)
    ->Arg(kRecorded)
    ->Arg(kUnrecorded)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
