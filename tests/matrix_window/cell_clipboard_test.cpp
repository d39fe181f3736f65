// SPDX-License-Identifier: GPL-2.0-or-later
// Copy, paste and clearing of cells as a user does them: keys on the grid and in its cell
// editor, the grid's context menu from the keyboard, and the message of a refused paste.
#include "matrix_window/matrix_window_fixture.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QToolButton>

using namespace kova::testing;

namespace {

class CellClipboard : public MatrixWindowFixture, public ::testing::Test {
protected:
    CellClipboard() {
        // Only the first grid's handler is replaced, so refusals there are collected without a
        // dialog. StringGrid2 keeps the handler it has, which the message box test depends on.
        window->StringGrid1->refusePaste = [this](const QString& message) { refusals << message; };
    }
    static void setClipboard(const char* text) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    // Cells (1, 1) to (columns, rows) of the grid, rows joined by "|", cells by " ".
    static QString cells(CellGrid& grid, int columns, int rows) {
        // An empty cell still adds its separator: "9  " is a 9 followed by two empty cells.
        QStringList lines;
        for (int r = 1; r <= rows; ++r) {
            QStringList line;
            for (int c = 1; c <= columns; ++c)
                line << grid.cellText(c, r);
            lines << line.join(QLatin1Char(' '));
        }
        return lines.join(QLatin1Char('|'));
    }
    static void selectArea(CellGrid& grid, int left, int top, int right, int bottom) {
        // The current cell is set first, then the range is added. The range counts from 0 and
        // takes top, left, bottom, right, whereas the arguments count from 1 with the column
        // first: (1, 1, 5, 4) becomes (0, 0, 3, 4).
        selectCell(grid, left, top);
        grid.setRangeSelected(QTableWidgetSelectionRange(top - 1, left - 1, bottom - 1, right - 1),
                              true);
    }

    // Messages in the order they arrive; an empty list means that no paste was refused.
    QStringList refusals;
};

TEST_F(CellClipboard, CtrlVOnAClosedCellFillsTheBlockFromThere) {
    CellGrid& grid = *window->StringGrid1;
    grid.setCellText(1, 1, "9");
    grid.setCellText(3, 4, "old");
    setClipboard("1\t2\r\n3\t4\r\n");
    // The paste starts at column 2, row 3, so "1" and "2" land in row 3 and "3" and "4" in row 4,
    // where the last replaces "old". The 9 at (1, 1) lies outside the block and must stay.
    selectCell(grid, 2, 3);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cells(grid, 3, 4), "9  |  | 1 2| 3 4");
    EXPECT_EQ(openCellEditor(grid), nullptr);
    EXPECT_TRUE(refusals.isEmpty());
}

TEST_F(CellClipboard, PasteGoesToTheCellsWhereTheyStandAfterAMove) {
    showSystemPage();
    CellGrid& grid = *window->StringGrid2;
    // Cells are addressed by where they stand, not by the row they began as. After the move the
    // first row on screen is headed "2", which the last check reads from column 0, and the block
    // must still fill the two rows at the top in order.
    grid.verticalHeader()->moveSection(0, 1); // row 1 now stands second
    setClipboard("a b\nc d\n");
    selectCell(grid, 1, 1);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cells(grid, 2, 2), "a b|c d");
    EXPECT_EQ(grid.cellText(0, 1), "2");
}

TEST_F(CellClipboard, OneValueGoesIntoTheOpenEditorAtTheCaretAndUndoTakesItBack) {
    CellGrid& grid = *window->StringGrid1;
    grid.setCellText(2, 2, "12");
    selectCell(grid, 2, 2);
    QTest::keyClick(&grid, Qt::Key_Return);
    QLineEdit* editor = openCellEditor(grid);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Home);
    // Home and Right put the caret between the 1 and the 2, so pasting 5 gives "152" with the
    // caret at 2. The line end copied along with the value must not get into the cell.
    QTest::keyClick(editor, Qt::Key_Right);
    setClipboard("5\r\n");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "152");
    EXPECT_EQ(grid.cellText(2, 2), "152");
    EXPECT_EQ(editor->cursorPosition(), 2);
    // The undo goes to the editor, and the grid's cell has to follow it back to "12".
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grid.cellText(2, 2), "12");
}

