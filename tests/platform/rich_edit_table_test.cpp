// SPDX-License-Identifier: GPL-2.0-or-later
// Tables in the editor: their borders are drawn, a table wider than the page fits in it when
// printed, Tab moves between cells, and report lines go after a table that ends the document.
#include "platform/richedit/rich_edit.h"

#include "platform/rtf/rtf_codec.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

#include "platform/rich_edit_test_support.h"

using kova::platform::RichEdit;

namespace {

// Two rows of two cells, with red borders all round each cell.
const QByteArray kBorderedTable =
    R"({\rtf1{\colortbl;\red255\green0\blue0;}antes\par)"
    R"(\trowd\clbrdrt\brdrs\brdrw30\brdrcf1\clbrdrl\brdrs\brdrw30\brdrcf1)"
    R"(\clbrdrb\brdrs\brdrw30\brdrcf1\clbrdrr\brdrs\brdrw30\brdrcf1\cellx1500)"
    R"(\clbrdrt\brdrs\brdrw30\brdrcf1\clbrdrl\brdrs\brdrw30\brdrcf1)"
    R"(\clbrdrb\brdrs\brdrw30\brdrcf1\clbrdrr\brdrs\brdrw30\brdrcf1\cellx3000)"
    R"(\pard\intbl a\cell b\cell\row\pard\intbl c\cell d\cell\row})";

// A failed ASSERT leaves only this helper and not the test that called it, so tests that need the
// table check for it themselves. The editor takes ownership of the new document, so tables and
// cursors must be fetched from edit.document() after this call.
void load(RichEdit& edit, const QByteArray& rtf) {
    auto document = std::make_unique<QTextDocument>();
    QString error;
    ASSERT_TRUE(kova::platform::readRtf(rtf, *document, &error)) << error.toStdString();
    edit.replaceDocument(std::move(document));
}

// Looks only at frames directly under the root, so a table nested in a cell is not found. Returns
// null when there is none.
QTextTable* firstTable(QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

// A real Tab press carries the text "\t". The event does too, so an editor that failed to handle
// the key would type it and the checks for a typed tab would notice. sendEvent() delivers at once,
// so the event can live on the stack.
void press(RichEdit& edit, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers,
                    key == Qt::Key_Tab ? QStringLiteral("\t") : QString());
    QCoreApplication::sendEvent(&edit, &event);
}

TEST(RichEditTable, CellBordersAreDrawn) {
    QTextDocument document;
    QString error;
    ASSERT_TRUE(kova::platform::readRtf(kBorderedTable, document, &error));
    // The layout needs a width before it can place the table, and this one matches the image.
    document.setTextWidth(400);
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter);
    painter.end();
    // A vertical border line crosses both rows: a column of red pixels taller than one row.
    int longestRedColumn = 0;
    for (int x = 0; x < image.width(); ++x) {
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            red += image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 80;
        longestRedColumn = std::max(longestRedColumn, red);
    }
    // The table's laid out height is the measure: a line that crossed only one of the two rows
    // would reach about half of it. Four pixels are allowed for rounding at the ends.
    const QRectF table = document.documentLayout()->frameBoundingRect(firstTable(document));
    EXPECT_GE(longestRedColumn, int(table.height()) - 4);
}

TEST(RichEditTable, ATableWiderThanThePageFitsItsWidth) {
    QTextDocument document;
    QString error;
    // RTF measures in twips, 1440 to the inch. The last cell edge at 21600 makes the table 15
    // inches wide, while the paper leaves 12240 - 2 * 1440 = 9360 twips, or 6.5 inches, for text.
    ASSERT_TRUE(kova::platform::readRtf(
        R"({\rtf1\paperw12240\margl1440\margr1440\trowd\cellx7200\cellx21600)"
        R"(\pard\intbl a\cell b\cell\row\pard})",
        document, &error));
    // 6.5 inches at 96 pixels per inch are 624 pixels.
    document.setTextWidth(624); // the page's text width: 6.5 inches
    const QRectF table = document.documentLayout()->frameBoundingRect(firstTable(document));
    EXPECT_LE(table.right(), 624 + document.documentMargin());
    // The lower bound shows that the table is narrowed to the page and not collapsed to the width
    // of its contents.
    EXPECT_GT(table.width(), 600);
}

TEST(RichEditTable, TabMovesThroughTheCellsAndAddsARowAtTheEnd) {
    RichEdit edit;
    load(edit, kBorderedTable);
    QTextTable* table = firstTable(*edit.document());
    ASSERT_TRUE(table);
    // Tab goes from (0,0) to (0,1), then wraps to (1,0) in the next row. Shift+Tab returns to
    // (0,1).
    edit.setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    press(edit, Qt::Key_Tab);
    EXPECT_EQ(table->cellAt(edit.textCursor()).column(), 1);
    EXPECT_EQ(edit.textCursor().selectedText(), "b") << "the cell's text selected";
    press(edit, Qt::Key_Tab);
    EXPECT_EQ(table->cellAt(edit.textCursor()).row(), 1);
    EXPECT_EQ(table->cellAt(edit.textCursor()).column(), 0);
    // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier still set.
    press(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(table->cellAt(edit.textCursor()).row(), 0);
    EXPECT_EQ(table->cellAt(edit.textCursor()).column(), 1);
    // From the last cell there is no next one, so Tab must append a row and move the caret into
    // it, at row index 2.
    edit.setTextCursor(table->cellAt(1, 1).lastCursorPosition());
    press(edit, Qt::Key_Tab);
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->cellAt(edit.textCursor()).row(), 2);
    EXPECT_EQ(edit.document()->toPlainText().count(u'\t'), 0) << "no tab typed in a table";
}

TEST(RichEditTable, TabOutsideATableTypesATab) {
    RichEdit edit;
    load(edit, kBorderedTable);
    // A new cursor starts at position 0, in the paragraph "antes" before the table.
    QTextCursor start(edit.document());
    edit.setTextCursor(start);
    press(edit, Qt::Key_Tab);
    EXPECT_TRUE(edit.document()->toPlainText().startsWith(QStringLiteral("\tantes")));
}

TEST(RichEditTable, ReportLinesGoAfterATableThatEndsTheDocument) {
    RichEdit edit;
    load(edit, kBorderedTable);
    const QTextTable* table = firstTable(*edit.document());
    ASSERT_TRUE(table);
    edit.Lines.Add(QStringLiteral("Det A = 18"));
    edit.Lines.Add(QStringLiteral("fin"));
    EXPECT_EQ(table->rows(), 2);
    // The last cell still holds just "d", so the added lines were not written into it.
    EXPECT_EQ(table->cellAt(1, 1).firstCursorPosition().block().text(), "d");
    const QStringList texts = kova::test::paragraphs(*edit.document());
    // With fewer than three paragraphs the start index below would be negative.
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.mid(texts.size() - 3), (QStringList{"Det A = 18", "fin", ""}));
    QTextCursor last(edit.document());
    // The end is the empty last paragraph and the block before it is "fin". Both must lie outside
    // the table, which the plain paragraph texts alone would not show.
    last.movePosition(QTextCursor::End);
    EXPECT_EQ(last.currentTable(), nullptr);
    last.movePosition(QTextCursor::PreviousBlock);
    EXPECT_EQ(last.currentTable(), nullptr);
}

} // namespace
