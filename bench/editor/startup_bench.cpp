// SPDX-License-Identifier: GPL-2.0-or-later
// In-process cost of start-up: createWindows() and the first paint of the main window, and the
// four windows made after that paint.
#include "editor/form1.h"
#include "editor/startup.h"
#include "platform/widgets/window_instance.h"

#include <benchmark/benchmark.h>

namespace {

// Times createWindows() and what `then` does after it; the windows go away untimed.
template <typename Then> void timeStart(benchmark::State& state, Then then) {
    for (auto _ : state) {
        createWindows();
        then();
        state.PauseTiming();
        destroyWindows();
        state.ResumeTiming();
    }
}

void CreateWindows(benchmark::State& state) {
    timeStart(state, [] { benchmark::DoNotOptimize(Form1); });
}
BENCHMARK(CreateWindows)->Unit(benchmark::kMillisecond);

void CreateWindowsAndThePutOffOnes(benchmark::State& state) {
    timeStart(state, [] { kova::platform::makePutOffWindows(); });
}
BENCHMARK(CreateWindowsAndThePutOffOnes)->Unit(benchmark::kMillisecond);

void CreateShowAndPaintMainWindow(benchmark::State& state) {
    timeStart(state, [] {
        Form1->show();
        Form1->grab(); // paints every control once
    });
}
BENCHMARK(CreateShowAndPaintMainWindow)->Unit(benchmark::kMillisecond);

} // namespace
