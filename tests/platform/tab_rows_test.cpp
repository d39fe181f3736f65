// SPDX-License-Identifier: GPL-2.0-or-later
// Tabs below a page wrap onto rows of the strip's width; the row of the selected tab comes next
// to the page and the other rows keep their order after it.
#include "platform/widgets/tab_rows.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using kova::platform::layOutTabRows;
using kova::platform::tabRowCount;

// Checks the wrapping of tabs against a table of cases, each giving tab widths, a strip width and
// a selected tab with the expected rectangles. One test body runs them all, comparing the row
// count from both functions, the rectangles and each tab's row number. The rectangles use this row
// height, so a tab's top divided by it gives its row, and row 0 is the one at the page.
constexpr int kRowHeight = 20;

// The rectangles stand in tab order, not row order. The selected tab is an index into the widths,
// or -1 when there are none.
struct TabRowsCase {
    const char* name;
    QList<int> widths;
    int width;
    int current;
    int rows;
    QList<QRect> tabs; // in rows of kRowHeight
};

// GoogleTest finds this by the argument's type and prints the case name when a test fails.
void PrintTo(const TabRowsCase& c, std::ostream* os) {
    *os << c.name;
}

class TabRows : public ::testing::TestWithParam<TabRowsCase> {};

TEST_P(TabRows, WrapStretchAndTurnRound) {
    const TabRowsCase& c = GetParam();
    const kova::platform::TabRows laid = layOutTabRows(c.widths, c.width, kRowHeight, c.current);
    EXPECT_EQ(laid.rows, c.rows);
    EXPECT_EQ(tabRowCount(c.widths, c.width), c.rows);
    EXPECT_EQ(laid.tabs, c.tabs);
    for (int i = 0; i < laid.tabs.size(); ++i)
        EXPECT_EQ(laid.row.value(i), laid.tabs[i].top() / kRowHeight) << i;
    // With no tabs, value(-1) returns an empty rectangle whose top is 0, so the check holds for
    // that case too.
    EXPECT_EQ(laid.tabs.value(c.current).top(), 0) << "the selected tab's row is next to the page";
}

// Only wrapped rows are stretched. Two tabs of 50 in 111 leave 11 spare: 5 each and the odd pixel
// to the last, so 55 and 56. With five tabs of 50 in 120 the rows hold 2, 2 and 1; selecting the
// third tab moves the second row to 0, the last to 1 and the first round to 2.
INSTANTIATE_TEST_SUITE_P(
    TabStrip, TabRows,
    ::testing::Values(TabRowsCase{"BothFitKeepTheirWidthsFromTheLeft",
                                  {90, 60},
                                  200,
                                  0,
                                  1,
                                  {QRect(0, 0, 90, 20), QRect(90, 0, 60, 20)}},
                      TabRowsCase{"ExactFitStaysOnOneRow",
                                  {90, 60},
                                  150,
                                  1,
                                  1,
                                  {QRect(0, 0, 90, 20), QRect(90, 0, 60, 20)}},
                      TabRowsCase{"OnePixelShortWrapsAndStretches",
                                  {90, 60},
                                  149,
                                  0,
                                  2,
                                  {QRect(0, 0, 149, 20), QRect(0, 20, 149, 20)}},
                      TabRowsCase{"SecondSelectedComesNextToThePage",
                                  {90, 60},
                                  130,
                                  1,
                                  2,
                                  {QRect(0, 20, 130, 20), QRect(0, 0, 130, 20)}},
                      TabRowsCase{"NarrowerThanATabKeepsItsWholeWidth",
                                  {90, 60},
                                  50,
                                  0,
                                  2,
                                  {QRect(0, 0, 90, 20), QRect(0, 20, 60, 20)}},
                      TabRowsCase{
                          "SpareWidthSharedTheRoundingToTheLastTab",
                          {50, 50, 50},
                          111,
                          0,
                          2,
                          {QRect(0, 0, 55, 20), QRect(55, 0, 56, 20), QRect(0, 20, 111, 20)}},
                      TabRowsCase{"ThreeRowsTurnRoundKeepingTheirOrder",
                                  {50, 50, 50, 50, 50},
                                  120,
                                  2,
                                  3,
                                  {QRect(0, 40, 60, 20), QRect(60, 40, 60, 20), QRect(0, 0, 60, 20),
                                   QRect(60, 0, 60, 20), QRect(0, 20, 120, 20)}},
                      TabRowsCase{"NoTabsNoRows", {}, 100, -1, 0, {}}),
    kova::test::CaseName());

} // namespace
