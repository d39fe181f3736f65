// SPDX-License-Identifier: GPL-2.0-or-later
// The document's RTF encoding: a pair of pure functions over a QTextDocument.
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace kova::platform {

// Builds the document from RTF into `document` (which the caller passes fresh). False when the
// data is not accepted as RTF (not "{\rtf", malformed, over a limit); `error` says why.
bool readRtf(const QByteArray& data, QTextDocument& document, QString* error = nullptr);
QByteArray writeRtf(const QTextDocument& document);

} // namespace kova::platform
