// SPDX-License-Identifier: GPL-2.0-or-later
// A document's page settings ride on the document object itself, so that they go wherever the
// loaded document goes (the editor takes the loaded document as it is).
#include "platform/document/document_model.h"

#include <QMargins>
#include <QSize>
#include <QTextDocument>
#include <QVariant>

namespace kova::platform {

namespace {

constexpr char kPaperSize[] = "kovaPaperSize";
constexpr char kPageMargins[] = "kovaPageMargins";
constexpr char kLandscape[] = "kovaLandscape";

} // namespace

void setPageSettings(QTextDocument& document, const PageSettings& page) {
    document.setProperty(kPaperSize, QSize(page.width, page.height));
    document.setProperty(
        kPageMargins, QVariant::fromValue(QMargins(page.left, page.top, page.right, page.bottom)));
    document.setProperty(kLandscape, page.landscape);
}

std::optional<PageSettings> pageSettings(const QTextDocument& document) {
    const QVariant size = document.property(kPaperSize);
    if (!size.isValid())
        return std::nullopt;
    const QMargins margins = document.property(kPageMargins).value<QMargins>();
    PageSettings page;
    page.width = size.toSize().width();
    page.height = size.toSize().height();
    page.left = margins.left();
    page.top = margins.top();
    page.right = margins.right();
    page.bottom = margins.bottom();
    page.landscape = document.property(kLandscape).toBool();
    return page;
}

} // namespace kova::platform
