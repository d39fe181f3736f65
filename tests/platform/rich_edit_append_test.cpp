// SPDX-License-Identifier: GPL-2.0-or-later
// The report-line append rule, the undo history around it and the modified state.
#include "platform/richedit/rich_edit.h"

#include "platform/files/document_append.h"
#include "platform/files/document_file.h"

#include "support/case_name.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "platform/rich_edit_test_support.h"

using kova::platform::RichEdit;

using kova::test::paragraphs;

namespace {

// A row gives the starting text, the lines added to it and the paragraphs that must result. Both
// parameterised tests run on the same rows, so the immediate and the held append are held to one
// expectation.
struct AppendCase {
    const char* name;
    QString before; // plain text, "\n" between paragraphs
    QStringList lines;
    // One entry per paragraph, so a final "" means the last break left an empty paragraph open at
    // the end.
    QStringList after;
};
KOVA_PRINTS_AS_NAME(AppendCase)

class RichEditAppend : public ::testing::TestWithParam<AppendCase> {};

// The case's text, then its lines added one at a time.
void addOneByOne(RichEdit& edit, const AppendCase& c) {
    edit.setPlainText(c.before);
    for (const QString& line : c.lines)
        edit.Lines.Add(line);
}

TEST_P(RichEditAppend, AddsExactlyOneParagraphPerLine) {
    const AppendCase& c = GetParam();
    RichEdit edit;
    addOneByOne(edit, c);
    EXPECT_EQ(paragraphs(*edit.document()), c.after);
}

// The held path must be indistinguishable from adding at once. A second editor filled by
// addOneByOne() serves as the reference, because the table says nothing about formats or the
// caret.
TEST_P(RichEditAppend, HeldUntilEndUpdateAddsTheSameParagraphsAndCaret) {
    const AppendCase& c = GetParam();
    RichEdit oneByOne;
    addOneByOne(oneByOne, c);

    RichEdit held;
    held.setPlainText(c.before);
    held.Lines.BeginUpdate();
    for (const QString& line : c.lines)
        held.Lines.Add(line);
    EXPECT_EQ(held.toPlainText(), c.before) << "held lines are not in the document yet";
    held.Lines.EndUpdate();
    EXPECT_EQ(paragraphs(*held.document()), c.after);
    // The HTML also carries character and paragraph formats, which a comparison of paragraph texts
    // would miss.
    EXPECT_EQ(held.document()->toHtml(), oneByOne.document()->toHtml());
    EXPECT_EQ(held.textCursor().position(), oneByOne.textCursor().position());
}

// Where the break goes depends on the last paragraph. If it is empty, the line fills it and a
// break follows: "" with "a" gives "a", "". If it holds text, the break goes first and none
// follows: "abc" with "x" gives "abc", "x", and "y" then meets the filled "x", so it too gets its
// break in front.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichEditAppend,
    ::testing::Values(
        AppendCase{"ThreeLinesOnEmptyDocument", "", {"a", "b", "c"}, {"a", "b", "c", ""}},
        AppendCase{"OneLineAfterAbcWithoutBreak", "abc", {"x"}, {"abc", "x"}},
        AppendCase{"TwoLinesAfterAbcWithoutBreak", "abc", {"x", "y"}, {"abc", "x", "y"}},
        AppendCase{"OneLineAfterAbcWithBreak", "abc\n", {"x"}, {"abc", "x", ""}},
        AppendCase{"EmptyLineOnEmptyDocument", "", {""}, {"", ""}},
        // The empty line becomes the empty last paragraph, which the next line then fills.
        AppendCase{"EmptyLineAfterAbcWithoutBreak", "abc", {"", "x"}, {"abc", "x", ""}},
        AppendCase{"LineAfterTwoEmptyParagraphs", "\n", {"x"}, {"", "x", ""}}),
    kova::test::CaseName());

TEST(RichEditAppendCaret, StandsAfterTheInsertedCharactersAndTheSelectionIsGone) {
    RichEdit edit;
    edit.setPlainText("abc");
    // The selection covers "ab", away from the end, so the test shows that Add neither replaces
    // selected text nor keeps the selection.
    QTextCursor selection = edit.textCursor();
    selection.setPosition(0);
    selection.setPosition(2, QTextCursor::KeepAnchor);
    edit.setTextCursor(selection);

    edit.Lines.Add("x");
    EXPECT_FALSE(edit.textCursor().hasSelection());
    EXPECT_EQ(edit.textCursor().position(), 5); // after "abc", the break and "x"

    // An empty last paragraph takes the other branch of the rule: the break follows "x", and the
    // caret must stand behind that break as well.
    edit.setPlainText("");
    edit.Lines.Add("x");
    EXPECT_EQ(edit.textCursor().position(), 2); // after "x" and its break: the end
    EXPECT_TRUE(edit.textCursor().atEnd());
}

