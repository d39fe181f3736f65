// SPDX-License-Identifier: GPL-2.0-or-later
// The document laid out on pages, as printing and the PDF export both put it on paper.
#pragma once

class QPageLayout;
class QPagedPaintDevice;
class QTextDocument;

namespace kova::platform {

// Lays a copy of the document out on pages of the device's paint rect (its page layout as set)
// and paints them one after another, black text on white, until the text ends; an empty
// document gives one blank page. The document itself is left as it is. False when painting on
// the device could not start.
bool paintDocumentPages(const QTextDocument& document, QPagedPaintDevice& device);

// The paper and margins the document came with (pageSettings), or RTF's defaults, which saving
// writes for a document that came with none. A page too small for its margins keeps none.
QPageLayout documentPageLayout(const QTextDocument& document);

} // namespace kova::platform
