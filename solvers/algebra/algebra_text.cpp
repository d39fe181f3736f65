// SPDX-License-Identifier: GPL-2.0-or-later
// The texts of exact algebraic values, in the report's notation and in ASCII.
#include "solvers/algebra/algebra_text.h"

#include <flint/fmpz_poly_factor.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace kova::algebra {

// Turns rationals, coefficient vectors and FLINT polynomials into strings in a chosen notation.
// Coefficient vectors are the common form: coefficientsOf copies a FLINT polynomial into GMP
// rationals from the constant term up, and polynomialText writes such a vector from the highest
// power down. Rational functions and factored products are built on that pair, while surdText
// works on GMP numbers directly. Signs are kept apart from magnitudes: the code picks a leading or
// joining sign first and then appends the text of the absolute value. The functions share no
// state.
Signs signs(Notation notation) {
    switch (notation) {
    case Notation::Report:
        return {"\u2212", "\u00B7"};
    case Notation::Ascii:
        return {"-", "*"};
    case Notation::Latex:
        break;
    }
    return {"-", " "};
}

// The base may be a whole bracketed text: factoredText passes "(a − 1)" as the letter. In Report
// notation the exponent must not be negative, since each character of its decimal text is used as
// an index into the digit table.
std::string powerText(const std::string& letter, long exponent, Notation notation) {
    if (exponent == 1) {
        return letter;
    }
    const std::string digits = std::to_string(exponent);
    if (notation == Notation::Ascii) {
        return letter + "^" + digits;
    }
    if (notation == Notation::Latex) {
        return letter + "^{" + digits + "}";
    }
    // A table of strings, because each superscript takes several bytes in UTF-8 and ¹, ², ³ do not
    // lie beside the others in Unicode, so no offset from '0' would do. The exponent 12 becomes
    // "¹²".
    static constexpr std::array<const char*, 10> superscripts{"⁰", "¹", "²", "³", "⁴",
                                                              "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = letter;
    for (const char d : digits) {
        text += superscripts[static_cast<std::size_t>(d - '0')];
    }
    return text;
}

namespace {

// |value| as the notation writes a fraction: "3/2", or "\frac{3}{2}" in LaTeX.
std::string magnitudeText(const mpq_class& value, Notation notation) {
    const mpq_class magnitude = abs(value);
    if (notation == Notation::Latex && magnitude.get_den() != 1) {
        return "\\frac{" + magnitude.get_num().get_str(10) + "}{" +
               magnitude.get_den().get_str(10) + "}";
    }
    // GMP leaves out a denominator of 1, so an integer comes out as "3" and not "3/1".
    return magnitude.get_str(10);
}

mpq_class toMpq(const fmpq* value) {
    mpq_class result;
    fmpq_get_mpq(result.get_mpq_t(), value);
    return result;
}

// The zero polynomial counts as a single term too, so its "0" gets no parentheses.
bool isSingleTerm(const std::vector<mpq_class>& coefficients) {
    int terms = 0;
    for (const mpq_class& c : coefficients) {
        terms += sgn(c) != 0;
    }
    return terms <= 1;
}

} // namespace

std::string eigenvalueLetter(Notation notation) {
    switch (notation) {
    case Notation::Report:
        return "λ";
    case Notation::Ascii:
        return "x";
    case Notation::Latex:
        break;
    }
    return "\\lambda";
}

// The minus is put in front by hand because GMP would write the ASCII hyphen in every notation.
std::string rationalText(const mpq_class& value, Notation notation) {
    const std::string magnitude = magnitudeText(value, notation);
    return sgn(value) < 0 ? signs(notation).minus + magnitude : magnitude;
}

std::string polynomialText(const std::vector<mpq_class>& coefficients, const std::string& letter,
                           Notation notation) {
    std::string text;
    // The test comes before the decrement, so the unsigned index stops after 0 and an empty vector
    // never enters the loop. For {−1/2, 0, −1} and the letter a: "−a²", nothing for k = 1, then "
    // − 1/2".
    for (std::size_t k = coefficients.size(); k-- > 0;) {
        const mpq_class& c = coefficients[k];
        if (sgn(c) == 0) {
            continue;
        }
        // The leading term carries its sign without spaces and shows no plus; later terms have the
        // sign between spaces, as a binary operator.
        if (text.empty()) {
            text += sgn(c) < 0 ? signs(notation).minus : "";
        } else {
            text += sgn(c) < 0 ? std::string(" ") + signs(notation).minus + " " : " + ";
        }
        if (k == 0) {
            text += magnitudeText(c, notation);
        } else {
            // A coefficient of ±1 is left out before a power, its sign being written already; the
            // constant term is handled above because there the 1 must show.
            if (abs(c) != 1) {
                text += magnitudeText(c, notation) + signs(notation).times;
            }
            text += powerText(letter, static_cast<long>(k), notation);
        }
    }
    return text.empty() ? "0" : text;
}

// FLINT keeps its polynomials without leading zeros, so the last entry is the leading coefficient
// and the size is the degree plus one. The zero polynomial gives an empty vector.
std::vector<mpq_class> coefficientsOf(const fmpz_poly_struct* p) {
    std::vector<mpq_class> result(static_cast<std::size_t>(fmpz_poly_length(p)));
    for (long k = 0; k < fmpz_poly_length(p); ++k) {
        mpz_class c;
        fmpz_get_mpz(c.get_mpz_t(), fmpz_poly_get_coeff_ptr(p, k));
        result[static_cast<std::size_t>(k)] = c;
    }
    return result;
}

// An fmpq_poly holds integer numerators over one common denominator; fetching each coefficient as
// an fmpq gives it back in lowest terms.
std::vector<mpq_class> coefficientsOf(const fmpq_poly_struct* p) {
    std::vector<mpq_class> result(static_cast<std::size_t>(fmpq_poly_length(p)));
    Rational c;
    for (long k = 0; k < fmpq_poly_length(p); ++k) {
        fmpq_poly_get_coeff_fmpq(c, p, k);
        result[static_cast<std::size_t>(k)] = toMpq(c);
    }
    return result;
}

std::string rationalFunctionText(const fmpz_poly_q_struct* f, const std::string& letter,
                                 Notation notation) {
    const std::vector<mpq_class> num = coefficientsOf(fmpz_poly_q_numref(f));
    const std::vector<mpq_class> den = coefficientsOf(fmpz_poly_q_denref(f));
    const std::string numerator = polynomialText(num, letter, notation);
    // A canonical zero is 0/1 and leaves here as "0", so num is not empty where num.back() is read
    // below for the leading coefficient.
    if (den.size() == 1 && den.front() == 1) {
        return numerator;
    }
    const std::string denominator = polynomialText(den, letter, notation);
    if (notation == Notation::Latex) {
        std::vector<mpq_class> negated = num;
        for (mpq_class& c : negated) {
            c = -c;
        }
        return sgn(num.back()) < 0 ? "-\\frac{" + polynomialText(negated, letter, notation) + "}{" +
                                         denominator + "}"
                                   : "\\frac{" + numerator + "}{" + denominator + "}";
    }
    // "a/2", "3/(a − 1)", "(a + 1)/(2·a − 5)", "1/(2·a)", "−(a + 1)/(a + 2)"
    std::string top = numerator;
    // A single term keeps its own sign, as in "−3/(a − 1)". With more terms and a negative leading
    // coefficient the minus is drawn out: {−1, −1} is negated to {1, 1} and gives "−(a + 1)".
    if (!isSingleTerm(num)) {
        std::vector<mpq_class> negated = num;
        for (mpq_class& c : negated) {
            c = -c;
        }
        top = sgn(num.back()) < 0
                  ? signs(notation).minus + ("(" + polynomialText(negated, letter, notation) + ")")
                  : "(" + numerator + ")";
    }
    // Only a constant denominator stays bare. A single term such as 2·a still needs parentheses,
    // since "1/2·a" would read as half of a.
    return top + "/" + (den.size() == 1 ? denominator : "(" + denominator + ")");
}

std::string factoredText(const fmpz_poly_struct* p, const mpq_class& scale,
                         const std::string& letter, Notation notation) {
    // Taken out first, because zero has no factorisation into irreducibles.
    if (fmpz_poly_is_zero(p) || sgn(scale) == 0) {
        return "0";
    }
    fmpz_poly_factor_t factors;
    fmpz_poly_factor_init(factors);
    fmpz_poly_factor(factors, p);
    mpz_class content;
    fmpz_get_mpz(content.get_mpz_t(), &factors->c);
    // FLINT keeps the signed content apart from the primitive factors, and it joins scale here.
    // For −2·a² + 2·a + 4 and the scale 1/2 the content is −2 and the constant −1, which gives
    // "−(a + 1)·(a − 2)".
    const mpq_class constant = scale * content;
    // Factors by degree, linear ones by their roots, as a student lists them: "(a − 1)·(a − 3)".
    std::vector<long> order(static_cast<std::size_t>(factors->num));
    std::iota(order.begin(), order.end(), 0L);
    // Sorts by length, then by the root −c0/c1, so 2·a − 5 is placed at 5/2. Factors of higher
    // degree tie at 0 and the stable sort leaves them in FLINT's order. The explicit mpq_class
    // makes a value of the quotient before c goes out of scope.
    const auto key = [&](long i) {
        const std::vector<mpq_class> c = coefficientsOf(factors->p + i);
        return std::pair(c.size(), c.size() == 2 ? mpq_class(-c[0] / c[1]) : mpq_class(0));
    };
    std::stable_sort(order.begin(), order.end(), [&](long x, long y) { return key(x) < key(y); });
    std::string product;
    for (const long i : order) {
        const std::vector<mpq_class> factor = coefficientsOf(factors->p + i);
        const std::string text = polynomialText(factor, letter, notation);
        // A lone letter needs no parentheses, even with a power: "a²·(a − 1)".
        const bool bare = factor.size() == 2 && sgn(factor[0]) == 0 && factor[1] == 1;
        // With one factor, the power 1 and the constant 1, the factor is the whole text and needs
        // no brackets; with the constant −1 it does: "−(a + 1)".
        const bool alone = factors->num == 1 && factors->exp[0] == 1 && scale * content == 1;
        std::string item = bare || alone ? text : "(" + text + ")";
        if (factors->exp[i] > 1) {
            item = powerText(item, factors->exp[i], notation);
        }
        // LaTeX writes a product of brackets without a sign: "(a + 2)(a - 1)^{2}".
        const std::string times = notation == Notation::Latex ? "" : signs(notation).times;
        product += (product.empty() ? "" : times) + item;
    }
    fmpz_poly_factor_clear(factors);
    // A constant p has no factors, only content: 6 with the scale 1/4 gives "3/2".
    if (product.empty()) {
        return rationalText(constant, notation);
    }
    const std::string sign = sgn(constant) < 0 ? signs(notation).minus : "";
    if (abs(constant) == 1) {
        return sign + product;
    }
    // In LaTeX the times sign here is a space, so the constant stands apart from brackets that
    // touch each other: "2 (a - 1)(a + 3)".
    return sign + magnitudeText(constant, notation) + signs(notation).times + product;
}

std::string surdText(const mpq_class& u, const mpq_class& w, const mpz_class& d, Notation notation,
                     bool imaginary) {
    // Brings both parts over one denominator so that U and W are integers. For u = 1/2, w = −1/6,
    // d = 5: q = 6, U = 3, W = −1, written "(3 − √5)/6". w must not be zero, since the root is
    // written in any case; QuadraticRoot::element sends that case to rationalText.
    const mpz_class q = lcm(u.get_den(), w.get_den());
    const mpz_class U = mpq_class(u * q).get_num();
    const mpz_class W = mpq_class(w * q).get_num();
    std::string root = notation == Notation::Report  ? "√" + d.get_str(10)
                       : notation == Notation::Ascii ? "sqrt(" + d.get_str(10) + ")"
                                                     : "\\sqrt{" + d.get_str(10) + "}";
    if (imaginary) {
        const std::string i = notation == Notation::Ascii ? "I" : "i";
        // For d = 1 the root is 1 and only the imaginary unit remains.
        root =
            d == 1 ? i : root + (notation == Notation::Latex ? "\\," : signs(notation).times) + i;
    }
    const mpz_class magnitude = abs(W);
    const std::string surd =
        magnitude == 1 ? root : magnitude.get_str(10) + signs(notation).times + root;
    std::string body;
    if (U == 0) {
        body = (sgn(W) < 0 ? signs(notation).minus : "") + surd;
    } else {
        body = rationalText(mpq_class(U), notation) +
               (sgn(W) < 0 ? std::string(" ") + signs(notation).minus + " " : " + ") + surd;
    }
    if (q == 1) {
        return body;
    }
    if (notation == Notation::Latex) {
        return "\\frac{" + body + "}{" + q.get_str(10) + "}";
    }
    // Two terms need parentheses before the slash; a lone surd does not. LaTeX has returned
    // already, its braces doing the grouping.
    return (U == 0 ? body : "(" + body + ")") + "/" + q.get_str(10);
}

} // namespace kova::algebra
