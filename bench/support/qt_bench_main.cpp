// SPDX-License-Identifier: GPL-2.0-or-later
// Benchmark main for benchmarks that need widgets: a QApplication, offscreen without a display;
// with KOVA_BENCH_EDITOR, set up as the program sets up its own (style, fonts, resources).
#ifdef KOVA_BENCH_EDITOR
#include "editor/startup.h"
#endif

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
#ifdef KOVA_BENCH_EDITOR
    initApplication(app);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
