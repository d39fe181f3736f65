// SPDX-License-Identifier: GPL-2.0-or-later
// Typing into the grids as a user does, the keys that open, leave and cancel a cell editor,
// moving rows and columns, clearing, and hiding the window.
#include "matrix_window/matrix_window_fixture.h"

#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>

using namespace kova::testing;

namespace {

// Sends real key, mouse and click events to the two grids and reads the outcome back through
// cellText(column, row), where index 0 is the header and data starts at 1. Positions are those on
// screen, so after a section moves the same numbers name another cell. Keys go to the cell editor
// while one is open and to the grid otherwise, which is why tests fetch the editor again after
// changing cells. The recording main window shows whether an action also started a command or
// wrote a line.
class MatrixWindowEditing : public MatrixWindowFixture, public ::testing::Test {};

// The editor stays open throughout, so what the cell holds after each key was written without the
// edit being committed.
TEST_F(MatrixWindowEditing, EachKeyInTheEditorUpdatesTheCellAtOnce) {
    CellGrid& grid = *window->StringGrid1;
    QLineEdit* editor = startTyping(grid, 2, 3, "");
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_1);
    EXPECT_EQ(grid.cellText(2, 3), "1");
    QTest::keyClicks(editor, ",5");
    EXPECT_EQ(grid.cellText(2, 3), "1,5");
    QTest::keyClick(editor, Qt::Key_Backspace);
    // The half-typed "1," is stored as it stands; the cell does not wait for a complete number.
    EXPECT_EQ(grid.cellText(2, 3), "1,");
    // Typing in the middle keeps the caret where the user put it.
    QTest::keyClick(editor, Qt::Key_Home);
    // Inserted at the start, the minus turns "1," into "-1,"; with the caret thrown to the end it
    // would give "1,-".
    QTest::keyClick(editor, Qt::Key_Minus);
    EXPECT_EQ(grid.cellText(2, 3), "-1,");
    EXPECT_EQ(editor->text(), "-1,");
}

// The path is (1,1), right to (2,1), back to (1,1), then down to (1,2). The three texts checked at
// the end show that each number landed in the cell the arrows had reached.
TEST_F(MatrixWindowEditing, ArrowsAtTheEdgesOfTheTextMoveToTheNextCell) {
    CellGrid& grid = *window->StringGrid1;
    QLineEdit* editor = startTyping(grid, 1, 1, "1");
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Right); // caret at the end: next cell
    // The first editor was left behind with its cell, so the key goes to the grid, which opens an
    // editor on the new current cell.
    QTest::keyClicks(&grid, "2");
    editor = openCellEditor(grid);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Left); // caret moves inside "2" first
    QTest::keyClick(editor, Qt::Key_Left); // now at the start: previous cell
    // No editor is open on (1,1) now, so the grid itself handles Down and goes to the row below.
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClicks(&grid, "3");
    EXPECT_EQ(grid.cellText(1, 1), "1");
    EXPECT_EQ(grid.cellText(2, 1), "2");
    EXPECT_EQ(grid.cellText(1, 2), "3");
}

// Typing starts afresh on a closed cell: "12" becomes "7", not "127".
TEST_F(MatrixWindowEditing, TypingOnAClosedCellReplacesItsText) {
    CellGrid& grid = *window->StringGrid1;
    typeCell(grid, 1, 1, "12");
    selectCell(grid, 1, 1);
    QTest::keyClicks(&grid, "7");
    EXPECT_EQ(grid.cellText(1, 1), "7");
}

TEST_F(MatrixWindowEditing, EnterOnAClosedCellOpensTheEditorAndRunsNothing) {
    CellGrid& grid = *window->StringGrid1;
    // Set directly, so no editor has been opened before Enter is pressed.
    window->StringGrid1->setCellText(1, 1, "4");
    selectCell(grid, 1, 1);
    QTest::keyClick(&grid, Qt::Key_Return);
    QLineEdit* editor = openCellEditor(grid);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "4");
    // A command would switch the busy indicator through Work(), so an empty record shows that none
    // started.
    EXPECT_TRUE(mainWindow.workCalls.empty());
    EXPECT_TRUE(mainWindow.lines.isEmpty());
}

TEST_F(MatrixWindowEditing, TabInTheEditorLeavesTheGridKeepingTheText) {
    CellGrid& grid = *window->StringGrid1;
    QLineEdit* editor = startTyping(grid, 1, 1, "8");
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    // Lets pending events run, so the editor's closing and the focus change are complete before
    // they are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(openCellEditor(grid), nullptr);
    // The next control in the tab order is the page's OK button.
    EXPECT_EQ(QApplication::focusWidget(), window->BitBtn2);
    EXPECT_EQ(grid.cellText(1, 1), "8");
    // The neighbour is still empty: Tab left the grid and did not step to the next cell.
    EXPECT_EQ(grid.cellText(2, 1), "");
}

