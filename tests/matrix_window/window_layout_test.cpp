// SPDX-License-Identifier: GPL-2.0-or-later
// What the matrix window shows before anything is typed: captions, hints, header numbers,
// the tool bar's state and the names a screen reader announces.
#include "matrix_window/matrix_window_fixture.h"
#include "platform/widgets/multi_row_tab_bar.h"
#include "platform/widgets/shadow_label.h"

#include "support/case_name.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

using namespace kova::testing;

namespace {

// Compares the window with fixed expectations before any command runs; the one cell that is
// written serves to find the grid's edge. The plain tests read grids, pages, bars and labels
// through the window's members, while the MatrixWindowToolBar suite looks its buttons up by object
// name. Geometry is compared in the coordinates of a shared parent, and the check that all
// determinant cells are in sight shows that page first so that it is laid out.
class MatrixWindowLayout : public MatrixWindowFixture, public ::testing::Test {};

TEST_F(MatrixWindowLayout, HeadersAreNumberedAndDataCellsStartEmpty) {
    for (CellGrid* grid : {window->StringGrid1, window->StringGrid2}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_EQ(grid->cellText(0, 0), "");
        // One loop bounded by the columns serves both headers because the grids are square. Index
        // 0 is the header: cellText(n, 0) is a column's number and cellText(0, n) a row's.
        for (int n = 1; n <= grid->dataColumns(); ++n) {
            EXPECT_EQ(grid->cellText(n, 0), QString::number(n));
            EXPECT_EQ(grid->cellText(0, n), QString::number(n));
        }
        // ASSERT stops at the first filled cell; the larger grid could otherwise report 900
        // failures.
        for (int c = 1; c <= grid->dataColumns(); ++c)
            for (int r = 1; r <= grid->dataRows(); ++r)
                ASSERT_EQ(grid->cellText(c, r), "") << c << "," << r;
    }
    // The loops above take their limits from the grid, so an empty grid would pass them. The
    // literal sizes close that gap.
    EXPECT_EQ(window->StringGrid1->dataColumns(), 6);
    EXPECT_EQ(window->StringGrid1->dataRows(), 6);
    EXPECT_EQ(window->StringGrid2->dataColumns(), 30);
    EXPECT_EQ(window->StringGrid2->dataRows(), 30);
}

TEST_F(MatrixWindowLayout, CellsOutsideTheGridReadEmpty) {
    // Writing the last cell first shows that (6, 6) still belongs to the grid, so 7 is really one
    // past the edge. Reads outside must give an empty text on either side.
    window->StringGrid1->setCellText(6, 6, "9");
    EXPECT_EQ(window->StringGrid1->cellText(6, 6), "9");
    EXPECT_EQ(window->StringGrid1->cellText(7, 1), "");
    EXPECT_EQ(window->StringGrid1->cellText(1, 7), "");
    EXPECT_EQ(window->StringGrid1->cellText(-1, 1), "");
    EXPECT_EQ(window->StringGrid2->cellText(31, 31), "");
}

TEST_F(MatrixWindowLayout, CaptionPagesAndCellSizes) {
    EXPECT_EQ(window->windowTitle(), "Matrices");
    // The tabs below the pages.
    EXPECT_GE(window->PageControl1->tabBar()->y(),
              window->TabSheet1->mapTo(window->PageControl1, QPoint()).y() +
                  window->TabSheet1->height());
    ASSERT_EQ(window->PageControl1->count(), 2);
    EXPECT_EQ(window->PageControl1->tabText(0), "Determinantes");
    EXPECT_EQ(window->PageControl1->tabText(1), "Matrices");
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TabSheet1);

