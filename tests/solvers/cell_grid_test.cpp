// SPDX-License-Identifier: GPL-2.0-or-later
// Reading a cell never fails: never written, cleared and out-of-range cells read as the empty
// text; a text of blanks is filled.
#include "solvers/cell_grid.h"

#include <gtest/gtest.h>

namespace kova {
namespace {

TEST(SolversCellGrid, UnwrittenClearedAndOutOfRangeCellsReadEmpty) {
    CellGrid grid(GridId::Determinant);
    EXPECT_EQ(grid.text(3, 3), "");
    grid.setText(3, 3, "7");
    EXPECT_EQ(grid.text(3, 3), "7");
    grid.setText(3, 3, "");
    EXPECT_EQ(grid.text(3, 3), "");
    for (const auto& [column, row] : {std::pair{7, 1}, std::pair{1, 7}, std::pair{-1, 1},
                                      std::pair{1, -1}, std::pair{1000, 1000}}) {
        grid.setText(column, row, "outside");
        EXPECT_EQ(grid.text(column, row), "") << column << ", " << row;
    }
    EXPECT_EQ(CellGrid(GridId::System).text(30, 30), "");
    EXPECT_EQ(CellGrid(GridId::System).columnCount(), 31);
}

TEST(SolversCellGrid, BlanksCountAsFilled) {
    EXPECT_FALSE(isFilled(""));
    EXPECT_TRUE(isFilled(" "));
    EXPECT_TRUE(isFilled(" 7"));
}

} // namespace
} // namespace kova
