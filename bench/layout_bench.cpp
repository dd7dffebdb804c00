// Time of one layout pass of the scoreboard with real font metrics: from the design sizes
// (a fresh window) and after a one-pixel change of size (sizes carried over from the last pass).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "display/main.h"
#include "platform/screen.h"

namespace {

void resizePx(display::main& m, int w, int h) {
    m.moveTwips(0, 0, w * platform::twipsPerPixelX(), h * platform::twipsPerPixelY());
}

void FromDesignSizes(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        auto m = std::make_unique<display::main>(nullptr);
        state.ResumeTiming();
        resizePx(*m, w, h);
        state.PauseTiming();
        m.reset();
        state.ResumeTiming();
    }
}

void AfterOnePixel(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    display::main m(nullptr);
    resizePx(m, w, h);
    bool wider = true;
    for (auto _ : state) {
        resizePx(m, wider ? w + 1 : w, h);
        wider = !wider;
    }
}

#define SIZES Args({768, 448})->Args({1920, 1080})->Args({3840, 2160})
BENCHMARK(FromDesignSizes)->SIZES->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(AfterOnePixel)->SIZES->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
