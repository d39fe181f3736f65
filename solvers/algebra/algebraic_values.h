// SPDX-License-Identifier: GPL-2.0-or-later
// What the room's analyses share about numbers and polynomials: texts in and out, the
// square-free part of a discriminant, and the approximate roots of a factor that has no roots
// in radicals to write. Inside solvers/algebra/ only.
#pragma once

#include "solvers/algebra/algebra_text.h"
#include "solvers/algebra/parametric_analysis.h"

#include <complex>
#include <functional>
#include <string>
#include <vector>

namespace kova::algebra {

// One value in the three notations, from a writer of any of them.
Expression written(const std::function<std::string(Notation)>& write);
// "p/q" or "n"; raises std::invalid_argument for anything else.
mpq_class parsedRational(const std::string& text);
// p = scale·(the polynomial of `coefficients`, from the constant term up); the products must be
// integers.
void setPolynomial(fmpz_poly_struct* p, const std::vector<mpq_class>& coefficients,
                   const mpz_class& scale);
mpq_class coefficient(const fmpz_poly_struct* p, long k);
// The coefficients from the constant term up, as integer texts.
std::vector<std::string> integerCoefficients(const fmpz_poly_struct* f);

// n = s²·d (n > 0) with d as small as the primes below 32768 and a square cofactor allow.
void squareFree(const mpz_class& n, mpz_class& s, mpz_class& d);

// Every complex root of f (degree ≥ 1, square-free), approximately: the real ones first, in
// increasing order and exactly real, then the others.
std::vector<std::complex<double>> complexRoots(const fmpz_poly_struct* f);
// The real ones among them.
std::vector<double> realRoots(const fmpz_poly_struct* f);
// Whether the irreducible f has a real root.
bool hasRealRoot(const fmpz_poly_struct* f);

// A real root of a quadratic factor a·x² + b·x + c, x = (−b + σ·s·√d)/(2a), and how an element
// e0 + e1·x of the factor's field is written there: u + w·√d.
struct QuadraticRoot {
    mpq_class a, b;
    mpz_class s, d;
    int sigma = 1;
    double approximation = 0;
    Expression element(const std::vector<mpq_class>& e) const;
};
// The two roots of the irreducible quadratic f (σ = −1 first); none where they are not real.
std::vector<QuadraticRoot> quadraticRoots(const fmpz_poly_struct* f);

} // namespace kova::algebra
