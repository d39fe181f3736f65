// The report-line append rule of the editor, on the document alone.
#pragma once

#include <QString>
#include <QTextCursor>

class QTextDocument;

namespace kova::platform {

// Adds one paragraph holding text after everything in the document: into the empty last
// paragraph when there is one (then a break follows it), else after a new break. Not an undo
// step: the document's undo history is dropped. Sets the modified state. Returns a cursor right
// after the inserted characters. Throws DocumentError when the document would grow past its
// limit, and then changes nothing.
QTextCursor appendLine(QTextDocument& document, const QString& text);

} // namespace kova::platform
