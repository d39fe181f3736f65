// SPDX-License-Identifier: GPL-2.0-or-later
// The report-line append rule.
#include "platform/files/document_append.h"

#include "platform/document/document_error.h"
#include "platform/document/document_limits.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

namespace kova::platform {

namespace {

// A report line keeps the format in force at the end, laid out without text shaping: its
// numbers, signs and row names gain nothing from shaping in the fonts of a document, and a long
// report of steps lays out three times faster without it. Complex scripts are shaped regardless.
QTextCharFormat reportLineFormat(const QTextCharFormat& typed) {
    QTextCharFormat line = typed;
    line.setFontStyleStrategy(
        QFont::StyleStrategy(typed.fontStyleStrategy() | QFont::PreferNoShaping));
    return line;
}

// One line by the rule, inside an edit the caller has opened. A fresh cursor at the end each
// time, exactly as a single append makes it, so that a line takes the same formats either way.
QTextCursor insertLine(QTextDocument& document, const QString& text) {
    checkAppendRoom(document, appendedLength(text));
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    const bool lastParagraphEmpty = document.lastBlock().length() == 1;
    const QTextCharFormat typed = cursor.charFormat();
    cursor.beginEditBlock();
    if (lastParagraphEmpty) {
        cursor.insertText(text, reportLineFormat(typed));
        cursor.insertBlock(cursor.blockFormat(), typed);
    } else {
        cursor.insertBlock();
        cursor.insertText(text, reportLineFormat(typed));
    }
    cursor.endEditBlock();
    // What the user types next is theirs, not part of the report line.
    cursor.setCharFormat(typed);
    return cursor;
}

// Keeps appends out of the undo history and marks the document changed, also when a line
// beyond the limit ends the run early.
class AppendEdit {
public:
    explicit AppendEdit(QTextDocument& document)
        : document_(document), edit_(&document), undoWasOn_(document.isUndoRedoEnabled()) {
        // Qt cannot leave one edit out of the history; switching it off drops the earlier steps.
        document_.setUndoRedoEnabled(false);
        // One edit: the layout and the change notification run once, not once per piece.
        edit_.beginEditBlock();
    }
    ~AppendEdit() {
        edit_.endEditBlock();
        document_.setUndoRedoEnabled(undoWasOn_);
        if (changed)
            document_.setModified(true);
    }
    AppendEdit(const AppendEdit&) = delete;
    AppendEdit& operator=(const AppendEdit&) = delete;

    bool changed = false;

private:
    QTextDocument& document_;
    QTextCursor edit_;
    bool undoWasOn_;
};

} // namespace

void checkAppendRoom(const QTextDocument& document, qsizetype characters) {
    // characterCount() includes the final paragraph separator, which is no character of ours.
    if (document.characterCount() - 1 + characters > kMaxDocumentCharacters)
        throw DocumentError(QStringLiteral("El documento ha llegado a su tamaño máximo"));
}

QTextCursor appendLine(QTextDocument& document, const QString& text) {
    return appendLines(document, QStringList{text});
}

QTextCursor appendLines(QTextDocument& document, const QStringList& lines) {
    if (lines.isEmpty())
        return {};
    // A first line that does not fit changes nothing, not even the undo history.
    checkAppendRoom(document, appendedLength(lines.front()));
    AppendEdit edit(document);
    QTextCursor after;
    for (const QString& line : lines) {
        after = insertLine(document, line);
        edit.changed = true;
    }
    return after;
}

} // namespace kova::platform
