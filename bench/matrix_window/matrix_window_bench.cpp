// Time from the "Matrices" page's OK click to the last report line of a 29-unknown system
// typed into the system grid: with a recording main window, and with the real windows.
#include "matrix_window/cell_grid.h"
#include "matrix_window/fake_main_window.h"
#include "matrix_window/matrices.h"
#include "matrix_window/ok_bottom_dlg.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <benchmark/benchmark.h>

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

void BM_GaussJordan29FromOkClick_RecordingMainWindow(benchmark::State& state) {
    kova::testing::FakeMainWindow mainWindow;
    TOKBottomDlg dialog;
    OKBottomDlg = &dialog;
    TMatrices window(mainWindow);
    Matrices = &window;
    typeSystem(window);
    for (auto _ : state) {
        state.PauseTiming();
        mainWindow.lines.clear();
        state.ResumeTiming();
        window.BitBtn1->click();
    }
    if (mainWindow.lines.size() != ReportLines || mainWindow.lines.last() != "29")
        state.SkipWithError("the report is not the expected one");
    state.counters["lines"] = double(mainWindow.lines.size());
    Matrices = nullptr;
    OKBottomDlg = nullptr;
}
BENCHMARK(BM_GaussJordan29FromOkClick_RecordingMainWindow)->Unit(benchmark::kMillisecond);

#ifdef KOVA_BENCH_REAL_WINDOWS
void BM_GaussJordan29FromOkClick_RealWindows(benchmark::State& state) {
    createWindows();
    Form1->show();
    Matrices->show();
    typeSystem(*Matrices);
    for (auto _ : state) {
        state.PauseTiming();
        Form1->RichEdit2->Clear();
        QApplication::processEvents();
        state.ResumeTiming();
        Matrices->BitBtn1->click();
    }
    const QStringList lines = Form1->RichEdit2->toPlainText().split('\n');
    if (!lines.contains("x[29] ="))
        state.SkipWithError("the report did not reach the document");
    destroyWindows();
}
BENCHMARK(BM_GaussJordan29FromOkClick_RealWindows)->Unit(benchmark::kMillisecond);
#endif

} // namespace
