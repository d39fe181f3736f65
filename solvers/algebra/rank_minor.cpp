// SPDX-License-Identifier: GPL-2.0-or-later
// Rank minors. The rows come from reducing the chosen columns' transpose, whose pivots are the
// first independent rows; the value is the minor's determinant over the integer polynomials,
// which the caller writes at its place.
#include "solvers/algebra/rank_minor.h"

#include "solvers/algebra/field_elimination.h"

namespace kova::algebra {

namespace {

// The first rows of m, in order, that are independent on `columns` at the place.
std::vector<long> independentRows(const PolynomialMatrix& m, const std::vector<long>& columns,
                                  const fmpz_poly_struct* f) {
    // Rows of m become columns here because reduction picks pivot columns from the left: each
    // pivot is the first row of m not dependent on those before it.
    const auto order = static_cast<long>(columns.size());
    PolynomialMatrix transposed(order, m.rows());
    for (long i = 0; i < order; ++i) {
        for (long r = 0; r < m.rows(); ++r) {
            fmpz_poly_set(transposed.at(i, r), m.at(r, columns[static_cast<std::size_t>(i)]));
        }
    }
    // Independence must be tested at the place itself: rows whose minor is a − 1 are independent
    // for almost every a, yet dependent at a = 1.
    if (f) {
        FieldMatrix field(transposed, f);
        return field.reduce();
    }
    PolynomialMatrix reduced(order, m.rows());
    IntegerPolynomial den;
    return pivotColumns(reduced, fmpz_poly_mat_rref(reduced, den, transposed));
}

Minor minorOf(const PolynomialMatrix& m, const std::vector<mpz_class>& scales,
              const std::vector<long>& columns, const fmpz_poly_struct* f, const MinorText& text) {
    // Yields as many rows as there are columns only because the columns are pivots at this same
    // place and so independent; the indexing below relies on that.
    const std::vector<long> rows = independentRows(m, columns, f);
    const auto order = static_cast<long>(columns.size());
    PolynomialMatrix square(order, order);
    mpq_class scale = 1;
    Minor minor;
    for (long i = 0; i < order; ++i) {
        const long row = rows[static_cast<std::size_t>(i)];
        // Each integer row carries its own factor into the determinant, so all are divided out:
        // with scales 2 and 3, a determinant of 12 means 12/6 = 2 on the typed rows.
        scale /= scales[static_cast<std::size_t>(row)];
        minor.rows.push_back(static_cast<int>(row) + 1);
        minor.columns.push_back(static_cast<int>(columns[static_cast<std::size_t>(i)]) + 1);
        for (long j = 0; j < order; ++j) {
            fmpz_poly_set(square.at(i, j), m.at(row, columns[static_cast<std::size_t>(j)]));
        }
    }
    IntegerPolynomial value;
    fmpz_poly_mat_det(value, square);
    text(value, scale, minor);
    return minor;
}

} // namespace

std::vector<long> pivotColumns(const PolynomialMatrix& reduced, long rank) {
    std::vector<long> pivots;
    for (long r = 0; r < rank; ++r) {
        long c = 0;
        // Tests for nonzero, not for 1, since a fraction-free reduced form keeps its pivots as
        // polynomials over a common denominator.
        while (c < reduced.columns() && fmpz_poly_is_zero(reduced.at(r, c))) {
            ++c;
        }
        pivots.push_back(c);
    }
    return pivots;
}

void setRankMinors(PlaceAnswer& answer, const PolynomialMatrix& m,
                   const std::vector<mpz_class>& scales, const std::vector<long>& pivots,
                   const fmpz_poly_struct* f, const MinorText& text) {
    const long unknowns = m.columns() - 1;
    std::vector<long> columns;
    // A pivot in the last column belongs to rank(A|b) alone. With 3 unknowns and pivots 0, 2, 3,
    // the minor of A uses columns 0 and 2, the augmented one all three.
    for (const long c : pivots) {
        if (c < unknowns) {
            columns.push_back(c);
        }
    }
    if (!columns.empty()) {
        answer.rankMinor = minorOf(m, scales, columns, f, text);
    }
    // Both ranks must already be set in the answer when this runs.
    if (answer.rankAugmented > answer.rank) {
        answer.augmentedMinor = minorOf(m, scales, pivots, f, text);
    }
}

} // namespace kova::algebra
