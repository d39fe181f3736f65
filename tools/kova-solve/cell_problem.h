// SPDX-License-Identifier: GPL-2.0-or-later
// Why a failed command could not read one of its cells, named by the cell, for the batch
// solver's messages; the window's error dialog keeps its fixed text.
#pragma once

#include "solvers/cell_grid.h"
#include "solvers/number_text.h"

#include <optional>
#include <string>

namespace kova {

// How the command read its cells.
struct CellReading {
    bool parameters = false; // a letter may be a parameter (the exact modes)
    bool doubles = true;     // the values went through doubles (the standard report, a fallback)
};

// The first cell of the block, rows x columns from (1, 1), that is not a value for `reading`,
// with the reason: "La celda (2, 3), «1/0», divide por cero." (row, column, as the parameter
// messages number them). Cells that are empty, not a number or divide by zero come before those
// too large for a double. nullopt where every cell is a value: the computation itself failed.
std::optional<std::string> cellProblem(const CellGrid& grid, int rows, int columns,
                                       const NumberFormat& format, CellReading reading);

} // namespace kova
