// SPDX-License-Identifier: GPL-2.0-or-later
// One page loop for every paged device, so that paper and PDF cannot lay the document out apart.
#include "platform/document/document_pages.h"

#include "platform/document/document_model.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace kova::platform {

namespace {

constexpr qreal kTwipsPerPoint = 20.0;

} // namespace

bool paintDocumentPages(const QTextDocument& document, QPagedPaintDevice& device) {
    // A clone keeps the editor's own layout (and its view) untouched; it carries the pictures.
    std::unique_ptr<QTextDocument> copy(document.clone());
    registerEmbeddedObjectHandler(copy.get());
    copy->setDocumentMargin(0);
    // The document's units are screen pixels at its logical resolution; a page is the paint
    // rect in those units, so the layout breaks pages where the paper does.
    const QPaintDevice* screen = copy->documentLayout()->paintDevice();
    const QScreen* primary = QGuiApplication::primaryScreen();
    const qreal sourceDpiX =
        screen ? screen->logicalDpiX() : (primary ? primary->logicalDotsPerInchX() : 96.0);
    const qreal sourceDpiY =
        screen ? screen->logicalDpiY() : (primary ? primary->logicalDotsPerInchY() : 96.0);
    const qreal scaleX = device.logicalDpiX() / sourceDpiX;
    const qreal scaleY = device.logicalDpiY() / sourceDpiY;
    const QSizeF page(device.width() / scaleX, device.height() / scaleY);
    copy->setPageSize(page);

    // Our own page loop rather than QTextDocument::print, which gives up without a word when
    // the device cannot start (no printer, a printer that refuses the job).
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.scale(scaleX, scaleY);
    const int pages = std::max(1, copy->pageCount());
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !device.newPage())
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
    return true;
}

QPageLayout documentPageLayout(const QTextDocument& document) {
    PageSettings page = pageSettings(document).value_or(PageSettings());
    if (page.width <= 0 || page.height <= 0)
        page = PageSettings();
    // RTF gives the paper as it lies; Qt wants the upright sheet and an orientation.
    const bool landscape = page.landscape || page.width > page.height;
    const QSizeF upright(std::min(page.width, page.height) / kTwipsPerPoint,
                         std::max(page.width, page.height) / kTwipsPerPoint);
    const QMarginsF margins(page.left / kTwipsPerPoint, page.top / kTwipsPerPoint,
                            page.right / kTwipsPerPoint, page.bottom / kTwipsPerPoint);
    QPageLayout layout(QPageSize(upright, QPageSize::Point),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Point);
    const QSizeF paper = layout.fullRectPoints().size();
    const bool fits = margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 &&
                      margins.bottom() >= 0 && margins.left() + margins.right() < paper.width() &&
                      margins.top() + margins.bottom() < paper.height();
    if (fits)
        layout.setMargins(margins);
    return layout;
}

} // namespace kova::platform