TEST_F(CellClipboard, ABlockPastedInAnOpenEditorFillsTheCellsAndClosesIt) {
    CellGrid& grid = *window->StringGrid1;
    grid.setCellText(1, 1, "5");
    QLineEdit* editor = startTyping(grid, 1, 1, "77");
    ASSERT_NE(editor, nullptr);
    setClipboard("1;2\n3;4");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    // Lets pending events run first, since an editor that is being closed may be removed only when
    // control returns to the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(openCellEditor(grid), nullptr);
    EXPECT_EQ(cells(grid, 2, 2), "1 2|3 4");
    // Escape now has no editor to give the old text back to.
    QTest::keyClick(&grid, Qt::Key_Escape);
    EXPECT_EQ(grid.cellText(1, 1), "1");
}

// From (5, 5) a 6 × 6 grid has room for 2 rows and 2 columns. The block's 2 rows fit but its 3
// columns do not, and it is refused as a whole: even the cells that had room keep their contents.
TEST_F(CellClipboard, ABlockThatDoesNotFitChangesNothingAndSaysSo) {
    CellGrid& grid = *window->StringGrid1;
    grid.setCellText(5, 5, "1");
    grid.setCellText(6, 6, "2");
    setClipboard("7\t7\t7\n7\t7\t7\n");
    selectCell(grid, 5, 5);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(refusals,
              QStringList{QString::fromUtf8(
                  "El bloque de 2 × 3 no cabe a partir de la celda (5, 5): caben 2 × 2.")});
    EXPECT_EQ(grid.cellText(5, 5), "1");
    EXPECT_EQ(grid.cellText(6, 5), "");
    EXPECT_EQ(grid.cellText(6, 6), "2");
}

// This runs on the second grid because the fixture has replaced the first one's refusal handler,
// so no box would appear there.
TEST_F(CellClipboard, TheRefusalIsAMessageBoxOverTheWindow) {
    CellGrid& grid = *window->StringGrid2;
    showSystemPage();
    QString shown;
    ModalAnswerer answerer([&](QWidget* modal) {
        // Any other kind of modal window would leave the text empty and fail the comparison below.
        // Return is sent in either case, so that the dialog is dismissed and the key press in the
        // test can finish.
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            shown = box->text();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    QString rows;
    // One row more than the 30 that the grid has.
    for (int r = 0; r < 31; ++r)
        rows += QStringLiteral("1\n");
    QGuiApplication::clipboard()->setText(rows);
    selectCell(grid, 1, 1);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shown,
              QString::fromUtf8(
                  "El bloque de 31 × 1 no cabe a partir de la celda (1, 1): caben 30 × 30."));
    EXPECT_EQ(grid.cellText(1, 1), "");
}

TEST_F(CellClipboard, CtrlCCopiesTheSelectionAsTextAndHtmlAndPastesBackTheSame) {
    CellGrid& grid = *window->StringGrid1;
    typeRows(grid, {{"2", "0", "1"}, {"1", "", "2"}, {"1,5", "1", "-3/4"}});
    // The selection is 5 columns by 4 rows, but only the 3 by 3 cells in its corner are filled,
    // and the copied text must hold just those. The empty cell in the second row is kept as two
    // tabs in a row.
    selectArea(grid, 1, 1, 5, 4); // with an empty row and two empty columns at the end
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    const QString copied = "2\t0\t1\n1\t\t2\n1,5\t1\t-3/4\n";
    EXPECT_EQ(clipboardText(), copied);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasHtml());
    EXPECT_EQ(data->html().count("<tr>"), 3);
    EXPECT_TRUE(data->html().contains("<td>-3/4</td>"));

    window->ToolButton3->click();
    selectCell(grid, 1, 1);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cells(grid, 3, 3), "2 0 1|1  2|1,5 1 -3/4");
    // Selecting exactly the pasted cells has to give the same text as the larger selection did,
    // since that one differed only by empty cells at its end.
    selectArea(grid, 1, 1, 3, 3);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), copied);
}

TEST_F(CellClipboard, DeleteClearsTheSelectedCells) {
    CellGrid& grid = *window->StringGrid1;
    typeRows(grid, {{"1", "2", "3"}, {"4", "5", "6"}});
    // Columns 2 and 3 of both rows are selected; the first column lies outside and keeps its 1 and
    // 4.
    selectArea(grid, 2, 1, 3, 2);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(cells(grid, 3, 2), "1  |4  ");
}

// The grid's context menu: opened from the keyboard, its entries named, each doing its work.
struct MenuKeyCase {
    const char* name;
    bool menuKey; // the Menu key, which the desktop hands over as a keyboard context-menu event
};