// Keys typed after Tab left a cell go to the control that took the focus, the page's OK button,
// and never back into the grid: the number typed before Tab stays.
struct KeysAfterTabCase {
    const char* name;
    // Picks the grid and the button together: StringGrid2 with BitBtn1 when true, StringGrid1 with
    // BitBtn2 when false.
    bool systemPage;
    // Sent one character at a time, so "-5" also covers a second key arriving after the first.
    const char* typed;
};

void PrintTo(const KeysAfterTabCase& c, std::ostream* os) {
    *os << c.name;
}

class MatrixWindowKeysAfterTab : public MatrixWindowFixture,
                                 public ::testing::TestWithParam<KeysAfterTabCase> {};

TEST_P(MatrixWindowKeysAfterTab, NeverReachTheCellLeft) {
    const KeysAfterTabCase& c = GetParam();
    // The page has to be in front first, because a widget on a hidden page cannot take the focus.
    if (c.systemPage)
        showSystemPage();
    CellGrid& grid = c.systemPage ? *window->StringGrid2 : *window->StringGrid1;
    QPushButton* ok = c.systemPage ? window->BitBtn1 : window->BitBtn2;
    QLineEdit* editor = startTyping(grid, 1, 1, "8");
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::processEvents();
    // Stops the test here if the focus is elsewhere, since the keys below go to whatever widget
    // holds it.
    ASSERT_EQ(QApplication::focusWidget(), ok);

    QTest::keyClicks(QApplication::focusWidget(), c.typed);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.cellText(1, 1), "8");
    // An editor opened by a stray key would show here even if the cell's text had not changed yet.
    EXPECT_EQ(openCellEditor(grid), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), ok);
    EXPECT_TRUE(mainWindow.lines.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MatrixWindowKeysAfterTab,
    ::testing::Values(KeysAfterTabCase{"DigitOnTheDeterminantPage", false, "9"},
                      KeysAfterTabCase{"NegativeNumberOnTheDeterminantPage", false, "-5"},
                      KeysAfterTabCase{"DigitOnTheSystemPage", true, "9"},
                      KeysAfterTabCase{"LettersOnTheSystemPage", true, "ab"}),
    [](const ::testing::TestParamInfo<KeysAfterTabCase>& testInfo) { return testInfo.param.name; });

// Since typing writes to the cell at once, cancelling has to restore the old text: "5" becomes
// "77" while typing and "5" again after Escape.
TEST_F(MatrixWindowEditing, EscapeInTheEditorGivesTheCellItsTextBack) {
    CellGrid& grid = *window->StringGrid1;
    typeCell(grid, 1, 1, "5");
    QLineEdit* editor = startTyping(grid, 1, 1, "77");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(grid.cellText(1, 1), "77");
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.cellText(1, 1), "5");
    // Escape ends with the editor and does not go on to hide the window.
    EXPECT_TRUE(window->isVisible());
}

// The parameter is the index of the page in front when the clear button is pressed.
class MatrixWindowClear : public MatrixWindowFixture, public ::testing::TestWithParam<int> {};

