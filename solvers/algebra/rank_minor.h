// SPDX-License-Identifier: GPL-2.0-or-later
// The minor that shows a rank as an exam answer does ("rango(A) = 2: el menor de las filas 1, 2
// y columnas 1, 2 vale −3 ≠ 0"): of the rank's order, on the pivot columns of the reduced form
// and the first rows that are independent there. Inside solvers/algebra/ only.
#pragma once

#include "solvers/algebra/flint_types.h"
#include "solvers/algebra/parametric_analysis.h"

#include <gmpxx.h>

#include <functional>
#include <vector>

namespace kova::algebra {

// Writes a minor's value at its place into `written`: `minor` is its value on the integer rows,
// which `scale` turns into the value on the typed rows.
using MinorText =
    std::function<void(const fmpz_poly_struct* minor, const mpq_class& scale, Minor& written)>;

// The pivot column of each of the first `rank` rows of a reduced form FLINT gave.
std::vector<long> pivotColumns(const PolynomialMatrix& reduced, long rank);

// Sets answer.rankMinor and, where rank(A|b) is larger, answer.augmentedMinor. `m` holds the
// integer rows, right-hand side last, each the typed row times its `scales` entry; `pivots` are
// the pivot columns of the reduced form at the place, which is the roots of the irreducible `f`,
// or almost every value of the parameter where `f` is null.
void setRankMinors(PlaceAnswer& answer, const PolynomialMatrix& m,
                   const std::vector<mpz_class>& scales, const std::vector<long>& pivots,
                   const fmpz_poly_struct* f, const MinorText& text);

} // namespace kova::algebra
