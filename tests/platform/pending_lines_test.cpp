// SPDX-License-Identifier: GPL-2.0-or-later
// Report lines held and put into the document together: the same document as one line at a
// time, the limit checked line by line, outside the undo history.
#include "platform/files/pending_lines.h"

#include "platform/document/document_error.h"
#include "platform/document/document_limits.h"
#include "platform/files/document_append.h"
#include "platform/rtf/rtf_codec.h"

#include "support/case_name.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/rich_edit_test_support.h"

using kova::platform::appendLine;
using kova::platform::DocumentError;
using kova::platform::kMaxDocumentCharacters;
using kova::platform::PendingLines;

using kova::test::paragraphs;

namespace {

// An ordinary cursor edit, which goes into the undo history as a user's typing would.
void typeAtEnd(QTextDocument& document, const QString& text) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

// The before function runs on three fresh documents in each test, so it must build the same start
// every time.
struct SameDocumentCase {
    const char* name;
    std::function<void(QTextDocument&)> before;
    QStringList lines;
};
KOVA_PRINTS_AS_NAME(SameDocumentCase)

const SameDocumentCase sameDocumentCases[] = {
    {"EmptyDocument", [](QTextDocument&) {}, {"[", "2 1 5 ", "]", "x[1] =", "1"}},
    {"AfterAbcWithoutBreak", [](QTextDocument& d) { d.setPlainText("abc"); }, {"x", "y"}},
    {"AfterAbcWithBreak", [](QTextDocument& d) { d.setPlainText("abc\n"); }, {"x", "y"}},
    // An empty line after text without a break leaves the empty paragraph the next one fills.
    {"EmptyLinesAfterAbc", [](QTextDocument& d) { d.setPlainText("abc"); }, {"", "x", "", ""}},
    {"BoldGreenCentredTail",
     [](QTextDocument& d) {
         // The text ends bold, green and centred, which checks that held lines get the same
         // character and paragraph formats as lines appended singly.
         QTextCursor cursor(&d);
         QTextCharFormat format;
         format.setFontWeight(QFont::Bold);
         format.setForeground(QColor(0, 128, 0));
         QTextBlockFormat centred;
         centred.setAlignment(Qt::AlignHCenter);
         cursor.setBlockFormat(centred);
         cursor.insertText("abc", format);
     },
     {"Det A = ", "18", ""}},
    {"PictureAtTheEnd",
     [](QTextDocument& d) {
         // Only the name is set and no image is loaded: what matters is that the last character
         // carries an image format.
         QTextImageFormat picture;
         picture.setName("dibujo.png");
         QTextCursor cursor(&d);
         cursor.insertText("a");
         cursor.insertImage(picture);
     },
     {"Δ =", "F1 → F1 − 1/3·F2"}},
};

class HeldLines : public ::testing::TestWithParam<SameDocumentCase> {};

TEST_P(HeldLines, GiveTheDocumentOneLineAtATimeGives) {
    const SameDocumentCase& c = GetParam();
    // The reference: each line goes in by its own appendLine call.
    QTextDocument oneByOne;
    c.before(oneByOne);
    QTextCursor lastOneByOne;
    for (const QString& line : c.lines)
        lastOneByOne = appendLine(oneByOne, line);

    QTextDocument held;
    c.before(held);
    const QString beforeFlush = held.toHtml();
    PendingLines pending;
    for (const QString& line : c.lines)
        pending.add(held, line);
    EXPECT_EQ(held.toHtml(), beforeFlush) << "nothing goes in before the flush";
    // flush returns a cursor for the last line it put in, which must stand where the last
    // appendLine left its own.
    const QTextCursor lastHeld = pending.flush(held);

    EXPECT_EQ(paragraphs(held), paragraphs(oneByOne));
    // Equal paragraphs could still differ in format, so the HTML and the saved RTF are compared as
    // well.
    EXPECT_EQ(held.toHtml(), oneByOne.toHtml());
    EXPECT_EQ(kova::platform::writeRtf(held), kova::platform::writeRtf(oneByOne));
    EXPECT_EQ(lastHeld.position(), lastOneByOne.position());
    EXPECT_TRUE(pending.isEmpty());

    QTextDocument inTwoParts;
    c.before(inTwoParts);
    for (const QString& line : c.lines)
        pending.add(inTwoParts, line);
    // The second argument limits the flush to one line. The others stay held in order, and the
    // next flush must go on as if there had been no pause: of five lines, four remain.
    pending.flush(inTwoParts, 1);
    EXPECT_EQ(pending.size(), c.lines.size() - 1);
    pending.flush(inTwoParts);
    EXPECT_EQ(inTwoParts.toHtml(), oneByOne.toHtml());
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldLines, ::testing::ValuesIn(sameDocumentCases),
                         kova::test::CaseName());

// A document 7 characters short of its limit: "abc" and "de" take the 7 (each with its break).
struct LimitCase {
    const char* name;
    QStringList lines;
    std::optional<int> failingLine; // the first line that does not fit
};
KOVA_PRINTS_AS_NAME(LimitCase)

QString nearlyFull() {
    return QString(kMaxDocumentCharacters - 7, u'x');
}

class HeldLinesAtTheLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(HeldLinesAtTheLimit, FailAtTheLineThatFailsOneAtATimeAndKeepTheLinesBefore) {
    const LimitCase& c = GetParam();
    QTextDocument oneByOne;
    oneByOne.setPlainText(nearlyFull());
    std::optional<int> failedOneByOne;
    // Stops at the first failure and keeps its index. The lines before it stay in the document,
    // which is the result the held lines must match.
    for (int i = 0; i < c.lines.size() && !failedOneByOne; ++i) {
        try {
            appendLine(oneByOne, c.lines[i]);
        } catch (const DocumentError&) {
            failedOneByOne = i;
        }
    }
    EXPECT_EQ(failedOneByOne, c.failingLine);

