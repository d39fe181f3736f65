// The document's file encodings: RTF and plain text, each a pair of pure functions.
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace kova::platform {

// Builds the document from RTF into `document` (which the caller passes fresh). False when the
// data is not accepted as RTF (not "{\rtf", malformed, over a limit); `error` says why.
bool readRtf(const QByteArray& data, QTextDocument& document, QString* error = nullptr);
QByteArray writeRtf(const QTextDocument& document);

// UTF-8 (BOM or not) else Windows-1252; CR LF, CR and LF each end a paragraph. False when the
// data cannot be plain text (a NUL byte).
bool readPlainText(const QByteArray& data, QTextDocument& document);
QByteArray writePlainText(const QTextDocument& document); // UTF-8, CR LF between paragraphs

} // namespace kova::platform
