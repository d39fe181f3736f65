// SPDX-License-Identifier: GPL-2.0-or-later
// The page tabs below the grids: whole captions on one row, or on two rows when the window is
// too narrow for both, picked by mouse, keys and assistive technology, lit under the mouse.
#include "matrix_window/matrix_window_fixture.h"
#include "platform/widgets/multi_row_tab_bar.h"

#include "support/case_name.h"

#include <QAccessible>
#include <QImage>
#include <QStyle>
#include <QToolButton>

using kova::platform::MultiRowTabBar;
using namespace kova::testing;

namespace {

// Works the tab strip by resizing the window, clicking, pressing keys, hovering and calling its
// accessible interface, then compares the strip's own state with the page that PageControl1 shows.
// The parameterised suites carry the widths and keys as data, while this class serves the single
// tests. Tests that resize process events before measuring, because the layout, and with it the
// number of rows, settles only then.
class MatrixWindowTabs : public MatrixWindowFixture, public ::testing::Test {
protected:
    MultiRowTabBar* tabs() const { return window->PageControl1->tabBar(); }
    QWidget* page(int index) const { return index == 0 ? window->TabSheet1 : window->TabSheet2; }
};

// A window width and the number of tab rows it must lead to.
struct WidthCase {
    const char* name;
    int windowWidth;
    int rows;
};

void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << c.name;
}

class MatrixWindowTabRows : public MatrixWindowFixture,
                            public ::testing::TestWithParam<WidthCase> {};

