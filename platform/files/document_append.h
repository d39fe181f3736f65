// SPDX-License-Identifier: GPL-2.0-or-later
// The report-line append rule of the editor, on the document alone.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextCursor>

class QTextDocument;

namespace kova::platform {

// Adds one paragraph holding text after everything in the document: into the empty last
// paragraph when there is one (then a break follows it), else after a new break. Not an undo
// step: the document's undo history is dropped. Sets the modified state. Returns a cursor right
// after the inserted characters. Throws DocumentError when the document would grow past its
// limit, and then changes nothing.
QTextCursor appendLine(QTextDocument& document, const QString& text);

// appendLine for each line in turn, as one edit of the document: it is laid out and notifies
// its change once instead of once a line. The text and formats are those the lines would get
// one by one. When a line would pass the limit, the lines before it stay in the document and
// DocumentError is thrown. Returns a cursor after the last line (a null cursor for no lines).
QTextCursor appendLines(QTextDocument& document, const QStringList& lines);

// Throws the append's DocumentError unless `characters` more characters fit in the document.
void checkAppendRoom(const QTextDocument& document, qsizetype characters);

// What one appended line adds to the document's length: its text and one paragraph break.
inline qsizetype appendedLength(const QString& text) {
    return text.size() + 1;
}

} // namespace kova::platform
