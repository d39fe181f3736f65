// SPDX-License-Identifier: GPL-2.0-or-later
// Q(√d): (u + w·√d)·(u' + w'·√d) = u·u' + d·w·w' + (u·w' + w·u')·√d, and a quotient through the
// conjugate of its divisor.
#include "solvers/algebra/quadratic_field.h"

namespace kova::algebra {

// Does exact arithmetic on u + w·√d with rational u and w, turns results into text and scales
// vectors to integers. Division and the dot product go through multiply, so the rule √d·√d = d is
// applied there and in the divisor's norm.
Surd QuadraticField::multiply(const Surd& x, const Surd& y) const {
    return {x.u * y.u + mpq_class(d_) * x.w * y.w, x.u * y.w + x.w * y.u};
}

Surd QuadraticField::divide(const Surd& x, const Surd& y) const {
    // Not 0 for y ≠ 0 while d is no perfect square. With d = 2, 1/(1 + √2) has norm −1 and product
    // 1 − √2, giving −1 + √2.
    const mpq_class norm = y.u * y.u - mpq_class(d_) * y.w * y.w;
    const Surd product = multiply(x, {y.u, -y.w});
    return {product.u / norm, product.w / norm};
}

Surd QuadraticField::dot(const SurdVector& x, const SurdVector& y) const {
    Surd sum;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sum = add(sum, multiply(x[i], y[i]));
    }
    return sum;
}

std::string QuadraticField::text(const Surd& x, Notation notation) const {
    if (d_ == 1 || sgn(x.w) == 0) {
        return rationalText(x.u, notation);
    }
    return d_ > 0 ? surdText(x.u, x.w, d_, notation) : surdText(x.u, x.w, -d_, notation, true);
}

bool isZero(const Surd& x) {
    return sgn(x.u) == 0 && sgn(x.w) == 0;
}

SurdVector smallestIntegers(SurdVector v) {
    mpz_class denominators = 1;
    for (const Surd& x : v) {
        denominators = lcm(denominators, lcm(x.u.get_den(), x.w.get_den()));
    }
    mpz_class divisor = 0;
    for (Surd& x : v) {
        x.u *= denominators;
        x.w *= denominators;
        divisor = gcd(divisor, gcd(x.u.get_num(), x.w.get_num()));
    }
    // A zero vector leaves the divisor at 0 and skips this. (2/3, 4/3) becomes (2, 4), then (1,
    // 2); the gcd is never negative, so signs stay.
    if (divisor > 1) {
        for (Surd& x : v) {
            x.u /= divisor;
            x.w /= divisor;
        }
    }
    return v;
}

} // namespace kova::algebra
