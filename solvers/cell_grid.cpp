// SPDX-License-Identifier: GPL-2.0-or-later
// The grids of typed cell texts.
#include "solvers/cell_grid.h"

namespace kova {

// Any id other than Determinant gets the system grid's size. The header column is counted, so
// typed cells end at count − 1.
int gridColumnCount(GridId grid) {
    return grid == GridId::Determinant ? kDeterminantGridColumns : kSystemGridColumns;
}

int gridRowCount(GridId grid) {
    return grid == GridId::Determinant ? kDeterminantGridRows : kSystemGridRows;
}

// The bound is tested before the cell is asked for, so nothing past `lastRow` is read. With rows
// 1, 2 and 4 filled the result is 2.
int countFilledDown(const Providers& providers, GridId grid, int column, int lastRow) {
    int count = 0;
    for (int row = 1; row <= lastRow && isFilled(providers.cellText(grid, column, row)); ++row) {
        ++count;
    }
    return count;
}

int countFilledRight(const Providers& providers, GridId grid, int row, int lastColumn) {
    int count = 0;
    for (int column = 1; column <= lastColumn && isFilled(providers.cellText(grid, column, row));
         ++column) {
        ++count;
    }
    return count;
}

// Only column 1 and row 1 are looked at; a gap elsewhere in the block does not change the size.
SystemSize detectSystemSize(const Providers& providers) {
    return {countFilledDown(providers, GridId::System, 1, kSystemGridRows - 1),
            countFilledRight(providers, GridId::System, 1, kSystemGridColumns - 1)};
}

CellGrid::CellGrid(int columns, int rows)
    : columns_(columns > 0 ? columns : 0), rows_(rows > 0 ? rows : 0),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

// The shared static text gives an out-of-range read something that outlives the call to refer to.
const std::string& CellGrid::text(int column, int row) const {
    static const std::string empty;
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) {
        return empty;
    }
    // In a grid of 7 columns, column 2 of row 3 is at 3 · 7 + 2 = 23.
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(column)];
}

void CellGrid::setText(int column, int row, std::string text) {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) {
        return;
    }
    cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column)] = std::move(text);
}

} // namespace kova
