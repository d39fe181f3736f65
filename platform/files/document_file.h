// SPDX-License-Identifier: GPL-2.0-or-later
// The whole document as a file: the writer or reader chosen by the name's extension, with the
// fallback from one reader to the other.
#pragma once

#include <QString>

#include <memory>

class QFont;
class QTextDocument;

namespace kova::platform {

// The font of text that carries no font of its own: Arial, 8 points.
QFont defaultDocumentFont();

// "txt" (any case) is plain text; every other extension, or none, is RTF.
bool isPlainTextFileName(const QString& fileName);

// Writes through a temporary file renamed over the target, so a failed save leaves an existing
// file whole. Throws DocumentError ("Cannot create file %s", "Failed to Save Stream").
void saveDocumentFile(const QTextDocument& document, const QString& fileName);

// A new document made from the file, without undo history and unmodified. Throws DocumentError
// ("Cannot open file %s", "Failed to Load Stream") and then has made nothing.
std::unique_ptr<QTextDocument> loadDocumentFile(const QString& fileName, const QFont& defaultFont);

} // namespace kova::platform
