// Gauss-Jordan elimination in exact fractions, with row exchanges, for the fractions mode.
// Inside the solvers only (uses GMP).
#pragma once

#include "solvers/row_elimination.h"

namespace kova {

// Reduces the rows x `columns` block (a[row][column] from 0) in place: the forward sweep of the
// standard command, then back substitution one row at a time from the last but one up; where a
// pivot is zero, the first row below with a non-zero element in its column is exchanged into
// its place, as on paper, so a system fails only when it has no unique solution.
//
// Raises SolveFailure then (a column up to the number of rows with no non-zero element from the
// diagonal down) and when there are fewer columns than rows; FractionLimitExceeded where a value
// left by a group of operations (the matrix the steps show) grows past the digit limit. With
// `steps`, logs the operations of each pivot (forward) and of each row (backward) with the
// matrix after them; on a failure the log holds the steps done until then.
void eliminateGaussJordanExact(NumberMatrix<Fraction>& a, int columns, StepLog* steps);

} // namespace kova
