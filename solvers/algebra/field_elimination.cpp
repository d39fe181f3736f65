// SPDX-License-Identifier: GPL-2.0-or-later
// Elimination in Q[x]/(f). Our own loop over FLINT's polynomial arithmetic: FLINT 2.9 has no
// number-field matrices (they came later, with FLINT 3), and a first-year matrix is small.
#include "solvers/algebra/field_elimination.h"

#include <flint/flint.h>

#include <utility>

namespace kova::algebra {

namespace {

// The product of two reduced elements can exceed f's degree, so the remainder brings it back
// below. `result` may be the same polynomial as `a`, as reduce() uses it.
void mulmod(fmpq_poly_struct* result, const fmpq_poly_struct* a, const fmpq_poly_struct* b,
            const fmpq_poly_struct* modulus) {
    fmpq_poly_mul(result, a, b);
    fmpq_poly_rem(result, result, modulus);
}

} // namespace

FieldMatrix::FieldMatrix(const PolynomialMatrix& a, const fmpz_poly_struct* f)
    : rows_(a.rows()), columns_(a.columns()),
      entries_(static_cast<fmpq_poly_struct*>(
          flint_malloc(sizeof(fmpq_poly_struct) * static_cast<std::size_t>(rows_ * columns_)))) {
    fmpq_poly_set_fmpz_poly(modulus_, f);
    for (long r = 0; r < rows_; ++r) {
        for (long c = 0; c < columns_; ++c) {
            // flint_malloc returns raw memory, so each entry must be initialised before it is set.
            fmpq_poly_init(at(r, c));
            fmpq_poly_set_fmpz_poly(at(r, c), a.at(r, c));
            fmpq_poly_rem(at(r, c), at(r, c), modulus_);
        }
    }
}

FieldMatrix::~FieldMatrix() {
    for (long i = 0; i < rows_ * columns_; ++i) {
        fmpq_poly_clear(entries_ + i);
    }
    flint_free(entries_);
}

void FieldMatrix::swapRows(long a, long b) {
    for (long c = 0; c < columns_; ++c) {
        fmpq_poly_swap(at(a, c), at(b, c));
    }
}

std::vector<long> FieldMatrix::reduce() {
    std::vector<long> pivots;
    RationalPolynomial inverse, gcd, unused, factor, term;
    long row = 0;
    for (long column = 0; column < columns_ && row < rows_; ++column) {
        // Rows above `row` already hold pivots. Entries stay reduced modulo f, so an element is
        // zero exactly when its polynomial is.
        long found = row;
        while (found < rows_ && fmpq_poly_is_zero(at(found, column))) {
            ++found;
        }
        if (found == rows_) {
            continue;
        }
        swapRows(row, found);
        // f is irreducible, so a non-zero element has an inverse: s·e + t·f = 1.
        fmpq_poly_xgcd(gcd, inverse, unused, at(row, column), modulus_);
        // Makes the pivot 1; for f = x² − 2 and pivot x, the inverse is x/2 and x²/2 reduces to 1.
        // Columns to the left are already zero in this row.
        for (long c = column; c < columns_; ++c) {
            mulmod(at(row, c), at(row, c), inverse, modulus_);
        }
        // Rows above the pivot are cleared as well, which makes the form reduced.
        for (long r = 0; r < rows_; ++r) {
            if (r == row || fmpq_poly_is_zero(at(r, column))) {
                continue;
            }
            // A copy is needed because the first step of the loop below turns this entry into
            // zero.
            fmpq_poly_set(factor, at(r, column));
            for (long c = column; c < columns_; ++c) {
                mulmod(term, factor, at(row, c), modulus_);
                fmpq_poly_sub(at(r, c), at(r, c), term);
            }
        }
        // Columns are added in increasing order and their count is the rank. With two unknowns and
        // a right-hand side, pivots 0 and 2 mean rank 1 for A and 2 for A|b.
        pivots.push_back(column);
        ++row;
    }
    return pivots;
}

} // namespace kova::algebra
