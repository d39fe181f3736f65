// SPDX-License-Identifier: GPL-2.0-or-later
// Gram-Schmidt and the lengths of eigenvectors. A length is √N with N = A + B·√d; where N is the
// square of an element of the field (A² − d·B² a square that makes (A + √(A² − d·B²))/2 a
// rational square) the root is that element and no nested root is written.
#include "solvers/algebra/orthonormal_basis.h"

#include "solvers/algebra/algebraic_values.h"

#include <array>
#include <cmath>
#include <optional>

namespace kova::algebra {

namespace {

std::optional<mpq_class> rationalSquareRoot(const mpq_class& x) {
    if (sgn(x) < 0 || mpz_perfect_square_p(x.get_num().get_mpz_t()) == 0 ||
        mpz_perfect_square_p(x.get_den().get_mpz_t()) == 0) {
        return std::nullopt;
    }
    return mpq_class(sqrt(x.get_num()), sqrt(x.get_den()));
}

double approximately(const QuadraticField& field, const Surd& x) {
    return x.u.get_d() + x.w.get_d() * std::sqrt(field.d().get_d());
}

// √(A + B·√d) as an element of the field, where it is one.
std::optional<Surd> fieldSquareRoot(const QuadraticField& field, const Surd& n) {
    if (field.rational() || sgn(n.w) == 0) {
        const std::optional<mpq_class> root = rationalSquareRoot(n.u);
        return root ? std::optional<Surd>(Surd{*root, 0}) : std::nullopt;
    }
    const std::optional<mpq_class> t =
        rationalSquareRoot(n.u * n.u - mpq_class(field.d()) * n.w * n.w);
    if (!t) {
        return std::nullopt;
    }
    const std::array<mpq_class, 2> halves{mpq_class((n.u + *t) / 2), mpq_class((n.u - *t) / 2)};
    for (const mpq_class& half : halves) {
        const std::optional<mpq_class> x = rationalSquareRoot(half);
        if (!x || sgn(*x) == 0) {
            continue;
        }
        Surd root{*x, n.w / (2 * *x)};
        if (approximately(field, root) < 0) {
            root = {-root.u, -root.w};
        }
        return root;
    }
    return std::nullopt;
}

struct Root {
    std::string report, ascii, latex;
};

// x/(q·√N) with x = U + W·√d in integers: the numerator's sign in front of a single term.
Expression quotient(const QuadraticField& field, const Surd& x, const Root& root) {
    const mpz_class q = lcm(x.u.get_den(), x.w.get_den());
    const Surd numerator{x.u * q, x.w * q};
    return written([&](Notation notation) {
        std::string top = field.text(numerator, notation);
        const bool sum = top.find(" + ") != std::string::npos ||
                         top.find(" − ") != std::string::npos ||
                         top.find(" - ") != std::string::npos;
        std::string sign;
        if (!sum && (top.starts_with("−") || top.starts_with("-"))) {
            sign = top.starts_with("−") ? "−" : "-";
            top.erase(0, sign.size());
        }
        const std::string& r = notation == Notation::Report  ? root.report
                               : notation == Notation::Ascii ? root.ascii
                                                             : root.latex;
        const std::string times = notation == Notation::Report  ? "·"
                                  : notation == Notation::Ascii ? "*"
                                                                : "";
        const std::string bottom = q == 1 ? r : q.get_str(10) + times + r;
        if (notation == Notation::Latex) {
            return sign + "\\frac{" + top + "}{" + bottom + "}";
        }
        return sign + (sum ? "(" + top + ")" : top) + "/" + (q == 1 ? bottom : "(" + bottom + ")");
    });
}

// v/|v| for an integer vector v, |v|² = N = s²·N'.
std::vector<Expression> normalised(const QuadraticField& field, const SurdVector& v) {
    const Surd n = field.dot(v, v);
    if (const std::optional<Surd> length = fieldSquareRoot(field, n)) {
        std::vector<Expression> column;
        for (const Surd& x : v) {
            const Surd value = field.divide(x, *length);
            column.push_back(written([&](Notation nt) { return field.text(value, nt); }));
        }
        return column;
    }
    // The square part of N's content comes out of the root.
    const mpz_class content = gcd(n.u.get_num(), n.w.get_num());
    mpz_class s, rest;
    squareFree(content, s, rest);
    const Surd inner{n.u / (s * s), n.w / (s * s)};
    Root root;
    if (sgn(inner.w) == 0) {
        root = {"√" + inner.u.get_str(10), "sqrt(" + inner.u.get_str(10) + ")",
                "\\sqrt{" + inner.u.get_str(10) + "}"};
    } else {
        root = {"√(" + field.text(inner, Notation::Report) + ")",
                "sqrt(" + field.text(inner, Notation::Ascii) + ")",
                "\\sqrt{" + field.text(inner, Notation::Latex) + "}"};
    }
    std::vector<Expression> column;
    for (const Surd& x : v) {
        if (isZero(x)) {
            column.push_back({"0", "0", "0"});
            continue;
        }
        column.push_back(quotient(field, {x.u / s, x.w / s}, root));
    }
    return column;
}

} // namespace

std::vector<std::vector<Expression>> orthonormalBasis(const QuadraticField& field,
                                                      const std::vector<SurdVector>& basis) {
    std::vector<SurdVector> orthogonal;
    for (const SurdVector& v : basis) {
        SurdVector w = v;
        for (const SurdVector& u : orthogonal) {
            const Surd factor = field.divide(field.dot(v, u), field.dot(u, u));
            for (std::size_t i = 0; i < w.size(); ++i) {
                w[i] = field.subtract(w[i], field.multiply(factor, u[i]));
            }
        }
        orthogonal.push_back(smallestIntegers(std::move(w)));
    }
    std::vector<std::vector<Expression>> columns;
    for (const SurdVector& v : orthogonal) {
        columns.push_back(normalised(field, v));
    }
    return columns;
}

} // namespace kova::algebra
