// SPDX-License-Identifier: GPL-2.0-or-later
// Shared number and polynomial helpers of the exact algebra room.
#include "solvers/algebra/algebraic_values.h"

#include <arb_fmpz_poly.h>
#include <flint/fmpz_factor.h>

#include <cmath>
#include <stdexcept>

namespace kova::algebra {

// Moves values between text, GMP and FLINT, and finds roots of polynomials, numerically with Arb
// or exactly for degree 2. quadraticRoots takes the discriminant, has squareFree draw out its
// square part and fills a QuadraticRoot for each sign, whose element method later writes members
// of the factor's field through surdText. hasRealRoot settles degree 2 by the discriminant's sign
// and higher degrees through realRoots, which relies on complexRoots giving the real roots first.
// Each Expression comes from one writer called once for each notation.
Expression written(const std::function<std::string(Notation)>& write) {
    return {write(Notation::Report), write(Notation::Ascii), write(Notation::Latex)};
}

mpq_class parsedRational(const std::string& text) {
    mpq_class value;
    if (value.set_str(text, 10) != 0) {
        throw std::invalid_argument("not a rational: " + text);
    }
    // set_str does not reduce, and GMP's arithmetic and comparisons expect lowest terms: "6/4"
    // becomes 3/2 here.
    value.canonicalize();
    return value;
}

void setPolynomial(fmpz_poly_struct* p, const std::vector<mpq_class>& coefficients,
                   const mpz_class& scale) {
    // Clears what p held, as coefficients above the new ones would otherwise remain.
    fmpz_poly_zero(p);
    Integer c;
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        // The conversion to an integer truncates, which is why scale must clear every denominator:
        // {1/2, 1} with the scale 2 gives 1 + 2·x.
        const mpz_class value = mpz_class(coefficients[k] * scale);
        fmpz_set_mpz(c, value.get_mpz_t());
        fmpz_poly_set_coeff_fmpz(p, static_cast<long>(k), c);
    }
}

// FLINT gives 0 for a k above the degree, so callers need not check the length.
mpq_class coefficient(const fmpz_poly_struct* p, long k) {
    Integer c;
    fmpz_poly_get_coeff_fmpz(c, p, k);
    mpz_class value;
    fmpz_get_mpz(value.get_mpz_t(), c);
    return value;
}

std::vector<std::string> integerCoefficients(const fmpz_poly_struct* f) {
    std::vector<std::string> texts;
    // The zero polynomial has degree −1 in FLINT, so it gives no texts.
    for (long k = 0; k <= fmpz_poly_degree(f); ++k) {
        texts.push_back(coefficient(f, k).get_str(10));
    }
    return texts;
}

// A complete factorisation of a discriminant of 60 digits takes a minute, so trial division
// only: d is square-free unless n has a square of a larger prime beside other large primes, and
// "√(p²·q)" is still exact.
void squareFree(const mpz_class& n, mpz_class& s, mpz_class& d) {
    Integer value;
    fmpz_set_mpz(value, n.get_mpz_t());
    fmpz_factor_t factors;
    fmpz_factor_init(factors);
    const bool complete = fmpz_factor_trial(factors, value, 3512) != 0;
    s = 1;
    d = 1;
    for (long i = 0; i < factors->num; ++i) {
        mpz_class prime;
        fmpz_get_mpz(prime.get_mpz_t(), factors->p + i);
        // A square cofactor goes into s by its root, which need not be prime. Any other stays
        // whole in d, so s²·d = n holds either way.
        if (!complete && i + 1 == factors->num) {
            // The cofactor left by trial division.
            if (mpz_perfect_square_p(prime.get_mpz_t()) != 0) {
                s *= sqrt(prime);
            } else {
                d *= prime;
            }
            continue;
        }
        // A prime p with exponent e gives p^(e/2), rounded down, to s, and one p to d where e is
        // odd. For 72 = 2³·3²: s = 2·3 = 6 and d = 2.
        mpz_class half;
        mpz_pow_ui(half.get_mpz_t(), prime.get_mpz_t(), factors->exp[i] / 2);
        s *= half;
        if (factors->exp[i] % 2 == 1) {
            d *= prime;
        }
    }
    fmpz_factor_clear(factors);
}

