// SPDX-License-Identifier: GPL-2.0-or-later
// Gauss-Jordan elimination over the field of an irreducible polynomial's roots, Q[x]/(f): the
// ranks and the reduced form that a system takes at any root of f, exactly. For f of degree 1
// that field is the rationals and x is the root. Inside solvers/algebra/ only.
#pragma once

#include "solvers/algebra/flint_types.h"

#include <vector>

namespace kova::algebra {

class FieldMatrix {
public:
    // `a` evaluated in Q[x]/(f): each entry reduced modulo f.
    FieldMatrix(const PolynomialMatrix& a, const fmpz_poly_struct* f);
    ~FieldMatrix();
    FieldMatrix(const FieldMatrix&) = delete;
    FieldMatrix& operator=(const FieldMatrix&) = delete;

    long rows() const { return rows_; }
    long columns() const { return columns_; }
    // An entry: a polynomial of degree below f's, the element it stands for.
    const fmpq_poly_struct* entry(long r, long c) const { return entries_ + r * columns_ + c; }

    // Reduces the matrix in place to its reduced row echelon form; returns the pivot column of
    // each pivot row, in row order.
    std::vector<long> reduce();

private:
    fmpq_poly_struct* at(long r, long c) { return entries_ + r * columns_ + c; }
    void swapRows(long a, long b);

    long rows_, columns_;
    fmpq_poly_struct* entries_;
    RationalPolynomial modulus_;
};

} // namespace kova::algebra
