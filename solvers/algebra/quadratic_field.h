// SPDX-License-Identifier: GPL-2.0-or-later
// Arithmetic and texts in Q(√d), for eigenvalues that are roots of a quadratic factor and the
// vectors that belong to them. d = 1 is the rationals themselves; d < 0 is the complex field,
// √d = √|d|·i. Our own small class: FLINT 2.9 has no number fields (they came with FLINT 3), and
// Gram-Schmidt and a norm need only these few operations. Inside solvers/algebra/ only.
#pragma once

#include "solvers/algebra/algebra_text.h"

#include <gmpxx.h>

#include <string>
#include <vector>

namespace kova::algebra {

// u + w·√d
struct Surd {
    mpq_class u;
    mpq_class w;
};
using SurdVector = std::vector<Surd>;

class QuadraticField {
public:
    explicit QuadraticField(mpz_class d) : d_(std::move(d)) {}
    const mpz_class& d() const { return d_; }
    bool rational() const { return d_ == 1; }

    Surd add(const Surd& x, const Surd& y) const { return {x.u + y.u, x.w + y.w}; }
    Surd subtract(const Surd& x, const Surd& y) const { return {x.u - y.u, x.w - y.w}; }
    Surd multiply(const Surd& x, const Surd& y) const;
    Surd divide(const Surd& x, const Surd& y) const; // y ≠ 0
    Surd dot(const SurdVector& x, const SurdVector& y) const;

    // "2", "(5 + √33)/2", "1 − 2·i".
    std::string text(const Surd& x, Notation notation) const;

private:
    mpz_class d_;
};

bool isZero(const Surd& x);

// The vector times the least common multiple of its denominators, divided by the greatest common
// divisor of what is left: the smallest integers in the same direction.
SurdVector smallestIntegers(SurdVector v);

} // namespace kova::algebra
