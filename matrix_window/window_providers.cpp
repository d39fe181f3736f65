// The solve commands' providers over the matrix window, the main window and the error dialog.
#include "matrix_window/window_providers.h"

#include "matrix_window/cell_grid.h"
#include "matrix_window/main_window_link.h"
#include "matrix_window/matrices.h"
#include "matrix_window/ok_bottom_dlg.h"

#include <QLocale>

WindowProviders::WindowProviders(TMatrices& matrices, MainWindowLink& mainWindow)
    : matrices_(matrices), mainWindow_(mainWindow) {}

std::string WindowProviders::cellText(kova::GridId grid, int column, int row) const {
    const CellGrid* cells =
        grid == kova::GridId::Determinant ? matrices_.StringGrid1 : matrices_.StringGrid2;
    return cells->cellText(column, row).toStdString();
}

void WindowProviders::appendLine(const std::string& line) {
    mainWindow_.addReportLine(QString::fromStdString(line));
}

void WindowProviders::setBusy(bool on) {
    mainWindow_.Work(on);
}

void WindowProviders::reportError() {
    if (OKBottomDlg) {
        OKBottomDlg->exec();
        return;
    }
    // Before start-up has made the single instance (a window used on its own).
    TOKBottomDlg dialog(&matrices_);
    dialog.exec();
}

kova::ReportModes WindowProviders::reportModes() const {
    return matrices_.reportModes();
}

kova::NumberFormat userNumberFormat() {
    // QLocale() is the system locale unless the program chose another default.
    kova::NumberFormat format;
    format.decimalSeparator = QLocale().decimalPoint().toStdString();
    return format;
}