void PrintTo(const MenuKeyCase& c, std::ostream* os) {
    *os << c.name;
}

// It does not build on CellClipboard, so the first grid's refusal handler is left as the window
// set it.
class CellMenuKeys : public MatrixWindowFixture, public ::testing::TestWithParam<MenuKeyCase> {};

TEST_P(CellMenuKeys, OpenTheNamedEntriesOverTheCurrentCell) {
    CellGrid& grid = *window->StringGrid1;
    typeRows(grid, {{"1", "2"}, {"3", "4"}});
    QGuiApplication::clipboard()->setText(QStringLiteral("x")); // "Pegar" enabled
    selectCell(grid, 2, 2);
    if (GetParam().menuKey) {
        // The event carries an empty point and the mouse's position, neither of which is tied to
        // cell (2, 2). The grid therefore has to place the menu by its current cell, as the
        // geometry check below demands.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        QApplication::sendEvent(grid.viewport(), &menuKey);
    } else {
        QTest::keyClick(&grid, Qt::Key_F10, Qt::ShiftModifier);
    }
    // The popup may take a moment to appear. The ASSERT stops the test here if it does not, as the
    // keys further down are meant for an open menu.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }));
    QMenu* menu = grid.cellMenu();
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    // The cell's rectangle is in viewport coordinates and the menu's in screen coordinates, hence
    // the mapping. Touching the cell is enough, so the exact offset of the menu is left open.
    EXPECT_TRUE(menu->geometry().intersects(
        QRect(grid.viewport()->mapToGlobal(grid.visualRect(grid.currentIndex()).topLeft()),
              grid.visualRect(grid.currentIndex()).size())));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Celdas");
    QStringList names;
    for (int i = 0; i < accessible->childCount(); ++i)
        names << accessible->child(i)->text(QAccessible::Name);
    // The whole list is compared, so an added entry or a different order fails as well as a wrong
    // name.
    EXPECT_EQ(names, (QStringList{"Copiar", "Pegar", "Borrar celdas"}));

    // Down and Enter run "Borrar celdas" on the current cell, as a keyboard user does.
    QTest::keyClick(menu, Qt::Key_Down);
    // No entry is active when the menu opens, so the first Down reaches "Copiar", this one "Pegar"
    // and the next "Borrar celdas".
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_EQ(grid.cellText(2, 2), "");
    // A neighbour is checked too, because only the current cell was selected and the entry must
    // not clear more.
    EXPECT_EQ(grid.cellText(1, 2), "3");
}

INSTANTIATE_TEST_SUITE_P(Keys, CellMenuKeys,
                         ::testing::Values(MenuKeyCase{"MenuKey", true},
                                           MenuKeyCase{"ShiftF10", false}),
                         [](const ::testing::TestParamInfo<MenuKeyCase>& tested) {
                             // gtest makes this part of the test's name, so the names have to be
                             // unique and may hold only letters, digits and underscores.
                             return std::string(tested.param.name);
                         });

TEST_F(CellClipboard, MenuEntriesCopyAndPaste) {
    CellGrid& grid = *window->StringGrid1;
    typeRows(grid, {{"8", "9"}});
    selectArea(grid, 1, 1, 2, 1);
    // The entries are triggered directly, without opening the menu, which tests their actions
    // apart from the keyboard handling above.
    grid.copyEntry()->trigger();
    EXPECT_EQ(clipboardText(), "8\t9\n");
    selectCell(grid, 1, 2);
    grid.pasteEntry()->trigger();
    EXPECT_EQ(cells(grid, 2, 2), "8 9|8 9");
}

TEST_F(CellClipboard, PastedCellsStayReachableThroughTheTableInterface) {
    CellGrid& grid = *window->StringGrid1;
    setClipboard("2 0 1\n1 3 2\n1 1 4\n");
    selectCell(grid, 1, 1);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(accessible, nullptr);
    QAccessibleTableInterface* table = accessible->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnCount(), 6);
    ASSERT_NE(table->cellAt(2, 2), nullptr);
    // The table interface counts from 0, takes the row first and leaves out the headers. So (2, 2)
    // is the grid's cell (3, 3), where 4 was pasted, and (1, 0) is column 1 of row 2, which holds
    // 1.
    EXPECT_EQ(table->cellAt(2, 2)->text(QAccessible::Name), "4");
    EXPECT_EQ(table->cellAt(1, 0)->text(QAccessible::Name), "1");
}

} // namespace
