// SPDX-License-Identifier: GPL-2.0-or-later
// Gauss-Jordan elimination in exact fractions, with row exchanges, to the reduced row echelon
// form, for the fractions mode. Inside the solvers only (uses GMP).
#pragma once

#include "solvers/row_elimination.h"

#include <vector>

namespace kova {

// Reduces the rows x columns block a[row][column] (from 0, every row as long) in place to its
// reduced row echelon form, as on paper: column by column from the left, the first row from the
// current one down with a non-zero element is exchanged into place, divided by its element and
// subtracted from the rows below it; a column without such a row has no pivot and is passed
// over. Then back substitution one row at a time, from the last pivot row but one up, each
// subtracting the pivot rows below it. Every column takes part, the last one too: the pivot of
// an inconsistent system's right-hand side is a row that says 0 = 1.
//
// Returns the pivot column of each pivot row, in row order; the rows after them are zero.
// Raises FractionLimitExceeded where a value left by a group of operations (the matrix the
// steps show) grows past the digit limit. With `steps`, logs the operations of each pivot
// (forward) and of each row (backward) with the matrix after them, a bar after its first
// `barAfter` columns where that is not 0 ((A | I) for an inverse).
std::vector<int> reduceToEchelonForm(NumberMatrix<Fraction>& a, StepLog* steps, int barAfter = 0);

} // namespace kova
