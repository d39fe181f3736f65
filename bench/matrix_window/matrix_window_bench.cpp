// SPDX-License-Identifier: GPL-2.0-or-later
// Time from the "Matrices" page's OK click to the last report line of a 29-unknown system
// typed into the system grid: with a recording main window, and with the real windows; the
// standard report, and the exact one with its steps.
#include "matrix_window/cell_grid.h"
#include "matrix_window/fake_main_window.h"
#include "matrix_window/matrices.h"
#include "matrix_window/ok_bottom_dlg.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include "support/rank_deficient_system.h"

#include <random>

#ifdef KOVA_BENCH_REAL_WINDOWS
#include "editor/form1.h"
#include "editor/startup.h"
#include "platform/richedit/rich_edit.h"
#endif

namespace {

constexpr int Unknowns = 29;

// A diagonally dominant system whose solution is x[i] = i, so no pivot comes out zero.
void typeSystem(TMatrices& window) {
    for (int row = 1; row <= Unknowns; ++row) {
        long rightHandSide = 0;
        for (int column = 1; column <= Unknowns; ++column) {
            const int coefficient = column == row ? 2 * Unknowns : 1;
            rightHandSide += long(coefficient) * column;
            window.StringGrid2->setCellText(column, row, QString::number(coefficient));
        }
        window.StringGrid2->setCellText(Unknowns + 1, row, QString::number(rightHandSide));
    }
    window.PageControl1->setCurrentWidget(window.TabSheet2);
}

// Echo ("[", 29 rows, "]"), heading, reduced matrix ("[", 29 rows, "]"), 29 label/value pairs.
constexpr int ReportLines = 2 + Unknowns + 1 + 2 + Unknowns + 2 * Unknowns;

// Integer entries from -9 to 9 (a fixed seed: a system with a unique solution whose exact
// values stay within the digit limit), with "Resultados en fracciones" and "Mostrar pasos" on.
void typeIntegerSystemWithFractionsAndSteps(TMatrices& window) {
    std::mt19937 random(29);
    std::uniform_int_distribution<int> entry(-9, 9);
    for (int row = 1; row <= Unknowns; ++row)
        for (int column = 1; column <= Unknowns + 1; ++column)
            window.StringGrid2->setCellText(column, row, QString::number(entry(random)));
    window.PageControl1->setCurrentWidget(window.TabSheet2);
    window.ResultadosenFracciones1->setChecked(true);
    window.MostrarPasos1->setChecked(true);
}

// The exact report ends with x[29] and a fraction, not with the note of a fallback.
bool isExactReport(const QStringList& lines) {
    return lines.size() > ReportLines && lines[lines.size() - 2] == "x[29] =" &&
           lines.last().contains('/') && !lines.filter(QStringLiteral("F2 \u2192 F2")).isEmpty();
}

// Times OK clicks on a matrix window over a recording main window; returns the last report.
QStringList recordedReport(benchmark::State& state, void (*type)(TMatrices&)) {
    kova::testing::FakeMainWindow mainWindow;
    TOKBottomDlg dialog;
    OKBottomDlg = &dialog;
    TMatrices window(mainWindow);
    Matrices = &window;
    type(window);
    for (auto _ : state) {
        state.PauseTiming();
        mainWindow.lines.clear();
        state.ResumeTiming();
        window.BitBtn1->click();
    }
    Matrices = nullptr;
    OKBottomDlg = nullptr;
    state.counters["lines"] = double(mainWindow.lines.size());
    return mainWindow.lines;
}

void BM_GaussJordan29FromOkClick_RecordingMainWindow(benchmark::State& state) {
    const QStringList lines = recordedReport(state, typeSystem);
    if (lines.size() != ReportLines || lines.last() != "29")
        state.SkipWithError("the report is not the expected one");
}
BENCHMARK(BM_GaussJordan29FromOkClick_RecordingMainWindow)->Unit(benchmark::kMillisecond);

void BM_GaussJordan29FractionsAndStepsFromOkClick_RecordingMainWindow(benchmark::State& state) {
    if (!isExactReport(recordedReport(state, typeIntegerSystemWithFractionsAndSteps)))
        state.SkipWithError("the report is not the exact one with its steps");
}
BENCHMARK(BM_GaussJordan29FractionsAndStepsFromOkClick_RecordingMainWindow)
    ->Unit(benchmark::kMillisecond);

#ifdef KOVA_BENCH_REAL_WINDOWS
// 29 equations of rank 25, with "Resultados en fracciones" and "Mostrar pasos" on.
void typeRank25SystemWithFractionsAndSteps(TMatrices& window) {
    const std::vector<std::vector<int>> rows = kova::bench::rank25System();
    for (int row = 1; row <= Unknowns; ++row)
        for (int column = 1; column <= Unknowns + 1; ++column)
            window.StringGrid2->setCellText(column, row,
                                            QString::number(rows[row - 1][column - 1]));
    window.PageControl1->setCurrentWidget(window.TabSheet2);
    window.ResultadosenFracciones1->setChecked(true);
    window.MostrarPasos1->setChecked(true);
}

// Times OK clicks in the program's own windows; returns the document's lines at the end.
QStringList documentReport(benchmark::State& state, void (*type)(TMatrices&)) {
    createWindows();
    Form1->show();
    Matrices->show();
    type(*Matrices);
    for (auto _ : state) {
        state.PauseTiming();
        Form1->RichEdit2->Clear();
        QApplication::processEvents();
        state.ResumeTiming();
        Matrices->BitBtn1->click();
    }
    QStringList lines = Form1->RichEdit2->toPlainText().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    destroyWindows();
    state.counters["lines"] = double(lines.size());
    return lines;
}

void BM_GaussJordan29FromOkClick_RealWindows(benchmark::State& state) {
    if (!documentReport(state, typeSystem).contains("x[29] ="))
        state.SkipWithError("the report did not reach the document");
}
BENCHMARK(BM_GaussJordan29FromOkClick_RealWindows)->Unit(benchmark::kMillisecond);

void BM_GaussJordan29FractionsAndStepsFromOkClick_RealWindows(benchmark::State& state) {
    if (!isExactReport(documentReport(state, typeIntegerSystemWithFractionsAndSteps)))
        state.SkipWithError("the exact report with its steps did not reach the document");
}
BENCHMARK(BM_GaussJordan29FractionsAndStepsFromOkClick_RealWindows)->Unit(benchmark::kMillisecond);

// The exact report ends with the general solution.
void BM_GaussJordan29Rank25FractionsAndStepsFromOkClick_RealWindows(benchmark::State& state) {
    const QStringList lines = documentReport(state, typeRank25SystemWithFractionsAndSteps);
    if (lines.filter(QStringLiteral(": Sistema compatible indeterminado")).isEmpty() ||
        !lines.contains("x[29] ="))
        state.SkipWithError("the general solution did not reach the document");
}
BENCHMARK(BM_GaussJordan29Rank25FractionsAndStepsFromOkClick_RealWindows)
    ->Unit(benchmark::kMillisecond);
#endif

} // namespace
