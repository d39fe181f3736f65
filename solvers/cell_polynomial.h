// SPDX-License-Identifier: GPL-2.0-or-later
// A cell that holds a polynomial in one letter, the parameter of an exercise ("2a", "a² − 1",
// "(a+1)(a−2)", "3a/2"), read exactly for the fractions mode's discussion by cases. Used inside
// the solvers only (the coefficients are GMP fractions).
#pragma once

#include "solvers/failure.h"
#include "solvers/fraction.h"
#include "solvers/number_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace kova {

// The highest power of the parameter a cell may hold.
inline constexpr int kMaxCellDegree = 6;

struct CellPolynomial {
    std::string letter;                 // UTF-8; empty when the cell holds a number only
    std::vector<Fraction> coefficients; // from the constant term up; no trailing zeros
    int degree() const { return static_cast<int>(coefficients.size()) - 1; }
};

// True where the text holds a letter that could be a parameter (a-z, A-Z but e and E, or one of
// λ μ α β): the grid then goes to the discussion instead of the plain exact report.
bool mentionsParameter(std::string_view text);

// Reads one cell, (row, column) from 1, for the messages. The numbers inside follow the cell
// rules of `format`. Raises ParameterRefused, with the message, for a letter in a denominator, a
// negative or fractional power, a degree above kMaxCellDegree, two letters or a text that is no
// polynomial; FractionLimitExceeded past the digit limit.
CellPolynomial readCellPolynomial(std::string_view text, const NumberFormat& format, int row,
                                  int column);

// Every cell of a grid, (row, column) from 1 in the messages, as polynomials in its one letter;
// `letter` is empty when no cell has one. Raises as readCellPolynomial(), and ParameterRefused
// where two cells use different letters.
struct PolynomialGrid {
    std::string letter;
    std::vector<std::vector<CellPolynomial>> cells;
};
PolynomialGrid readPolynomialGrid(const std::vector<std::vector<std::string>>& cells,
                                  const NumberFormat& format);

} // namespace kova
