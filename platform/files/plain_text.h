// SPDX-License-Identifier: GPL-2.0-or-later
// The document's plain-text encoding: a pair of pure functions over a QTextDocument.
#pragma once

#include <QByteArray>

class QTextDocument;

namespace kova::platform {

// UTF-8 (BOM or not) else Windows-1252; CR LF, CR and LF each end a paragraph. False when the
// data cannot be plain text (a NUL byte).
bool readPlainText(const QByteArray& data, QTextDocument& document);
QByteArray writePlainText(const QTextDocument& document); // UTF-8, CR LF between paragraphs

} // namespace kova::platform
