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

struct GridReadResult {
    CellGrid grid;
    GridReadError error = GridReadError::None;
    int errorLine = 0; // from 1, where error is not None
};

// Line r of the input fills row r from column 1; missing cells stay empty, cells beyond the
// grid are ignored. A trailing CR of a line (CR LF files) and a leading byte-order mark are not
// part of any cell. Nothing is filled when the input is not valid UTF-8 or holds a NUL byte.
GridReadResult readGrid(std::string_view input, GridId grid);

} // namespace kova