// Typing goes through a cursor on the document, which records undo steps, while the lines go
// through Lines.Add. The two are interleaved, so that undo has typing on both sides of the report
// to work on.
TEST(RichEditAppendUndo, UndoNeverTakesBackAReportLine) {
    RichEdit edit;
    QTextCursor typing(edit.document());
    typing.insertText("nota");
    edit.Lines.Add("Det A = ");
    edit.Lines.Add("18");
    // The cursor was made before the report lines existed, so it is sent to the end to make sure
    // that "mas" lands after them.
    typing.movePosition(QTextCursor::End);
    typing.insertText("mas");

    // Five calls are more than the insertions made here; an undo with nothing left to take back
    // does nothing.
    for (int i = 0; i < 5; ++i)
        edit.undo();
    const QString text = edit.toPlainText();
    EXPECT_TRUE(text.contains("Det A = ")) << text.toStdString();
    EXPECT_TRUE(text.contains("18")) << text.toStdString();
    EXPECT_FALSE(text.contains("mas")) << "typing after the report is an undo step";
}

// Same sequence as above with the lines held, so the single edit made by EndUpdate must stay out
// of the undo history too.
TEST(RichEditAppendUndo, UndoNeverTakesBackHeldReportLines) {
    RichEdit edit;
    QTextCursor typing(edit.document());
    typing.insertText("nota");
    edit.Lines.BeginUpdate();
    edit.Lines.Add("Det A = ");
    edit.Lines.Add("18");
    edit.Lines.EndUpdate();
    typing.movePosition(QTextCursor::End);
    typing.insertText("mas");

    for (int i = 0; i < 5; ++i)
        edit.undo();
    // The exact text also shows that "nota", typed before the report, stays: undo goes back as far
    // as the report and no further. "18" has no break after it because "nota" was not an empty
    // paragraph.
    EXPECT_EQ(edit.toPlainText(), "nota\nDet A = \n18");
}

TEST(RichEditAppendHeld, GoInAsOneEditAtTheOutermostEndUpdate) {
    RichEdit edit;
    QSignalSpy changes(&edit, &RichEdit::OnChange);
    edit.Lines.BeginUpdate();
    edit.Lines.BeginUpdate();
    edit.Lines.Add("a");
    edit.Lines.Add("b");
    edit.Lines.EndUpdate();
    // The first EndUpdate closes just the inner BeginUpdate. Text, modified state and notification
    // must all wait for the outer one.
    EXPECT_TRUE(edit.document()->isEmpty());
    EXPECT_FALSE(edit.Modified());
    EXPECT_EQ(changes.count(), 0);

    edit.Lines.EndUpdate();
    EXPECT_EQ(paragraphs(*edit.document()), QStringList({"a", "b", ""}));
    EXPECT_TRUE(edit.Modified());
    // Two lines but one notification, since both go in as a single edit.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(edit.textCursor().atEnd());

    edit.Lines.EndUpdate(); // one too many: nothing is held, nothing happens
    edit.Lines.Add("c");    // and lines go in at once again
    EXPECT_EQ(paragraphs(*edit.document()), QStringList({"a", "b", "c", ""}));
}

TEST(RichEditAppendFormat, TakesTheFormatInForceAtTheEnd) {
    RichEdit edit;
    edit.setPlainText("abc");
    edit.selectAll();
    edit.setSelStyle(true, false, false, false);
    edit.setSelColor(QColor(0, 128, 0));
    edit.Lines.Add("x");
    QTextCursor atX(edit.document());
    // A cursor reports the format of the character before it. "abc" takes positions 0 to 3 and the
    // break ends at 4, so position 5 reads the format of "x".
    atX.setPosition(5);
    EXPECT_GE(atX.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(atX.charFormat().foreground().color(), QColor(0, 128, 0));
}

// The widest line of each paragraph as laid out, and whether any character of it was drawn
// as the font's "missing glyph" box.
struct LaidOut {
    QList<qreal> widths;
    bool missingGlyph = false;
};

LaidOut layOut(QTextDocument& document) {
    document.setTextWidth(10000);
    document.documentLayout(); // lays the document out
    LaidOut result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The appended document ends in an empty paragraph that the typed one lacks. Leaving out
        // empty paragraphs lets the two lists be compared entry by entry.
        if (block.text().isEmpty())
            continue;
        result.widths << block.layout()->boundingRect().width();
        // Glyph index 0 is the font's missing-glyph entry. One hit in any run of any paragraph
        // sets the flag for the whole document.
        for (const QGlyphRun& run : block.layout()->glyphRuns())
            result.missingGlyph = result.missingGlyph || run.glyphIndexes().contains(0);
    }
    return result;
}

