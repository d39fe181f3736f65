// The RTF reader's output side: text runs, paragraphs, bullets, table cells, pictures and objects
// go into the document through one cursor, with the character limit counted as they go.
#pragma once

#include "platform/document/document_model.h"
#include "platform/rtf/rtf_read_state.h"

#include <QString>
#include <QTextBlockFormat>
#include <QTextCursor>

#include <map>

class QTextList;

namespace kova::platform {

class RtfReadTables;

class RtfDocumentBuilder {
public:
    // `error` receives the first limit reached; the reader stops when it is set.
    RtfDocumentBuilder(QTextDocument& document, const RtfReadTables& tables, QString& error);

    // One edit block for the whole load: the cursor then skips laying out the line after each
    // insertion, which made loading quadratic in the paragraph length.
    void begin() { cursor_.beginEditBlock(); }
    void end() { cursor_.endEditBlock(); }

    void addText(const QString& text, const RtfCharState& chr);
    void addPicture(const Picture& picture, const RtfCharState& chr);
    void addObject(const EmbeddedObject& object, const RtfCharState& chr);
    // Text typed so far goes into the document; the next text starts a new run.
    void flushRun();

    void endParagraph(const RtfParaState& para, const RtfCharState& chr); // \par
    void resetParagraph() { pardAfterPar_ = needBlock_; }                 // \pard
    void sectionBreak(const RtfParaState& para, const RtfCharState& chr);
    void breakPage() { pageBreakNext_ = true; } // the next paragraph starts a page
    // Tables are flattened: cells of a row become tab-separated text of one paragraph, and a
    // paragraph mark inside a cell a line break.
    void endCell(const RtfCharState& chr);
    void endRow(const RtfParaState& para, const RtfCharState& chr);
    void lineInCell() { cellLinePending_ = true; }

    // The end of the data, after the last run was flushed without error, with the state of the
    // outermost group as it closed.
    void finish(const RtfParaState& para, const RtfCharState& chr);

private:
    bool fail(const QString& message);
    void openContent(const RtfCharState& chr);
    void separateFromCell(const RtfCharState& chr);
    bool countCharacters(qint64 count);
    void applyParagraph(const RtfParaState& para, const RtfCharState& chr);
    struct ListChoice {
        int style = 0; // QTextListFormat::Style; 0: not a list item
        int start = 1;
        int key = 0;        // lists of one key continue each other's numbers
        bool whole = false; // the key holds for the whole document, not one run of items
        QString prefix, suffix = QStringLiteral("."); // around each item's number
    };
    ListChoice chooseList(const RtfParaState& para) const;
    void applyList(const ListChoice& choice, bool indented);
    void applySpacing(QTextBlockFormat& format, const RtfParaState& para);
    static void applyTabs(QTextBlockFormat& format, const RtfParaState& para);

    QTextCursor cursor_;
    const RtfReadTables& tables_;
    QString& error_;

    QString run_;
    RtfCharState runState_;
    qint64 characters_ = 0;
    bool needBlock_ = false; // a \par was read; the next content opens a new block
    bool pardAfterPar_ = false;
    bool paragraphHasContent_ = false;
    bool cellPending_ = false;
    bool cellLinePending_ = false;
    QTextBlockFormat blockFormat_;            // the last paragraph's, without its list
    std::map<int, QTextList*> documentLists_; // \ls lists by list and level
    std::map<int, QTextList*> runLists_;      // \pn lists of the current run of items
    bool pageBreakNext_ = false;
};

} // namespace kova::platform