// Each tab keeps its whole caption and lies inside the strip, below the pages, with no
// scroll arrows; a real click on either selects its page.
TEST_P(MatrixWindowTabRows, WholeCaptionsInSightAndClickable) {
    const WidthCase& c = GetParam();
    window->resize(c.windowWidth, window->height());
    QApplication::processEvents();
    MultiRowTabBar* tabs = window->PageControl1->tabBar();
    // A minimum size could keep the window wider than asked, and the case would then test another
    // width than its name says.
    ASSERT_EQ(window->width(), c.windowWidth);
    // Checks the case itself: two rows are expected exactly when the strip is narrower than its
    // preferred width. A large font that broke this would stop the test here.
    ASSERT_EQ(tabs->width() < tabs->sizeHint().width(), c.rows > 1);

    EXPECT_EQ(tabs->rowCount(), c.rows);
    EXPECT_EQ(tabs->tabRect(0).top() == tabs->tabRect(1).top(), c.rows == 1);
    // QTabBar builds its scroll arrows as QToolButton children, so having none means no caption is
    // scrolled out of sight.
    EXPECT_TRUE(tabs->findChildren<QToolButton*>().isEmpty());
    // The page and the strip have different parents, so both are mapped to the window's
    // coordinates before they are compared.
    const QRect pages(window->TabSheet1->mapTo(window.get(), QPoint()), window->TabSheet1->size());
    EXPECT_GE(tabs->mapTo(window.get(), QPoint()).y(), pages.bottom());
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(tabs->tabText(i).toStdString());
        const QRect tab = tabs->tabRect(i);
        EXPECT_TRUE(tabs->rect().contains(tab));
        // The style decides the space around a caption, so it is asked for and not written as a
        // number.
        const int padding = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        EXPECT_GE(tab.width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)) + padding);
    }

    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TabSheet2);
    // The row of the page shown sits next to the page.
    EXPECT_EQ(tabs->tabRect(1).top(), 0);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TabSheet1);
    EXPECT_EQ(tabs->tabRect(0).top(), 0);
    // With two rows the tab not shown has to be in the back row; with one row both tops are 0 and
    // there is nothing to tell apart.
    if (c.rows > 1) {
        EXPECT_GT(tabs->tabRect(1).top(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(MatrixWindowWidths, MatrixWindowTabRows,
                         ::testing::Values(WidthCase{"NormalWidthOneRow", 468, 1},
                                           WidthCase{"NarrowWindowTwoRows", 130, 2}),
                         kova::test::CaseName());

// The window's height stays the same, so the page must give up exactly what the strip gains: a
// strip of height h becomes 2h and the page loses h.
TEST_F(MatrixWindowTabs, NarrowingTheWindowGrowsTheStripAndShrinksThePage) {
    const int wideStrip = tabs()->height();
    const int widePage = window->TabSheet1->height();
    window->resize(130, window->height());
    QApplication::processEvents();
    EXPECT_EQ(tabs()->height(), 2 * wideStrip);
    EXPECT_EQ(window->TabSheet1->height(), widePage - wideStrip);
}

// Says which widget gets the key: the grid on the starting page or the tab strip.
enum class Focus { Grid, Strip };

// A key press on the starting page and the page that must be in front afterwards; equal page
// numbers mean the key must change nothing.
struct KeyCase {
    const char* name;
    Focus focus;
    int fromPage;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int toPage;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class MatrixWindowTabKeys : public MatrixWindowFixture, public ::testing::TestWithParam<KeyCase> {};

TEST_P(MatrixWindowTabKeys, SwitchPages) {
    const KeyCase& c = GetParam();
    // Comes before setFocus(), because a grid on a page that is not shown cannot take the focus.
    window->PageControl1->setCurrentIndex(c.fromPage);
    QWidget* target = window->PageControl1->tabBar();
    if (c.focus == Focus::Grid)
        target = c.fromPage == 0 ? window->StringGrid1 : window->StringGrid2;
    target->setFocus();
    ASSERT_TRUE(target->hasFocus());
    QTest::keyClick(target, c.key, c.modifiers);
    // Checks both the index and the widget, so a tab that changes without its page, or the
    // reverse, fails.
    EXPECT_EQ(window->PageControl1->currentIndex(), c.toPage);
    EXPECT_EQ(window->PageControl1->currentWidget(),
              c.toPage == 0 ? window->TabSheet1 : window->TabSheet2);
    EXPECT_TRUE(mainWindow.lines.isEmpty()); // switching runs no command
}

// Ctrl+Tab goes round at the ends while the arrows stop there. Qt reports Shift+Tab as
// Key_Backtab, hence that key in the backward case; with two pages, going back from page 0 also
// leads to page 1.
INSTANTIATE_TEST_SUITE_P(
    MatrixWindowKeys, MatrixWindowTabKeys,
    ::testing::Values(
        KeyCase{"CtrlTabOnTheGrid", Focus::Grid, 0, Qt::Key_Tab, Qt::ControlModifier, 1},
        KeyCase{"CtrlTabOnTheLastPageTurnsRound", Focus::Grid, 1, Qt::Key_Tab, Qt::ControlModifier,
                0},
        KeyCase{"CtrlShiftTabOnTheGrid", Focus::Grid, 0, Qt::Key_Backtab,
                Qt::ControlModifier | Qt::ShiftModifier, 1},
        KeyCase{"CtrlTabOnTheStrip", Focus::Strip, 0, Qt::Key_Tab, Qt::ControlModifier, 1},
        KeyCase{"RightOnTheStrip", Focus::Strip, 0, Qt::Key_Right, Qt::NoModifier, 1},
        KeyCase{"LeftOnTheStrip", Focus::Strip, 1, Qt::Key_Left, Qt::NoModifier, 0},
        KeyCase{"LeftOnTheFirstTabStays", Focus::Strip, 0, Qt::Key_Left, Qt::NoModifier, 0},
        KeyCase{"RightOnTheLastTabStays", Focus::Strip, 1, Qt::Key_Right, Qt::NoModifier, 1}),
    kova::test::CaseName());

TEST_F(MatrixWindowTabs, TheTabUnderTheMouseLightsUp) {
    const QRect second = tabs()->tabRect(1);
    // Taken before the mouse arrives, as the picture to compare with, so the test depends on no
    // particular colour or style.
    const QImage plain = tabs()->grab(second).toImage();
    QTest::mouseMove(tabs(), second.center());
    EXPECT_EQ(tabs()->hoveredIndex(), 1);
    EXPECT_NE(tabs()->grab(second).toImage(), plain);

    // Moving onto the grid makes the mouse leave the strip; the index must drop to -1 and the tab
    // be drawn exactly as before.
    QTest::mouseMove(window->StringGrid1->viewport(), QPoint(100, 100));
    EXPECT_EQ(tabs()->hoveredIndex(), -1);
    EXPECT_EQ(tabs()->grab(second).toImage(), plain);
}

// The click swaps the rows under a mouse that stays still. No further move event follows, so the
// strip has to work out the hovered tab again by itself: from 1 before the click to 0 after it.
TEST_F(MatrixWindowTabs, AfterTheRowsTurnTheTabNowUnderTheMouseLightsUp) {
    window->resize(130, window->height());
    QApplication::processEvents();
    // Kept as a fixed point, since tabRect(1) changes once its row comes to the front.
    const QPoint backRow = tabs()->tabRect(1).center();
    QTest::mouseMove(tabs(), backRow);
    ASSERT_EQ(tabs()->hoveredIndex(), 1);
    QTest::mouseClick(tabs(), Qt::LeftButton, {}, backRow);
    ASSERT_EQ(tabs()->currentIndex(), 1);
    EXPECT_TRUE(tabs()->tabRect(0).contains(backRow)); // "Determinantes" went behind
    EXPECT_EQ(tabs()->hoveredIndex(), 0);
}

// Depth first from the window: the first interface with this role and name.
QAccessibleInterface* findAccessible(QAccessibleInterface* from, QAccessible::Role role,
                                     const QString& name) {
    // child() may give null, and the recursion passes it on unchecked, so this one test covers
    // both the root and the children.
    if (!from)
        return nullptr;
    // The interface itself is tested before its children, so a match higher up wins over one
    // nested inside it.
    if (from->role() == role && from->text(QAccessible::Name) == name)
        return from;
    for (int i = 0; i < from->childCount(); ++i)
        if (QAccessibleInterface* found = findAccessible(from->child(i), role, name))
            return found;
    return nullptr;
}

TEST_F(MatrixWindowTabs, AssistiveTechnologyFindsAndPressesBothTabs) {
    QAccessibleInterface* list =
        findAccessible(QAccessible::queryAccessibleInterface(window.get()),
                       QAccessible::PageTabList, QStringLiteral("Páginas"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 2);
    const QString captions[] = {QStringLiteral("Determinantes"), QStringLiteral("Matrices")};
    // Takes the second tab first because the first page is in front at the start; this way both
    // presses really change the page.
    for (int i : {1, 0}) {
        SCOPED_TRACE(i);
        QAccessibleInterface* tab = list->child(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name), captions[i]);
        // The links have to agree both ways, from tab to list and from list to tab, for a tool to
        // walk the tree.
        EXPECT_EQ(tab->parent(), list);
        EXPECT_EQ(list->indexOfChild(tab), i);
        // Accessible rectangles are in screen coordinates, so the tab's centre is mapped to the
        // screen for the comparison.
        EXPECT_EQ(tab->rect().center(), tabs()->mapToGlobal(tabs()->tabRect(i).center()));
        ASSERT_NE(tab->actionInterface(), nullptr);
        // Compares the whole list, so an action besides pressing would fail too.
        EXPECT_EQ(tab->actionInterface()->actionNames(),
                  QStringList(QAccessibleActionInterface::pressAction()));
        tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(window->PageControl1->currentWidget(), page(i));
        EXPECT_TRUE(tab->state().selected);
        // With two tabs, 1 - i is the other one, which must have lost its selection.
        EXPECT_FALSE(list->child(1 - i)->state().selected);
    }
}

} // namespace
