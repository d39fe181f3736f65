// Printing: the document is laid out again on pages of the printable area's size.
#include "platform/files/document_print.h"

#include "platform/document/document_error.h"
#include "platform/document/document_model.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>

#include <memory>

namespace kova::platform {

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
    // A set page size makes print() use these pages as they are: no margins or page numbers of
    // its own. The size is in the document's units, screen pixels at its logical resolution.
    const QPaintDevice* screen = copy->documentLayout()->paintDevice();
    const QScreen* primary = QGuiApplication::primaryScreen();
    const qreal sourceDpiX =
        screen ? screen->logicalDpiX() : (primary ? primary->logicalDotsPerInchX() : 96.0);
    const qreal sourceDpiY =
        screen ? screen->logicalDpiY() : (primary ? primary->logicalDotsPerInchY() : 96.0);
    copy->setPageSize(QSizeF(printer.width() * sourceDpiX / printer.logicalDpiX(),
                             printer.height() * sourceDpiY / printer.logicalDpiY()));
    copy->print(&printer);
    // QTextDocument::print reports nothing itself; the printer keeps the failure.
    if (printer.printerState() == QPrinter::Error)
        throw DocumentError(QStringLiteral("La impresora no pudo imprimir el documento"));
}

} // namespace kova::platform
