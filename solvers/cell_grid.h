// SPDX-License-Identifier: GPL-2.0-or-later
// The grids of typed cell texts: addressing, the filled-cell rule and the size detections.
#pragma once

#include "solvers/providers.h"

#include <string>
#include <string_view>
#include <vector>

namespace kova {

// Columns x rows of each grid, header column and row included.
inline constexpr int kDeterminantGridColumns = 7;
inline constexpr int kDeterminantGridRows = 7;
inline constexpr int kSystemGridColumns = 31;
inline constexpr int kSystemGridRows = 31;

int gridColumnCount(GridId grid);
int gridRowCount(GridId grid);

// A text made only of blanks is filled too.
inline bool isFilled(std::string_view cellText) {
    return !cellText.empty();
}

// Filled cells going down `column` from row 1, stopping at the first empty one or after
// `lastRow`.
int countFilledDown(const Providers& providers, GridId grid, int column, int lastRow);
// Filled cells going right along `row` from column 1, stopping at the first empty one or after
// `lastColumn`.
int countFilledRight(const Providers& providers, GridId grid, int row, int lastColumn);

// Rows n and columns m of the system typed into the system grid; n = 0 exactly when cell
// (1, 1) is empty, and then m = 0 too.
struct SystemSize {
    int rows = 0;
    int columns = 0;
};
SystemSize detectSystemSize(const Providers& providers);

// Cell texts by (column, row) from 0 for stand-ins of the window grids (the batch solver,
// tests). Anything never written or out of range reads as the empty text.
class CellGrid {
public:
    CellGrid(int columns, int rows);
    explicit CellGrid(GridId grid) : CellGrid(gridColumnCount(grid), gridRowCount(grid)) {}

    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }
    const std::string& text(int column, int row) const;
    // Out of range: ignored, like typing outside the grid.
    void setText(int column, int row, std::string text);

private:
    int columns_;
    int rows_;
    std::vector<std::string> cells_; // row-major
};

} // namespace kova
