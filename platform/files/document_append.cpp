// The report-line append rule.
#include "platform/files/document_append.h"

#include "platform/document/document_error.h"
#include "platform/document/document_limits.h"

#include <QTextBlock>
#include <QTextDocument>

namespace kova::platform {

QTextCursor appendLine(QTextDocument& document, const QString& text) {
    // characterCount() includes the final paragraph separator, which is no character of ours.
    if (document.characterCount() - 1 + text.size() + 1 > kMaxDocumentCharacters)
        throw DocumentError(QStringLiteral("El documento ha llegado a su tamaño máximo"));

    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    const bool lastParagraphEmpty = document.lastBlock().length() == 1;

    // Qt cannot leave one edit out of the history; switching it off drops the earlier steps.
    const bool undoWasOn = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    // One edit: the layout and the change notification run once, not once per piece.
    cursor.beginEditBlock();
    if (lastParagraphEmpty) {
        cursor.insertText(text);
        cursor.insertBlock();
    } else {
        cursor.insertBlock();
        cursor.insertText(text);
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undoWasOn);
    document.setModified(true);
    return cursor;
}

} // namespace kova::platform
