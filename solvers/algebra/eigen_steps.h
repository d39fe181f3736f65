// SPDX-License-Identifier: GPL-2.0-or-later
// How the roots of a characteristic polynomial are found on paper: Ruffini's rule for each
// rational root, the quadratic formula for each quadratic factor (report lines). Inside
// solvers/algebra/ only.
#pragma once

#include <gmpxx.h>

#include <string>
#include <vector>

namespace kova::algebra {

// "Regla de Ruffini con λ = 1: −1, 6, −11, 6 → cociente −1, 5, −6; resto 0", once a root and
// multiplicity, the quotient carried on. `p` from the constant term up; `roots` in the order
// they are divided out, each as often as its multiplicity.
std::vector<std::string> ruffiniLines(std::vector<mpq_class> p,
                                      const std::vector<mpq_class>& roots);

// "λ² − 5·λ − 2 = 0: Δ = (−5)² − 4·1·(−2) = 33, λ = (5 ± √33)/2" for a·λ² + b·λ + c.
std::string quadraticFormulaLine(const mpz_class& a, const mpz_class& b, const mpz_class& c);

} // namespace kova::algebra