// Report lines are laid out without text shaping. Every character still comes out in a real
// glyph (arrows and signs from a fallback font where the chosen one lacks them), and a line is
// as wide as the same text typed in, but for a missing kerning pair here and there.
TEST(RichEditAppendFormat, ReportLinesLookAsTheSameTextTyped) {
    // The samples mix plain digits and brackets with arrows, the U+2212 minus, a middle dot, a
    // capital delta and accented letters, so that characters a font may lack are covered.
    const QStringList lines{
        "Det A = ", "[", "-7/8 1/4 0 -7/8 11/2 -29/8 -33/4 1.5E-12 -3.33333333333333", "]",
        "F2 \u2192 F2 \u2212 1/2\u00b7F1", "F1 \u2194 F3", "\u0394x =", "Delta =", "x[29] =",
        "La soluci\u00f3n despues de aplicar el metodo de Gauss-Jordan",
        "Resultados en decimales: una fracci\u00f3n exacta pasar\u00eda de 60 cifras."};
    for (const QString& family : {kova::platform::defaultDocumentFont().family(),
                                  QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans")}) {
        SCOPED_TRACE(family.toStdString());
        const QFont font(family, 12);
        QTextDocument appended;
        appended.setDefaultFont(font);
        for (const QString& line : lines)
            kova::platform::appendLine(appended, line);
        QTextDocument typed;
        typed.setDefaultFont(font);
        typed.setPlainText(lines.join('\n'));

        const LaidOut report = layOut(appended);
        const LaidOut text = layOut(typed);
        EXPECT_FALSE(report.missingGlyph);
        // The loop below indexes both lists with one counter, so a difference in length must stop
        // the test here.
        ASSERT_EQ(report.widths.size(), text.widths.size());
        for (int line = 0; line < text.widths.size(); ++line)
            EXPECT_NEAR(report.widths[line], text.widths[line], 2.0) << line;
    }
}

TEST(RichEditAppendFormat, TypingAfterTheReportIsShapedAsUsual) {
    RichEdit edit;
    edit.setPlainText("abc");
    edit.Lines.Add("x = 1/3");
    // The caret stands right behind "1/3" after the append, so this text joins the report line and
    // could inherit its unshaped format.
    edit.insertPlainText("AV");
    QTextCursor atV(edit.document());
    atV.movePosition(QTextCursor::End);
    // The format read here is that of the final "V". The strategy is a set of flags, so just the
    // no-shaping bit is tested.
    EXPECT_EQ(atV.charFormat().fontStyleStrategy() & QFont::PreferNoShaping, 0);
    EXPECT_EQ(edit.toPlainText(), "abc\nx = 1/3AV");
}

TEST(RichEditModified, AppendSetsItAndRaisesTheChangeNotification) {
    RichEdit edit;
    QSignalSpy changes(&edit, &RichEdit::OnChange);
    EXPECT_FALSE(edit.Modified());
    edit.Lines.Add("x");
    EXPECT_TRUE(edit.Modified());
    EXPECT_GE(changes.count(), 1);
}

TEST(RichEditModified, TypingSetsItAndClearEmptiesTheDocumentAndClearsIt) {
    RichEdit edit;
    QTextCursor typing(edit.document());
    typing.insertText("hola");
    EXPECT_TRUE(edit.Modified());
    edit.Clear();
    EXPECT_FALSE(edit.Modified());
    EXPECT_TRUE(edit.document()->isEmpty());
    // The state can also be set by hand, without any edit to the document.
    edit.setModified(true);
    EXPECT_TRUE(edit.Modified());
    edit.setModified(false);
    EXPECT_FALSE(edit.Modified());
}

TEST(RichEditModified, ClearKeepsTheTypingFormatOfAnEmptyDocument) {
    RichEdit edit;
    edit.setPlainText("abc");
    edit.selectAll();
    edit.setSelSize(30);
    edit.Clear();
    // The cursor is made after Clear, so "z" takes whatever format the emptied document hands to
    // new text; the 30 points set before must not be among it.
    QTextCursor typing(edit.document());
    typing.insertText("z");
    EXPECT_EQ(edit.document()->defaultFont().family(), "Arial");
    EXPECT_EQ(edit.document()->defaultFont().pointSize(), 8);
    EXPECT_NE(typing.charFormat().fontPointSize(), 30);
}

} // namespace
