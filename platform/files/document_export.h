// SPDX-License-Identifier: GPL-2.0-or-later
// The document written for other programs: PDF as printing puts it on paper, ODT for word
// processors. The document itself is left as it is.
#pragma once

#include <QString>

class QTextDocument;

namespace kova::platform {

// "pdf" and "odt" (any case) name the two formats; any other extension none.
bool isPdfFileName(const QString& fileName);
bool isOdtFileName(const QString& fileName);

// The name an export proposes: the document's file name with suffix in place of its extension,
// "Documento." + suffix for a document never saved or loaded.
QString exportFileName(const QString& documentFileName, const QString& suffix);

// The pages printing lays out (paintDocumentPages) on the document's own paper and margins
// (documentPageLayout), the PDF titled title. Throws DocumentError "No se pudo exportar %1: ..."
// and then leaves an existing file whole.
void exportPdf(const QTextDocument& document, const QString& fileName, const QString& title);

// Qt's OpenDocument writer, pictures in the file's Pictures/ folder. An embedded object goes
// as the picture the document shows for it; its file stays behind. Throws as exportPdf.
void exportOdt(const QTextDocument& document, const QString& fileName);

} // namespace kova::platform
