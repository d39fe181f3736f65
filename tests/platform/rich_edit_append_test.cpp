// The report-line append rule, the undo history around it and the modified state.
#include "platform/richedit/rich_edit.h"

#include "support/case_name.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "platform/rich_edit_test_support.h"

using kova::platform::RichEdit;

using kova::test::paragraphs;

namespace {

struct AppendCase {
    const char* name;
    QString before; // plain text, "\n" between paragraphs
    QStringList lines;
    QStringList after;
};
KOVA_PRINTS_AS_NAME(AppendCase)

class RichEditAppend : public ::testing::TestWithParam<AppendCase> {};

TEST_P(RichEditAppend, AddsExactlyOneParagraphPerLine) {
    const AppendCase& c = GetParam();
    RichEdit edit;
    edit.setPlainText(c.before);
    for (const QString& line : c.lines)
        edit.Lines.Add(line);
    EXPECT_EQ(paragraphs(*edit.document()), c.after);
}

TEST_P(RichEditAppend, HeldUntilEndUpdateAddsTheSameParagraphsAndCaret) {
    const AppendCase& c = GetParam();
    RichEdit oneByOne;
    oneByOne.setPlainText(c.before);
    for (const QString& line : c.lines)
        oneByOne.Lines.Add(line);

    RichEdit held;
    held.setPlainText(c.before);
    held.Lines.BeginUpdate();
    for (const QString& line : c.lines)
        held.Lines.Add(line);
    EXPECT_EQ(held.toPlainText(), c.before) << "held lines are not in the document yet";
    held.Lines.EndUpdate();
    EXPECT_EQ(paragraphs(*held.document()), c.after);
    EXPECT_EQ(held.document()->toHtml(), oneByOne.document()->toHtml());
    EXPECT_EQ(held.textCursor().position(), oneByOne.textCursor().position());
}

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
    QTextCursor selection = edit.textCursor();
    selection.setPosition(0);
    selection.setPosition(2, QTextCursor::KeepAnchor);
    edit.setTextCursor(selection);

    edit.Lines.Add("x");
    EXPECT_FALSE(edit.textCursor().hasSelection());
    EXPECT_EQ(edit.textCursor().position(), 5); // after "abc", the break and "x"

    edit.setPlainText("");
    edit.Lines.Add("x");
    EXPECT_EQ(edit.textCursor().position(), 2); // after "x" and its break: the end
    EXPECT_TRUE(edit.textCursor().atEnd());
}

TEST(RichEditAppendUndo, UndoNeverTakesBackAReportLine) {
    RichEdit edit;
    QTextCursor typing(edit.document());
    typing.insertText("nota");
    edit.Lines.Add("Det A = ");
    edit.Lines.Add("18");
    typing.movePosition(QTextCursor::End);
    typing.insertText("mas");

    for (int i = 0; i < 5; ++i)
        edit.undo();
    const QString text = edit.toPlainText();
    EXPECT_TRUE(text.contains("Det A = ")) << text.toStdString();
    EXPECT_TRUE(text.contains("18")) << text.toStdString();
    EXPECT_FALSE(text.contains("mas")) << "typing after the report is an undo step";
}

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
    EXPECT_TRUE(edit.document()->isEmpty());
    EXPECT_FALSE(edit.Modified());
    EXPECT_EQ(changes.count(), 0);

    edit.Lines.EndUpdate();
    EXPECT_EQ(paragraphs(*edit.document()), QStringList({"a", "b", ""}));
    EXPECT_TRUE(edit.Modified());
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
    atX.setPosition(5);
    EXPECT_GE(atX.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(atX.charFormat().foreground().color(), QColor(0, 128, 0));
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
    QTextCursor typing(edit.document());
    typing.insertText("z");
    EXPECT_EQ(edit.document()->defaultFont().family(), "Arial");
    EXPECT_EQ(edit.document()->defaultFont().pointSize(), 8);
    EXPECT_NE(typing.charFormat().fontPointSize(), 30);
}

} // namespace
