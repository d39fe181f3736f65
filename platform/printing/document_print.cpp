// Printing: the document is laid out again on pages of the printable area's size.
#include "platform/printing/document_print.h"

#include "platform/document/document_error.h"
#include "platform/document/document_model.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>

#include <algorithm>
#include <memory>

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

    // A clone keeps the editor's own layout (and its view) untouched; it carries the pictures.
    std::unique_ptr<QTextDocument> copy(document.clone());
    registerEmbeddedObjectHandler(copy.get());
    copy->setDocumentMargin(0);
    // The document's units are screen pixels at its logical resolution; a page is the printable
    // area in those units, so the layout breaks pages where the paper does.
    const QPaintDevice* screen = copy->documentLayout()->paintDevice();
    const QScreen* primary = QGuiApplication::primaryScreen();
    const qreal sourceDpiX =
        screen ? screen->logicalDpiX() : (primary ? primary->logicalDotsPerInchX() : 96.0);
    const qreal sourceDpiY =
        screen ? screen->logicalDpiY() : (primary ? primary->logicalDotsPerInchY() : 96.0);
    const qreal scaleX = printer.logicalDpiX() / sourceDpiX;
    const qreal scaleY = printer.logicalDpiY() / sourceDpiY;
    const QSizeF page(printer.width() / scaleX, printer.height() / scaleY);
    copy->setPageSize(page);

    // Our own page loop rather than QTextDocument::print, which gives up without a word when
    // the print job cannot start (no printer, a printer that refuses the job).
    QPainter painter;
    if (!painter.begin(&printer))
        throw DocumentError(startFailure(printer));
    painter.scale(scaleX, scaleY);
    const int pages = std::max(1, copy->pageCount());
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !printer.newPage())
            break;
        const QRectF view(0, index * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        // Black on the white sheet, whatever the desktop's text colour.
        context.palette.setColor(QPalette::Text, Qt::black);
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
    if (printer.printerState() == QPrinter::Error)
        throw DocumentError(QStringLiteral("La impresora no pudo imprimir el documento"));
}

} // namespace kova::platform
