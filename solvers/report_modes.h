// SPDX-License-Identifier: GPL-2.0-or-later
// The report modes the user can ask for beyond the standard report: exact fractions, the steps
// of the elimination, a determinant's rank and inverse, and its eigenvalues. All off, every
// report is the standard one, byte for byte.
#pragma once

#include <string_view>

namespace kova {

struct ReportModes {
    // Determinants, Cramer and Gauss-Jordan computed exactly, each value an integer or a
    // reduced fraction p/q; a value past the size limit falls back to the standard report.
    bool fractions = false;
    // The row operations (Cramer: the determinants with their matrices) before the result.
    bool steps = false;
    // With fractions, after a determinant its rank and its inverse (by Gauss-Jordan on [A | I],
    // whose steps the steps mode shows).
    bool inverse = false;
    // With fractions, after a determinant (and its inverse) its eigenvalues, eigenspaces and
    // diagonalisation, or their discussion by cases where the matrix holds a parameter.
    bool eigen = false;
};

// The one extra line, at the end of a report, of a command that could not keep its values
// exact and gave the standard report instead.
inline constexpr std::string_view kFractionsFallbackNote =
    "Resultados en decimales: una fracción exacta pasaría de 60 cifras.";

} // namespace kova