    QTextDocument held;
    held.setPlainText(nearlyFull());
    PendingLines pending;
    std::optional<int> failedHeld;
    for (int i = 0; i < c.lines.size() && !failedHeld; ++i) {
        try {
            // add counts the lines already held along with the document's text, so it fails at the
            // same line although nothing has gone in yet.
            pending.add(held, c.lines[i]);
        } catch (const DocumentError& error) {
            failedHeld = i;
            EXPECT_EQ(error.message(), "El documento ha llegado a su tamaño máximo");
        }
    }
    EXPECT_EQ(failedHeld, c.failingLine);
    // characterCount includes the final paragraph mark, which is not part of the text, hence the 1
    // taken off.
    EXPECT_EQ(held.characterCount() - 1, kMaxDocumentCharacters - 7) << "nothing in yet";
    // The refused line was not held, so the flush puts in just those accepted before it.
    pending.flush(held);
    EXPECT_EQ(held.toPlainText(), oneByOne.toPlainText());
    EXPECT_LE(held.characterCount() - 1, kMaxDocumentCharacters);
}

// A line costs its length plus one break. "abc" and "de" take 4 + 3 = 7. An empty third line still
// needs 1, "def" makes 4 + 4 = 8, and "abcdefgh" alone needs 9. "g" is not reached, as the loop
// ends at "def".
INSTANTIATE_TEST_SUITE_P(Cases, HeldLinesAtTheLimit,
                         ::testing::Values(LimitCase{"AllFitExactly", {"abc", "de"}, std::nullopt},
                                           LimitCase{"ThirdLineOneTooMany", {"abc", "de", ""}, 2},
                                           LimitCase{
                                               "SecondLineOneTooLong", {"abc", "def", "g"}, 1},
                                           LimitCase{"FirstLineTooLong", {"abcdefgh"}, 0}),
                         kova::test::CaseName());

TEST(HeldLinesAtTheLimit, ALineThatNoLongerFitsAtFlushFailsThereWithTheLinesBeforeIn) {
    QTextDocument document;
    document.setPlainText(nearlyFull());
    PendingLines pending;
    pending.add(document, "abc");
    pending.add(document, "de");
    // The "y" leaves room for 6 characters: "abc" takes 4 with its break, and "de" would need 3 of
    // the remaining 2.
    typeAtEnd(document, "y"); // the document changed while the lines were held
    EXPECT_THROW(pending.flush(document), DocumentError);
    // The line that failed is dropped too, so a later flush does not try it again.
    EXPECT_TRUE(pending.isEmpty());
    EXPECT_TRUE(document.toPlainText().endsWith("xy\nabc"));
    EXPECT_TRUE(document.isModified());
}

TEST(HeldLinesUndo, AreNoUndoStepAndFlushingNoneChangesNothing) {
    QTextDocument document;
    typeAtEnd(document, "nota");
    // Clears the mark left by typing, so that a change made by the flush can be seen.
    document.setModified(false);
    PendingLines pending;
    // With no lines there is no last line to point at, so the cursor is null.
    EXPECT_TRUE(pending.flush(document).isNull());
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(document.isUndoAvailable()) << "no lines, nothing dropped";

    pending.add(document, "Det A = ");
    pending.add(document, "18");
    pending.flush(document);
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(document.isUndoRedoEnabled());
    // The undo finds nothing to do: a flush with lines also drops the earlier history, so even the
    // typed "nota" stays. Undo remains enabled for later edits.
    document.undo();
    EXPECT_EQ(paragraphs(document), QStringList({"nota", "Det A = ", "18"}));
}

} // namespace
