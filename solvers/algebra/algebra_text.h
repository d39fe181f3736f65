// SPDX-License-Identifier: GPL-2.0-or-later
// Polynomials, rational functions and quadratic surds written as a report shows them
// ("−2·a² + a + 10", "(a + 1)/(2·a − 5)", "(5 + √33)/2") and in plain ASCII for JSON
// ("-2*a^2 + a + 10", "(a + 1)/(2*a - 5)", "(5 + sqrt(33))/2") and as LaTeX for "Copiar como
// LaTeX" ("\frac{a + 1}{2 a - 5}"). Inside solvers/algebra/ only.
#pragma once

#include "solvers/algebra/flint_types.h"

#include <gmpxx.h>

#include <string>
#include <vector>

namespace kova::algebra {

enum class Notation { Report, Ascii, Latex };

// The notation's minus and times signs: "−" and "·", "-" and "*", "-" and " ".
struct Signs {
    const char* minus;
    const char* times;
};
Signs signs(Notation notation);
// "a³", "a^3", "a^{3}"; the base as given for the exponent 1.
std::string powerText(const std::string& letter, long exponent, Notation notation);

// The eigenvalue's letter: λ, and x in ASCII as computer algebra writes it, \lambda in LaTeX.
std::string eigenvalueLetter(Notation notation);

// "p/q" with the notation's minus sign.
std::string rationalText(const mpq_class& value, Notation notation);
// Coefficients from the constant term up; "0" for none.
std::string polynomialText(const std::vector<mpq_class>& coefficients, const std::string& letter,
                           Notation notation);
std::vector<mpq_class> coefficientsOf(const fmpz_poly_struct* p);
std::vector<mpq_class> coefficientsOf(const fmpq_poly_struct* p);
// A canonical rational function: its numerator over its denominator, each in parentheses where
// it has more than one term.
std::string rationalFunctionText(const fmpz_poly_q_struct* f, const std::string& letter,
                                 Notation notation);
// A polynomial as a product of its irreducible factors over the rationals, with its rational
// constant in front: "−(a + 2)·(2·a − 5)", "(a − 1)²·(a + 2)", "3/2·a".
std::string factoredText(const fmpz_poly_struct* p, const mpq_class& scale,
                         const std::string& letter, Notation notation);
// u + w·√d (d > 1 square-free) over one denominator: "1 + √3", "(5 − √33)/2", "−√2/2". With
// `imaginary`, u + w·√d·i (d ≥ 1): "1 + 2·i", "(1 − √3·i)/2"; ASCII "1 + 2*I".
std::string surdText(const mpq_class& u, const mpq_class& w, const mpz_class& d, Notation notation,
                     bool imaginary = false);

} // namespace kova::algebra