// Arb isolates every root and gives the real ones first, in order, exactly real.
std::vector<std::complex<double>> complexRoots(const fmpz_poly_struct* f) {
    const long degree = fmpz_poly_degree(f);
    acb_ptr roots = _acb_vec_init(degree);
    // 64 bits is more than the 53 of a double, so the midpoints of Arb's balls can be rounded to
    // double below.
    arb_fmpz_poly_complex_roots(roots, f, 0, 64);
    std::vector<std::complex<double>> result;
    for (long i = 0; i < degree; ++i) {
        // A root Arb knows to be real gets exactly 0.0, the value realRoots compares with.
        const double imaginary = acb_is_real(roots + i)
                                     ? 0.0
                                     : arf_get_d(arb_midref(acb_imagref(roots + i)), ARF_RND_NEAR);
        result.emplace_back(arf_get_d(arb_midref(acb_realref(roots + i)), ARF_RND_NEAR), imaginary);
    }
    _acb_vec_clear(roots, degree);
    return result;
}

std::vector<double> realRoots(const fmpz_poly_struct* f) {
    std::vector<double> result;
    for (const std::complex<double>& root : complexRoots(f)) {
        // The real roots come first, so the first other one ends the list.
        if (root.imag() != 0.0) {
            break;
        }
        result.push_back(root.real());
    }
    return result;
}

bool hasRealRoot(const fmpz_poly_struct* f) {
    const long degree = fmpz_poly_degree(f);
    // Decided in exact arithmetic, so no rounding can tip a discriminant near zero. Constants and
    // the zero polynomial fall through to false.
    if (degree == 2) {
        const mpq_class a = coefficient(f, 2), b = coefficient(f, 1), c = coefficient(f, 0);
        return sgn(b * b - 4 * a * c) >= 0;
    }
    return degree == 1 || (degree > 2 && !realRoots(f).empty());
}

Expression QuadraticRoot::element(const std::vector<mpq_class>& e) const {
    const mpq_class e0 = e.empty() ? mpq_class(0) : e[0];
    const mpq_class e1 = e.size() < 2 ? mpq_class(0) : e[1];
    // Puts x = (−b + σ·s·√d)/(2a) into e0 + e1·x. For x² − x − 8 (s = 1, d = 33), σ = 1 and e =
    // {2, 1}: u = 2 + 1/2 = 5/2 and w = 1/2, written "(5 + √33)/2". Entries of e past the second
    // are not read, so e must be reduced modulo the factor first.
    const mpq_class u = e0 - e1 * b / (2 * a);
    const mpq_class w = sigma * e1 * s / (2 * a);
    return written(
        [&](Notation n) { return sgn(w) == 0 ? rationalText(u, n) : surdText(u, w, d, n); });
}

std::vector<QuadraticRoot> quadraticRoots(const fmpz_poly_struct* f) {
    // f must have degree 2, as a is divided by. Its being irreducible also rules out a
    // discriminant of 0, which squareFree does not take.
    const mpq_class a = coefficient(f, 2), b = coefficient(f, 1), c = coefficient(f, 0);
    const mpz_class discriminant = mpz_class(b * b - 4 * a * c);
    if (sgn(discriminant) < 0) {
        return {};
    }
    std::vector<QuadraticRoot> roots;
    // With a > 0 this order puts the smaller root first; with a < 0 the larger.
    for (const int sigma : {-1, 1}) {
        QuadraticRoot& root = roots.emplace_back();
        root.a = a;
        root.b = b;
        squareFree(discriminant, root.s, root.d);
        root.sigma = sigma;
        root.approximation = (mpq_class(-b).get_d() + sigma * std::sqrt(discriminant.get_d())) /
                             mpq_class(2 * a).get_d();
    }
    return roots;
}

} // namespace kova::algebra