    // The OK buttons take the corner cell's place, between the column and the row numbers,
    // and leave the first cell in sight.
    for (auto [grid, ok] : {std::pair{window->StringGrid1, window->BitBtn2},
                            std::pair{window->StringGrid2, window->BitBtn1}}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        // As the grid's child, the button has its position in the same coordinates as the headers,
        // which the next four comparisons rely on.
        EXPECT_EQ(ok->parentWidget(), grid);
        EXPECT_LE(ok->x(), grid->frameWidth());
        EXPECT_LE(ok->y(), grid->frameWidth());
        EXPECT_GE(ok->geometry().right(), grid->verticalHeader()->geometry().right());
        EXPECT_GE(ok->geometry().bottom(), grid->horizontalHeader()->geometry().bottom());
        // visualRect() answers in viewport coordinates, so the viewport's position is added to
        // compare it with the button. Index (0, 0) of the model is the first data cell, which
        // cellText calls (1, 1).
        const QRect firstCell =
            grid->visualRect(grid->model()->index(0, 0)).translated(grid->viewport()->pos());
        EXPECT_FALSE(ok->geometry().intersects(firstCell));
    }
    // Every cell of a determinant is in sight at once.
    showDeterminantPage();
    // contains() asks for the whole rectangle, so a cell cut off at the edge fails too. The model
    // counts from 0; the message adds 1 to name the cell as the headers do.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column)
            EXPECT_TRUE(window->StringGrid1->viewport()->rect().contains(
                window->StringGrid1->visualRect(window->StringGrid1->model()->index(row, column))))
                << column + 1 << "," << row + 1;
    // Both are default buttons at once, one on each page; Enter has to reach the one whose page is
    // shown.
    EXPECT_TRUE(window->BitBtn2->isDefault());
    EXPECT_TRUE(window->BitBtn1->isDefault());
    EXPECT_EQ(window->BitBtn2->text(), "OK");
    EXPECT_EQ(window->BitBtn1->text(), "OK");
    EXPECT_EQ(window->BitBtn2->toolTip(), "Resolver    la\nDeterminante");
    EXPECT_EQ(window->BitBtn1->toolTip(), "Resolver la\n   Matriz");
}

