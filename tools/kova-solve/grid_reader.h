// SPDX-License-Identifier: GPL-2.0-or-later
// Reads a typed grid from text: UTF-8, one grid row a line (row 1 first), cells separated by
// TAB, each cell's text exactly as typed.
#pragma once

#include "solvers/cell_grid.h"

#include <string_view>

namespace kova {

enum class GridReadError {
    None,
    InvalidUtf8,
    NulByte,
};

// How far the text reaches, inside the grid or beyond it. Empty cells at the end of a line and
// empty lines at the end of the input are not counted: a spreadsheet's trailing tabs and a final
// newline write nothing.
struct WrittenExtent {
    int rows = 0;          // up to the last line with a filled cell
    int firstRowCells = 0; // row 1's cells up to its last filled one
    int longerRow = 0;     // the first row with more cells than row 1, from 1; 0 when none
    int longerRowCells = 0;
};

struct GridReadResult {
    CellGrid grid;
    GridReadError error = GridReadError::None;
    int errorLine = 0; // from 1, where error is not None
    WrittenExtent written;
};

// Line r of the input fills row r from column 1; missing cells stay empty, cells beyond the
// grid are not filled but counted in `written`. A trailing CR of a line (CR LF files) and a
// leading byte-order mark are not part of any cell. Nothing is filled when the input is not
// valid UTF-8 or holds a NUL byte.
GridReadResult readGrid(std::string_view input, GridId grid);

} // namespace kova
