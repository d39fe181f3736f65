// SPDX-License-Identifier: GPL-2.0-or-later
// |A − λ·I| for a matrix of polynomials in a parameter, as a polynomial in λ and the parameter,
// and its split into factors of degree 1 in λ: the eigenvalues as polynomials in the parameter.
// Inside solvers/algebra/ only.
#pragma once

#include <gmpxx.h>

#include <vector>

namespace kova::algebra {

// A polynomial in the parameter: its coefficients from the constant term up.
using ParameterPolynomial = std::vector<mpq_class>;
using ParameterMatrix = std::vector<std::vector<ParameterPolynomial>>;

struct LinearRoot {
    ParameterPolynomial value;
    int multiplicity = 1;
};

struct CharacteristicSplit {
    // The coefficient of each power of λ, from λ⁰ up.
    std::vector<ParameterPolynomial> coefficients;
    // Whether every irreducible factor is c·λ − q(a) with a constant c, and then each root q/c.
    bool splits = false;
    std::vector<LinearRoot> roots;
};

// `a`: square, of order 1 or more.
CharacteristicSplit characteristicSplit(const ParameterMatrix& a);

} // namespace kova::algebra
