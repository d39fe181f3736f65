// SPDX-License-Identifier: GPL-2.0-or-later
// The selection's character and paragraph members: each write changes its member only.
#include "platform/richedit/rich_edit.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

using kova::platform::RichEdit;

namespace {

// "uno dos" with "dos" red, 20 pt, Courier; "uno" plain.
void prepare(RichEdit& edit) {
    // The caret positions count from 0, so "uno dos" has "d" at index 4 and ends at 7.
    edit.setPlainText("uno dos");
    QTextCursor dos(edit.document());
    // The first call places anchor and caret before the "d", and the second moves only the caret
    // past the last "s". The selection is exactly "dos", so the three writes below leave "uno "
    // without a colour, size or font of its own.
    dos.setPosition(4);
    dos.setPosition(7, QTextCursor::KeepAnchor);
    edit.setTextCursor(dos);
    edit.setSelColor(QColor(200, 0, 0));
    edit.setSelSize(20);
    edit.setSelFontName("Courier New");
}

// A cursor's charFormat() describes the character before it, so the cursor goes one place further:
// position 5 puts it at 6 and reads the "o" of "dos". The position must be that of an existing
// character.
QTextCharFormat formatAt(RichEdit& edit, int position) {
    QTextCursor cursor(edit.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

void selectAll(RichEdit& edit) {
    QTextCursor all(edit.document());
    all.select(QTextCursor::Document);
    // A QTextCursor made from the document is separate from the editor's own, so the selection
    // counts only once it is handed back.
    edit.setTextCursor(all);
}

TEST(RichEditSelection, StyleChangesTheFourStylesOnlyAndKeepsEachCharactersColourAndSize) {
    RichEdit edit;
    prepare(edit);
    selectAll(edit);
    edit.setSelStyle(true, false, true, true);
    // Index 0 lies in the plain "uno" and index 5 in the red "dos", so both parts of the mixed
    // selection are checked.
    for (const int position : {0, 5}) {
        const QTextCharFormat f = formatAt(edit, position);
        EXPECT_GE(f.fontWeight(), QFont::Bold);
        EXPECT_FALSE(f.fontItalic());
        EXPECT_TRUE(f.fontUnderline());
        EXPECT_TRUE(f.fontStrikeOut());
    }
    EXPECT_EQ(formatAt(edit, 5).foreground().color(), QColor(200, 0, 0));
    EXPECT_EQ(formatAt(edit, 5).fontPointSize(), 20);
    // The property is tested, not the colour, because an unset foreground brush also reads as
    // black.
    EXPECT_FALSE(formatAt(edit, 0).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_TRUE(edit.selBold());
    EXPECT_TRUE(edit.selStrikeOut());
}

TEST(RichEditSelection, NameAndSizeChangeOnlyThemselves) {
    RichEdit edit;
    prepare(edit);
    selectAll(edit);
    edit.setSelFontName("Times New Roman");
    EXPECT_EQ(formatAt(edit, 5).fontPointSize(), 20);
    EXPECT_EQ(formatAt(edit, 5).foreground().color(), QColor(200, 0, 0));
    EXPECT_EQ(edit.selFontName(), "Times New Roman");
    edit.setSelSize(12);
    // Index 0 had no font of its own before, so this shows that the new name reached the plain
    // part and outlived the size change. value(0) gives an empty string if no family is set.
    EXPECT_EQ(formatAt(edit, 0).fontFamilies().toStringList().value(0), "Times New Roman");
    EXPECT_EQ(edit.selSize(), 12);
}

TEST(RichEditSelection, AutomaticColourRemovesTheExplicitColour) {
    RichEdit edit;
    prepare(edit);
    selectAll(edit);
    edit.setSelColor(std::nullopt);
    EXPECT_FALSE(formatAt(edit, 5).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(edit.selColor(), std::nullopt);
    // Black set on purpose must read back as a colour, distinct from the nullopt of automatic
    // text.
    edit.setSelColor(QColor(0, 0, 0));
    EXPECT_EQ(edit.selColor(), std::optional<QColor>(QColor(0, 0, 0))) << "explicit black";
}

TEST(RichEditSelection, EmptySelectionSetsTheFormatOfTheTextTypedNext) {
    RichEdit edit;
    edit.setPlainText("abc");
    QTextCursor end(edit.document());
    end.movePosition(QTextCursor::End);
    edit.setTextCursor(end);
    edit.setSelStyle(false, true, false, false);
    edit.setSelSize(15);
    EXPECT_FALSE(formatAt(edit, 2).fontItalic()) << "existing text keeps its format";
    // The pending italic and size travel with the cursor copy that textCursor() returns, and
    // insertText() without a format uses them for the "d" at index 3.
    edit.textCursor().insertText("d");
    EXPECT_TRUE(formatAt(edit, 3).fontItalic());
    EXPECT_EQ(formatAt(edit, 3).fontPointSize(), 15);
}

TEST(RichEditSelection, SizeReadsWholePointsAndDefaultsToTheEditorFont) {
    RichEdit edit;
    // Nothing is written yet, so both getters must answer with the editor's default font.
    EXPECT_EQ(edit.selSize(), 8);
    EXPECT_EQ(edit.selFontName(), "Arial");
    edit.setPlainText("abc");
    selectAll(edit);
    edit.setSelSize(11);
    EXPECT_EQ(edit.selSize(), 11);
}

TEST(RichEditParagraph, AlignmentChangesEveryParagraphTheSelectionTouches) {
    RichEdit edit;
    edit.setPlainText("a\nb\nc");
    QTextCursor ab(edit.document());
    // In "a\nb\nc" the separator after "a" is index 1. The selection from 1 to 2 holds no letter,
    // only that separator, yet it touches paragraphs 0 and 1.
    ab.setPosition(1);
    ab.setPosition(2, QTextCursor::KeepAnchor); // from the end of a into the start of b
    edit.setTextCursor(ab);
    edit.setParagraphAlignment(Qt::AlignRight);
    EXPECT_EQ(edit.paragraphAlignment(), Qt::AlignRight);
    const QTextDocument& doc = *edit.document();
    EXPECT_EQ(doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_NE(doc.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
}

TEST(RichEditParagraph, BulletIsADiscListWhoseHangingIndentIsTheLeftMargin) {
    RichEdit edit;
    edit.setPlainText("a\nb\nc");
    selectAll(edit);
    edit.setParagraphLeftIndent(10);
    edit.setParagraphBullet(true);
    const QTextDocument& doc = *edit.document();
    QTextList* list = doc.begin().textList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->format().style(), QTextListFormat::ListDisc);
    // The list adds no indent of its own, otherwise the text would move further right than the
    // left margin says.
    EXPECT_EQ(list->format().indent(), 0);
    EXPECT_EQ(list->count(), 3) << "one list for the run";
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Indents are given in points and stored in pixels at 96 per inch: 10 * 96 / 72 is about
        // 13.33.
        EXPECT_NEAR(block.blockFormat().leftMargin(), 10 * 4.0 / 3, 1e-9);
        EXPECT_EQ(block.blockFormat().textIndent(), 0);
    }
    EXPECT_TRUE(edit.paragraphBullet());
    EXPECT_EQ(edit.paragraphLeftIndent(), 10);

    edit.setParagraphBullet(false);
    EXPECT_FALSE(edit.paragraphBullet());
    // The list is looked up again through the block, since the old pointer may not outlive its
    // last paragraph.
    EXPECT_EQ(doc.begin().textList(), nullptr);
    EXPECT_EQ(edit.paragraphLeftIndent(), 10) << "the hanging indent stays without the bullet";
}

TEST(RichEditParagraph, HangingIndentKeepsTheFirstLineWhereItStarts) {
    RichEdit edit;
    edit.setPlainText("a");
    // 12 points become a left margin of 16 pixels and a text indent of -16, so the first line
    // starts at 0 and later lines at 16.
    edit.setParagraphLeftIndent(12);
    const QTextBlockFormat f = edit.document()->begin().blockFormat();
    EXPECT_NEAR(f.leftMargin() + f.textIndent(), 0, 1e-9);
    EXPECT_NEAR(f.leftMargin(), 16, 1e-9);
    EXPECT_EQ(edit.paragraphLeftIndent(), 12);
}

TEST(RichEditParagraph, FormatChangesAreOneUndoStep) {
    RichEdit edit;
    QTextCursor typing(edit.document());
    // The text goes in through a cursor because setPlainText() clears the undo history. The
    // insertion stays as an earlier step, so an undo that reached too far would also remove "abc".
    typing.insertText("abc");
    selectAll(edit);
    edit.setSelStyle(true, false, false, false);
    edit.undo();
    EXPECT_LT(formatAt(edit, 1).fontWeight(), QFont::Bold);
    EXPECT_EQ(edit.toPlainText(), "abc");
}

} // namespace
