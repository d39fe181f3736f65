// SPDX-License-Identifier: GPL-2.0-or-later
// The reduced row echelon form of a matrix of rational numbers, by FLINT, for the exact solve
// without steps. Texts in and out: integers or reduced fractions "p/q".
#pragma once

#include <string>
#include <vector>

namespace kova::algebra {

struct ReducedRows {
    std::vector<std::vector<std::string>> rows;
    std::vector<int> pivots; // the pivot column of each pivot row, in row order
};

// `rows` all as long. Raises std::invalid_argument for a text that is not a rational number.
ReducedRows reducedRowEchelonForm(const std::vector<std::vector<std::string>>& rows);

} // namespace kova::algebra
