// How long the main window takes to open on 10,000 messages, in one chain of
// After messages and as independent spoken times: loading the configuration
// and filling the message list, as at start-up.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/KestruneDlg.h"
#include "bench/BenchData.h"

namespace {

void OpenWindow(benchmark::State& state)
{
    const BenchData data(state.range(0) != 0);
    for (auto _ : state) {
        CRecordCollection c;
        c.Load(data.config());
        CKestruneDlg window(c);
        benchmark::DoNotOptimize(&window);
    }
}

} // namespace

// Argument 1: one chain of After messages; 0: independent spoken times.
BENCHMARK(OpenWindow)->ArgName("chained")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
