// SPDX-License-Identifier: GPL-2.0-or-later
// Report lines held back while a command writes them, to go into the document as one edit.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextCursor>

class QTextDocument;

namespace kova::platform {

// Putting 2,800 lines in one at a time costs one layout each; held and put in together they
// cost one. Each line is checked against the document's limit when it is added, so the line
// that does not fit fails at the very call where appending it at once would have failed.
class PendingLines {
public:
    // Throws appendLine's DocumentError when the document with the lines already held and this
    // one would pass its limit; the line is then not held.
    void add(const QTextDocument& document, const QString& text);
    // appendLines of the held lines, which are then no longer held (also when it throws).
    QTextCursor flush(QTextDocument& document);
    // The same for the first `count` held lines only; the others stay held unless it throws.
    QTextCursor flush(QTextDocument& document, qsizetype count);
    bool isEmpty() const { return lines_.isEmpty(); }
    qsizetype size() const { return lines_.size(); }

private:
    QStringList lines_;
    qsizetype length_ = 0; // what the held lines will add to the document
};

} // namespace kova::platform
