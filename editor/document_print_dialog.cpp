// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/document_print_dialog.h"

namespace {

// Qt's own names for the page range group and the page set choice of its print dialog.
const char* const PageChoiceWidgets[] = {"gbPrintRange", "pageSetLabel", "pageSetCombo"};

} // namespace

DocumentPrintDialog::DocumentPrintDialog(QPrinter* printer, QWidget* parent)
    : QPrintDialog(printer, parent) {
    // Printing to a file is no choice of this program, and a PDF picked here could not be
    // printed on afterwards, since the print dialog offers no such printer.
    setOption(QAbstractPrintDialog::PrintToFile, false);
    setOption(QAbstractPrintDialog::PrintSelection, false);
    setOption(QAbstractPrintDialog::PrintPageRange, false);
    setOption(QAbstractPrintDialog::PrintCurrentPage, false);
}

void DocumentPrintDialog::setVisible(bool visible) {
    // Qt brings the page choices back each time the dialog is shown.
    QPrintDialog::setVisible(visible);
    if (!visible)
        return;
    for (const char* name : PageChoiceWidgets)
        if (auto* widget = findChild<QWidget*>(QLatin1String(name)))
            widget->hide();
}
