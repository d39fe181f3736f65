// In-process cost of start-up: createWindows() and the first paint of the main window, and the
// four windows made after that paint.
#include "editor/form1.h"
#include "editor/startup.h"
#include "platform/widgets/window_instance.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void CreateWindows(benchmark::State& state) {
    for (auto _ : state) {
        createWindows();
        benchmark::DoNotOptimize(Form1);
        state.PauseTiming();
        destroyWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(CreateWindows)->Unit(benchmark::kMillisecond);

void CreateWindowsAndThePutOffOnes(benchmark::State& state) {
    for (auto _ : state) {
        createWindows();
        kova::platform::makePutOffWindows();
        state.PauseTiming();
        destroyWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(CreateWindowsAndThePutOffOnes)->Unit(benchmark::kMillisecond);

void CreateShowAndPaintMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        createWindows();
        Form1->show();
        Form1->grab(); // paints every control once
        state.PauseTiming();
        destroyWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(CreateShowAndPaintMainWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    initApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
