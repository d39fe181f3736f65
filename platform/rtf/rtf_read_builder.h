// SPDX-License-Identifier: GPL-2.0-or-later
// The RTF reader's output side: text runs, paragraphs, bullets, table cells, pictures and objects
// go into the document through one cursor, with the character limit counted as they go.
#pragma once

#include "platform/document/document_model.h"
#include "platform/rtf/rtf_read_grid.h"
#include "platform/rtf/rtf_read_state.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextList>

#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kova::platform {

class RtfReadTables;
class RtfRowDefinitions;

class RtfDocumentBuilder {
public:
    // `error` receives the first limit reached; the reader stops when it is set. `rows` shape the
    // table rows; without them rows are flattened.
    RtfDocumentBuilder(QTextDocument& document, const RtfReadTables& tables, QString& error,
                       const RtfRowDefinitions* rows = nullptr);

    // One edit block for the whole load: the cursor then skips laying out the line after each
    // insertion, which made loading quadratic in the paragraph length.
    void begin() { cursor_.beginEditBlock(); }
    void end() {
        closeTables();
        cursor_.endEditBlock();
    }

    // Content comes with the paragraph properties read so far: a paragraph opens with them.
    void addText(const QString& text, const RtfParaState& para, const RtfCharState& chr);
    void addPicture(const Picture& picture, const RtfParaState& para, const RtfCharState& chr);
    void addObject(const EmbeddedObject& object, const RtfParaState& para,
                   const RtfCharState& chr);
    // Text typed so far goes into the document; the next text starts a new run.
    void flushRun();

    void endParagraph(const RtfParaState& para, const RtfCharState& chr); // \par
    void resetParagraph() { pardAfterPar_ = needBlock_; }                 // \pard
    void sectionBreak(const RtfParaState& para, const RtfCharState& chr);
    void breakPage() { pageBreakNext_ = true; } // the next paragraph starts a page
    // The table depth of the text that comes next (0 outside tables), before each piece of it.
    void tableDepth(int depth) {
        wanted_ = depth;
        marked_ = std::max(marked_, depth);
    }
    // \cell and \row, or with `nested` \nestcell and \nestrow (rtf_read_builder_tables.cpp). A
    // cell end where no table is (no \intbl before it) separates text by a tab and a row end
    // ends the paragraph, as such cells have no other place.
    void endCell(const RtfParaState& para, const RtfCharState& chr, bool nested);
    void endRow(const RtfParaState& para, const RtfCharState& chr, bool nested);

    // The end of the data, after the last run was flushed without error, with the state of the
    // outermost group as it closed.
    void finish(const RtfParaState& para, const RtfCharState& chr);

private:
    bool fail(const QString& message);
    void openContent(const RtfParaState& para, const RtfCharState& chr);
    void leaveParagraph();
    // Tables (rtf_read_builder_tables.cpp)
    struct OpenTable {
        RtfTableGrid grid;
        int cell = 0;
        bool rowOpen = false, cellOpen = false;
    };
    bool inTables() const { return !open_.empty() || marked_ > 0; }
    void placeInTable(int depth);
    void openTable(int depth);
    void startCell(OpenTable& level, int depth);
    void finishRow(OpenTable& level, int depth);
    void closeTable();
    void closeTables() { placeInTable(0); }
    void countTableCharacters(qint64 before);
    void separateFromCell(const RtfParaState& para, const RtfCharState& chr);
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
    const QTextBlockFormat& paragraphFormat(const RtfParaState& para, bool listItem,
                                            bool pageBreak);
    static void applySpacing(QTextBlockFormat& format, const RtfParaState& para);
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
    QTextBlockFormat blockFormat_; // the last paragraph's, without its list
    // The format the paragraph at the cursor was opened with, while it is not yet ended.
    std::optional<QTextBlockFormat> openedWith_;
    std::map<int, QPointer<QTextList>> documentLists_; // \ls lists by list and level
    std::map<int, QPointer<QTextList>> runLists_;      // \pn lists of the current run of items
    bool pageBreakNext_ = false;
    const RtfRowDefinitions* rows_;
    std::vector<OpenTable> open_; // outermost first
    int wanted_ = 0;              // the depth of the paragraph being read
    int marked_ = 0; // the deepest since the last cell ended: a cell's \pard does not leave it

    struct ParagraphKey {
        RtfParaState para;
        bool listItem = false, pageBreak = false;
        QColor shading;
    };
    // What a paragraph's format is looked up by, without copying its properties.
    struct ParagraphKeyView {
        const RtfParaState& para;
        bool listItem, pageBreak;
        const QColor& shading;
    };
    struct ParagraphKeys { // hash and equality over keys and views alike
        using is_transparent = void;
        static ParagraphKeyView view(const ParagraphKey& key) {
            return {key.para, key.listItem, key.pageBreak, key.shading};
        }
        static const ParagraphKeyView& view(const ParagraphKeyView& key) { return key; }
        static size_t hash(const ParagraphKeyView& key);
        static bool equal(const ParagraphKeyView& a, const ParagraphKeyView& b) {
            return a.listItem == b.listItem && a.pageBreak == b.pageBreak && a.para == b.para &&
                   a.shading == b.shading;
        }
        size_t operator()(const auto& key) const { return hash(view(key)); }
        bool operator()(const auto& a, const auto& b) const { return equal(view(a), view(b)); }
    };
    static constexpr size_t kParagraphFormats = 256;
    std::unordered_map<ParagraphKey, QTextBlockFormat, ParagraphKeys, ParagraphKeys>
        paragraphFormats_;
};

} // namespace kova::platform
