// The report-line append rule.
#include "platform/files/document_append.h"

#include "platform/document/document_error.h"
#include "platform/document/document_limits.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace kova::platform {

namespace {

// One line by the rule, inside an edit the caller has opened. A fresh cursor at the end each
// time, exactly as a single append makes it, so that a line takes the same formats either way.
QTextCursor insertLine(QTextDocument& document, const QString& text) {
    checkAppendRoom(document, appendedLength(text));
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    const bool lastParagraphEmpty = document.lastBlock().length() == 1;
    cursor.beginEditBlock();
    if (lastParagraphEmpty) {
        cursor.insertText(text);
        cursor.insertBlock();
    } else {
        cursor.insertBlock();
        cursor.insertText(text);
    }
    cursor.endEditBlock();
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

// True when the cursor at the end gives the text it inserts and the paragraphs it breaks the
// same character format, as it does unless the document ends at an embedded object.
bool sharesOneFormat(const QTextCursor& end) {
    const QTextCharFormat format = end.charFormat();
    return !format.hasProperty(QTextFormat::ObjectType) &&
           !format.hasProperty(QTextFormat::ObjectIndex);
}

// Characters insertText turns into paragraph or frame breaks.
bool breaksParagraphs(const QString& line) {
    return std::any_of(line.begin(), line.end(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator ||
               c == QChar(0xfdd0) || c == QChar(0xfdd1);
    });
}

} // namespace

void checkAppendRoom(const QTextDocument& document, qsizetype characters) {
    // characterCount() includes the final paragraph separator, which is no character of ours.
    if (document.characterCount() - 1 + characters > kMaxDocumentCharacters)
        throw DocumentError(QStringLiteral("El documento ha llegado a su tamaño máximo"));
}

QTextCursor appendLine(QTextDocument& document, const QString& text) {
    checkAppendRoom(document, appendedLength(text));
    AppendEdit edit(document);
    edit.changed = true;
    return insertLine(document, text);
}

QTextCursor appendLines(QTextDocument& document, const QStringList& lines) {
    if (lines.isEmpty())
        return {};
    // A first line that does not fit changes nothing, not even the undo history.
    checkAppendRoom(document, appendedLength(lines.front()));
    AppendEdit edit(document);
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    if (!sharesOneFormat(end) || std::any_of(lines.begin(), lines.end(), breaksParagraphs)) {
        QTextCursor after;
        for (const QString& line : lines) {
            after = insertLine(document, line);
            edit.changed = true;
        }
        return after;
    }
    // The lines take the formats of the document's end one by one too; one insertion with the
    // breaks the rule puts between them saves a cursor and a document operation per line.
    qsizetype room = kMaxDocumentCharacters - (document.characterCount() - 1);
    bool lastParagraphEmpty = document.lastBlock().length() == 1;
    QString joined;
    qsizetype fitting = 0;
    for (const QString& line : lines) {
        if (appendedLength(line) > room)
            break;
        room -= appendedLength(line);
        if (lastParagraphEmpty) {
            joined += line;
            joined += QChar::ParagraphSeparator;
        } else {
            joined += QChar::ParagraphSeparator;
            joined += line;
            lastParagraphEmpty = line.isEmpty();
        }
        ++fitting;
    }
    end.insertText(joined);
    edit.changed = true;
    if (fitting < lines.size())
        checkAppendRoom(document, appendedLength(lines[fitting]));
    return end;
}

} // namespace kova::platform
