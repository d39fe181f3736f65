// SPDX-License-Identifier: GPL-2.0-or-later
// Printing: the document is laid out again on pages of the printable area's size, by the page
// loop the PDF export shares.
#include "platform/printing/document_print.h"

#include "platform/document/document_error.h"
#include "platform/document/document_pages.h"

#include <QPageLayout>
#include <QPrinter>

namespace kova::platform {

namespace {

const QString kNoPrinter = QStringLiteral("No hay ninguna impresora instalada");

// Why a print job could not start. Qt gives no reason of its own.
QString startFailure(const QPrinter& printer) {
    if (!hasPrinter(printer))
        return kNoPrinter;
    return QStringLiteral("La impresora no pudo empezar a imprimir el documento");
}

} // namespace

// With no printer installed Qt falls back to a PDF printer without a file.
bool hasPrinter(const QPrinter& printer) {
    return !printer.printerName().isEmpty() || !printer.outputFileName().isEmpty();
}

void requirePrinter(const QPrinter& printer) {
    if (!hasPrinter(printer))
        throw DocumentError(kNoPrinter);
}

void printDocument(const QTextDocument& document, const QString& title, QPrinter& printer) {
    printer.setDocName(title);
    printer.setFullPage(false);
    // The smallest margins the printer allows leave exactly its printable area.
    QPageLayout layout = printer.pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(layout.minimumMargins());
    printer.setPageLayout(layout);

    if (!paintDocumentPages(document, printer))
        throw DocumentError(startFailure(printer));
    if (printer.printerState() == QPrinter::Error)
        throw DocumentError(QStringLiteral("La impresora no pudo imprimir el documento"));
}

} // namespace kova::platform
