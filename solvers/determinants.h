// SPDX-License-Identifier: GPL-2.0-or-later
// The determinant formulas of order 2 to 6. The order of every operation and the points where
// a value is rounded to a double are part of their definition: they decide the last bits.
#pragma once

#include "solvers/number_text.h"
#include "solvers/text_value.h"

#include <span>

namespace kova {

// Elements in row-major order (a11, a12, ..., ann). Each raises SolveFailure only where a
// stored term or the returned value is beyond the double range (D2x2 also where a text value
// is not a number); a singular matrix is an ordinary result.

// a11 a22 - a21 a12 with each product and the difference rounded to double; stores the result
// in `determinant` and leaves the four operands unchanged.
void D2x2(const TextValue& a11, const TextValue& a12, const TextValue& a21, const TextValue& a22,
          double& determinant, const NumberFormat& format);
// The rule of three, all at extended precision; rounded once on return.
double D3x3(std::span<const double, 9> a);
// First-row expansion with the rule of three written out for each minor: minors at extended
// precision, the four terms rounded to double, their sum rounded on return.
double D4x4(std::span<const double, 16> a);
// First-row expansion calling the operation one order lower for each minor.
double D5x5(std::span<const double, 25> a);
double D6x6(std::span<const double, 36> a);

} // namespace kova
