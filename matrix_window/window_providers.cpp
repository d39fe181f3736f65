// SPDX-License-Identifier: GPL-2.0-or-later
// The solve commands' providers over the matrix window, the main window and the error dialog.
#include "matrix_window/window_providers.h"

#include "matrix_window/cell_grid.h"
#include "matrix_window/main_window_link.h"
#include "matrix_window/matrices.h"
#include "matrix_window/ok_bottom_dlg.h"

#include <QLocale>

WindowProviders::WindowProviders(TMatrices& matrices, MainWindowLink& mainWindow)
    : matrices_(matrices), mainWindow_(mainWindow) {}

WindowProviders::~WindowProviders() {
    // The command frame always ends with busy off; this only guards against lines left held.
    try {
        releaseLines();
    } catch (...) {
    }
}

std::string WindowProviders::cellText(kova::GridId grid, int column, int row) const {
    const CellGrid* cells =
        grid == kova::GridId::Determinant ? matrices_.StringGrid1 : matrices_.StringGrid2;
    return cells->cellText(column, row).toStdString();
}

void WindowProviders::appendLine(const std::string& line) {
    mainWindow_.addReportLine(QString::fromStdString(line));
}

void WindowProviders::setBusy(bool on) {
    if (on) {
        mainWindow_.Work(true);
        if (!holdingLines_) {
            mainWindow_.holdReportLines();
            holdingLines_ = true;
        }
        return;
    }
    // Busy off is the frame's last protected step: a release that fails is reported like any
    // other failure of the line sink, with the lines before it in the document.
    releaseLines();
    mainWindow_.Work(false);
}

void WindowProviders::releaseLines() {
    if (!holdingLines_)
        return;
    holdingLines_ = false;
    mainWindow_.releaseReportLines();
}

void WindowProviders::reportError() {
    // What the command wrote before it failed is in the document when the dialog shows. A
    // release that fails here has nothing more to report than the dialog already does.
    try {
        releaseLines();
    } catch (...) {
    }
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
