// SPDX-License-Identifier: GPL-2.0-or-later
// Owners of the FLINT values this room works with, so that each is cleared on every path out,
// exceptions included. Inside solvers/algebra/ only.
#pragma once

#include <flint/fmpq.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpq_poly.h>
#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_mat.h>
#include <flint/fmpz_poly_q.h>

namespace kova::algebra {

// One FLINT value of type T (an array-of-one typedef's element) with its init and clear.
template <typename Struct, void (*Init)(Struct*), void (*Clear)(Struct*)> class FlintValue {
public:
    FlintValue() { Init(value_); }
    ~FlintValue() { Clear(value_); }
    FlintValue(const FlintValue&) = delete;
    FlintValue& operator=(const FlintValue&) = delete;
    Struct* get() { return value_; }
    const Struct* get() const { return value_; }
    operator Struct*() { return value_; }
    operator const Struct*() const { return value_; }

private:
    Struct value_[1];
};

using Integer = FlintValue<fmpz, fmpz_init, fmpz_clear>;
using Rational = FlintValue<fmpq, fmpq_init, fmpq_clear>;
using IntegerPolynomial = FlintValue<fmpz_poly_struct, fmpz_poly_init, fmpz_poly_clear>;
using RationalPolynomial = FlintValue<fmpq_poly_struct, fmpq_poly_init, fmpq_poly_clear>;
using RationalFunction = FlintValue<fmpz_poly_q_struct, fmpz_poly_q_init, fmpz_poly_q_clear>;

// A matrix of integer polynomials of a size fixed at construction.
class PolynomialMatrix {
public:
    PolynomialMatrix(long rows, long columns) { fmpz_poly_mat_init(value_, rows, columns); }
    ~PolynomialMatrix() { fmpz_poly_mat_clear(value_); }
    PolynomialMatrix(const PolynomialMatrix&) = delete;
    PolynomialMatrix& operator=(const PolynomialMatrix&) = delete;
    long rows() const { return fmpz_poly_mat_nrows(value_); }
    long columns() const { return fmpz_poly_mat_ncols(value_); }
    fmpz_poly_struct* at(long r, long c) { return fmpz_poly_mat_entry(value_, r, c); }
    const fmpz_poly_struct* at(long r, long c) const { return fmpz_poly_mat_entry(value_, r, c); }
    operator fmpz_poly_mat_struct*() { return value_; }
    operator const fmpz_poly_mat_struct*() const { return value_; }

private:
    fmpz_poly_mat_t value_;
};

// A matrix of rational numbers of a size fixed at construction.
class RationalMatrix {
public:
    RationalMatrix(long rows, long columns) { fmpq_mat_init(value_, rows, columns); }
    ~RationalMatrix() { fmpq_mat_clear(value_); }
    RationalMatrix(const RationalMatrix&) = delete;
    RationalMatrix& operator=(const RationalMatrix&) = delete;
    fmpq* at(long r, long c) { return fmpq_mat_entry(value_, r, c); }
    operator fmpq_mat_struct*() { return value_; }

private:
    fmpq_mat_t value_;
};

} // namespace kova::algebra
