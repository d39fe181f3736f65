// SPDX-License-Identifier: GPL-2.0-or-later
// A command's input and result as LaTeX source (amsmath), to paste into homework: the typed
// matrix or system, then what the report says of it, each value written as the report writes it
// (fractions as \frac{p}{q} with the sign outside, decimals and exponents in LaTeX's notation).
#pragma once

#include "solvers/number_text.h"
#include "solvers/providers.h"

#include <optional>
#include <string>
#include <string_view>

namespace kova {

// What "OK" on `grid` computes from the cells `cells` holds, with the report modes `modes` (the
// steps left out), as display formulas and the classification's words: a determinant as
// \det\begin{pmatrix}…\end{pmatrix} = value, with the rank and A^{-1} where the report gives
// them; a system as its augmented matrix followed by Delta (Cramer), the values, or the ranks,
// the kind and the general solution. Nothing where the command starts nothing or fails.
std::optional<std::string> latexReport(GridId grid, const Providers& cells, ReportModes modes,
                                       const NumberFormat& format);

// One value of a report or one typed cell: "-1/6" → "-\frac{1}{6}", "0,5" → "0{,}5",
// "1E-60" → "1 \cdot 10^{-60}", "3 − 2·t1" → "3 - 2 t_{1}".
std::string latexValue(std::string_view text);

} // namespace kova