TEST_P(MatrixWindowClear, EmptiesBothGridsWhateverPageIsShown) {
    typeRows(*window->StringGrid1, {{"1", "2"}, {"3", "4"}});
    window->PageControl1->setCurrentIndex(GetParam());
    // A cell far from the origin, so that clearing just the part in view, or just the filled
    // corner, would be noticed.
    window->StringGrid2->setCellText(30, 30, "9");
    window->StringGrid2->setCellText(1, 1, "5");
    window->ToolButton3->click();
    // Both loops start at 1 to pass over the headers, which must survive. The assertion stops at
    // the first cell still filled, naming its column and row.
    for (CellGrid* grid : {window->StringGrid1, window->StringGrid2})
        for (int c = 1; c <= grid->dataColumns(); ++c)
            for (int r = 1; r <= grid->dataRows(); ++r)
                ASSERT_EQ(grid->cellText(c, r), "") << c << "," << r;
    // Row 0 holds the column numbers, and clearing has left them alone.
    EXPECT_EQ(window->StringGrid2->cellText(30, 0), "30");
    EXPECT_TRUE(mainWindow.lines.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(MatrixWindowPages, MatrixWindowClear, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& tested) {
                             // GoogleTest needs a distinct name per parameter; these say which
                             // page was in front.
                             return tested.param == 0 ? "FromDeterminantes" : "FromMatrices";
                         });

// moveSection takes positions on screen. Rows 1,2,3 become 2,3,1 and column 6 goes before column
// 1, and clearing must neither reset that order nor renumber the headers.
TEST_F(MatrixWindowEditing, ClearKeepsTheMovedHeaderNumbers) {
    CellGrid& grid = *window->StringGrid1;
    grid.verticalHeader()->moveSection(0, 2);
    grid.horizontalHeader()->moveSection(5, 0);
    window->ToolButton3->click();
    EXPECT_EQ(grid.cellText(0, 1), "2");
    EXPECT_EQ(grid.cellText(0, 3), "1");
    EXPECT_EQ(grid.cellText(1, 0), "6");
    EXPECT_EQ(grid.cellText(2, 0), "1");
}

// An open editor still holds "33" and could write it back when it closes. Focusing the grid and
// selecting another cell afterwards gives it that chance, so the cell is checked last.
TEST_F(MatrixWindowEditing, ClearWhileACellIsBeingEditedDoesNotBringTheTextBack) {
    CellGrid& grid = *window->StringGrid1;
    QLineEdit* editor = startTyping(grid, 2, 2, "33");
    ASSERT_NE(editor, nullptr);
    window->ToolButton3->click();
    QCoreApplication::processEvents();
    grid.setFocus();
    selectCell(grid, 1, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.cellText(2, 2), "");
}

// The rows ab, cd, ef become cd, ef, ab, so "c" is now at (1,1) and "b" at (2,3).
TEST_F(MatrixWindowEditing, AMovedRowTakesItsHeaderAndCellsAlong) {
    showSystemPage();
    CellGrid& grid = *window->StringGrid2;
    typeRows(grid, {{"a", "b"}, {"c", "d"}, {"e", "f"}});
    grid.verticalHeader()->moveSection(0, 2); // row 1 dragged below row 3
    EXPECT_EQ(grid.cellText(0, 1), "2");
    EXPECT_EQ(grid.cellText(0, 3), "1");
    EXPECT_EQ(grid.cellText(1, 1), "c");
    EXPECT_EQ(grid.cellText(2, 3), "b");
    // Typing goes to the cell that stands there now.
    typeCell(grid, 1, 3, "z");
    EXPECT_EQ(grid.cellText(1, 3), "z");
    // The row above keeps its "e", so the typed text went by the position on screen and not by the
    // row's old number.
    EXPECT_EQ(grid.cellText(1, 2), "e");
}

// Does with mouse events what moveSection does in the other tests, to show that the header accepts
// dragging by the user.
TEST_F(MatrixWindowEditing, DraggingARowHeaderWithTheMouseMovesTheRow) {
    CellGrid& grid = *window->StringGrid1;
    typeRows(grid, {{"1", "2"}, {"3", "4"}, {"5", "6"}});
    QHeaderView* rows = grid.verticalHeader();
    // A header view is a scroll area, so its mouse events must be sent to the viewport and not to
    // the header itself.
    QWidget* strip = rows->viewport();
    const int x = rows->width() / 2;
    // sectionViewportPosition wants a logical index, so the position on screen is converted first.
    // The 5 pixels put the press inside the row and off its edge.
    const QPoint from(x, rows->sectionViewportPosition(rows->logicalIndex(0)) + 5);
    const QPoint to(x, rows->sectionViewportPosition(rows->logicalIndex(2)) + 20);
    QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, from);
    // Moves in quarters of the way, as a hand would; a drag is recognised from movement between
    // press and release, and the last step reaches the target.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(strip, from + (to - from) * step / 4);
    QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, to);
    // The rows are now 3 4, 5 6, 1 2. The first check reads the header number, the next the cell
    // beside it, which happens to hold the same text.
    EXPECT_EQ(grid.cellText(0, 3), "1");
    EXPECT_EQ(grid.cellText(1, 3), "1");
    EXPECT_EQ(grid.cellText(1, 1), "3");
    // A press on a header moves; it does not select the whole row.
    EXPECT_FALSE(grid.selectionModel()->isRowSelected(0, {}));
}

// The columns a, b, c become c, a, b: the third goes in front and the others shift right.
TEST_F(MatrixWindowEditing, AMovedColumnTakesItsHeaderAndCellsAlong) {
    CellGrid& grid = *window->StringGrid1;
    typeRows(grid, {{"a", "b", "c"}});
    grid.horizontalHeader()->moveSection(2, 0);
    EXPECT_EQ(grid.cellText(1, 0), "3");
    EXPECT_EQ(grid.cellText(1, 1), "c");
    EXPECT_EQ(grid.cellText(2, 1), "a");
}

// Hides the window in two ways, by its button and by the close box, and shows it again after each.
// Neither may destroy or reset it, as the same object is used throughout.
TEST_F(MatrixWindowEditing, HidingKeepsTheCellsAndThePage) {
    typeRows(*window->StringGrid1, {{"1", "2"}});
    showSystemPage();
    typeRows(*window->StringGrid2, {{"3"}});
    window->SpeedButton1->click();
    EXPECT_FALSE(window->isVisible());
    window->show();
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TabSheet2);
    EXPECT_EQ(window->StringGrid1->cellText(2, 1), "2");
    EXPECT_EQ(window->StringGrid2->cellText(1, 1), "3");

    window->close(); // the close box
    EXPECT_FALSE(window->isVisible());
    window->show();
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TabSheet2);
    EXPECT_EQ(window->StringGrid1->cellText(1, 1), "1");
}

TEST_F(MatrixWindowEditing, CalculatorButtonRunsTheMainWindowsCalculator) {
    window->ToolButton10->click();
    // The main window counts the runs, so one click must pass on exactly one call.
    EXPECT_EQ(mainWindow.calculatorRuns, 1);
    EXPECT_TRUE(window->isVisible());
}

} // namespace
