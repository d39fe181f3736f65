// SPDX-License-Identifier: GPL-2.0-or-later
// Exact values for the fractions mode: GMP rationals, the size past which a value is no longer
// shown exactly, cell texts read exactly, and values written as p/q. Used inside the solvers
// only (GMP is linked privately).
#pragma once

#include "solvers/failure.h"
#include "solvers/number_text.h"

#include <gmpxx.h>

#include <string>
#include <string_view>

namespace kova {

// Always in lowest terms with a positive denominator (GMP keeps it canonical).
using Fraction = mpq_class;

// A numerator or denominator with more digits than this is no longer readable in a report.
inline constexpr int kMaxFractionDigits = 60;

// 10^kMaxFractionDigits: the smallest number with one digit too many.
const mpz_class& fractionDigitLimit();

// The value itself; raises FractionLimitExceeded where it is past the limit.
const Fraction& checkedFraction(const Fraction& value);

// The exact value of a cell text, whatever its number of digits: a typed number need not fit a
// double. A text in no number notation, or with a zero denominator, raises SolveFailure; an
// exponent that would take the value past both the digit limit and the text's own length raises
// FractionLimitExceeded.
Fraction exactCellValue(std::string_view text, const NumberFormat& format);

// "p" for an integer, else "p/q" in lowest terms; a negative sign goes on the numerator.
std::string fractionText(const Fraction& value);

} // namespace kova