TEST_F(MatrixWindowLayout, GridOptions) {
    for (CellGrid* grid : {window->StringGrid1, window->StringGrid2}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        // Movable headers let the user reorder rows and columns, and the commands read the cells
        // in the order shown.
        EXPECT_TRUE(grid->horizontalHeader()->sectionsMovable());
        EXPECT_TRUE(grid->verticalHeader()->sectionsMovable());
        EXPECT_EQ(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
        EXPECT_EQ(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        EXPECT_EQ(grid->selectionMode(), QAbstractItemView::ContiguousSelection);
        // Tab must leave the grid and not walk through its cells; typeCell in the window driver
        // counts on that.
        EXPECT_FALSE(grid->tabKeyNavigation());
    }
}

struct ToolButtonCase {
    const char* name;
    const char* hint;
    bool enabled;
};

void PrintTo(const ToolButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class MatrixWindowToolBar : public MatrixWindowFixture,
                            public ::testing::TestWithParam<ToolButtonCase> {};

TEST_P(MatrixWindowToolBar, ShowsPictureWithItsHint) {
    const ToolButtonCase& c = GetParam();
    auto* button = window->findChild<QToolButton*>(c.name);
    ASSERT_NE(button, nullptr);
    // The hint is compared as it is, line breaks included, while the accessible name must be its
    // simplified form: "Resolver \nDeterminante" is announced as "Resolver Determinante".
    EXPECT_EQ(button->toolTip(), c.hint);
    EXPECT_EQ(button->isEnabled(), c.enabled);
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // Asking for a pixmap makes the icon produce its picture, which the mere presence of an icon
    // would not show.
    EXPECT_FALSE(button->icon().pixmap(16, 16).isNull());
    // A picture-only button is announced by its hint.
    EXPECT_EQ(button->accessibleName(), QString(c.hint).simplified());
}

INSTANTIATE_TEST_SUITE_P(
    MatrixWindowButtons, MatrixWindowToolBar,
    ::testing::Values(ToolButtonCase{"ToolButton1", "Leer Archivo", false},
                      ToolButtonCase{"ToolButton2", "Guardar Archivo", false},
                      ToolButtonCase{"ToolButton3", "Borrar", true},
                      ToolButtonCase{"ToolButton5", "Resolver \nDeterminante", true},
                      ToolButtonCase{"ToolButton7", "Resolver\nMatriz", true},
                      ToolButtonCase{"ToolButton10", "Calculadora\nCientifica", true},
                      ToolButtonCase{"ToolButton12", "Opciones", true}),
    kova::test::CaseName());

TEST_F(MatrixWindowLayout, ToolBarOrderWithSeparators) {
    const QList<QAction*> actions = window->ToolBar1->actions();
    QStringList order;
    for (QAction* action : actions) {
        // A separator carries its name on the action, a button on its widget, so the name is taken
        // from different objects. An action that is neither adds nothing to the list.
        if (action->isSeparator())
            order << action->objectName();
        else if (QWidget* widget = window->ToolBar1->widgetForAction(action))
            order << widget->objectName();
    }
    EXPECT_EQ(order, QStringList({"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton4",
                                  "ToolButton5", "ToolButton7", "ToolButton8", "ToolButton10",
                                  "ToolButton11", "ToolButton12"}));
    // Side by side, each whole in the bar and none over another.
    QWidget* left = nullptr;
    for (QAction* action : actions) {
        QWidget* widget = window->ToolBar1->widgetForAction(action);
        if (!widget || action->isSeparator())
            continue;
        EXPECT_TRUE(window->ToolBar1->rect().contains(widget->geometry()))
            << widget->objectName().toStdString();
        if (left) {
            // QRect::right() is x + width − 1: a button at 0 with width 24 ends at 23, so the next
            // may start at 24. Touching passes and overlapping fails. The first button has no left
            // neighbour and skips this.
            EXPECT_GT(widget->x(), left->geometry().right()) << widget->objectName().toStdString();
        }
        left = widget;
    }
}

TEST_F(MatrixWindowLayout, BottomBar) {
    EXPECT_EQ(window->RxLabel1->text(), "Kovaline (KOVA)");
    // pixelSize() is −1 for a font sized in points, so the size has to be set in pixels.
    EXPECT_EQ(window->RxLabel1->font().pixelSize(), 24);
    EXPECT_EQ(window->RxLabel1->font().family(), "Times New Roman");
    EXPECT_EQ(window->RxLabel1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // The shadowed-label look: a one-pixel shadow in the highlight colour, drawn by the label.
    auto* shadowed = qobject_cast<kova::platform::ShadowLabel*>(window->RxLabel1);
    ASSERT_NE(shadowed, nullptr);
    EXPECT_EQ(shadowed->shadowColor(), window->RxLabel1->palette().color(QPalette::Light));
    EXPECT_EQ(window->SpeedButton1->text(), "Regresar");
    EXPECT_FALSE(window->SpeedButton1->icon().isNull());
    EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(MatrixWindowLayout, EveryButtonGridAndTabHasAnAccessibleName) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // A button without an object name is passed over, so a new button has to be given one for
        // this test to cover it.
        if (button->objectName().isEmpty())
            continue; // Qt's own parts of a widget, such as the grids' corner buttons
        EXPECT_FALSE(button->accessibleName().isEmpty()) << button->objectName().toStdString();
    }
    EXPECT_FALSE(window->StringGrid1->accessibleName().isEmpty());
    EXPECT_FALSE(window->StringGrid2->accessibleName().isEmpty());
    // Equal names would leave a screen reader user unable to tell the two grids apart.
    EXPECT_NE(window->StringGrid1->accessibleName(), window->StringGrid2->accessibleName());
    for (int i = 0; i < window->PageControl1->count(); ++i)
        EXPECT_FALSE(window->PageControl1->tabText(i).isEmpty());
}

} // namespace
