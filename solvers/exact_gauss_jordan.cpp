// SPDX-License-Identifier: GPL-2.0-or-later
// Exact Gauss-Jordan. Each row is kept as integers over one common denominator, in lowest terms:
// a row operation is then integer products and one content division for the row, where rational
// arithmetic would reduce every element by its own gcd, three times per update. For 29 unknowns
// with entries from -9 to 9 that makes the elimination about twice as fast; the values, and so
// the steps and the digit limit's decisions, are the same.
//
// The backward sweep finishes one row at a time (from the last pivot row but one up, each
// subtracting the pivot rows below it), not one column at a time as the standard command does:
// the operations and the result are the same, but the matrix shown after each group then holds
// only values of the final or the triangular form, which stay as short as the answer. Column by
// column, a row half-way through holds sums of fractions with unrelated denominators: for 29
// unknowns with entries from -9 to 9 they reach some 70 digits where no value of the answer has
// 40.
#include "solvers/exact_gauss_jordan.h"

#include <utility>

namespace kova {

namespace {

// Element j is numerators[j] / denominator; the denominator is positive and shares no factor
// with all the numerators.
struct ScaledRow {
    std::vector<mpz_class> numerators;
    mpz_class denominator = 1;

    Fraction value(std::size_t j) const {
        Fraction v(numerators[j], denominator);
        v.canonicalize();
        return v;
    }

    void reduceToLowestTerms() {
        mpz_class common = denominator;
        for (const mpz_class& n : numerators) {
            if (common == 1) {
                return;
            }
            if (sgn(n) != 0) {
                mpz_gcd(common.get_mpz_t(), common.get_mpz_t(), n.get_mpz_t());
            }
        }
        if (common == 1) {
            return;
        }
        for (mpz_class& n : numerators) {
            mpz_divexact(n.get_mpz_t(), n.get_mpz_t(), common.get_mpz_t());
        }
        mpz_divexact(denominator.get_mpz_t(), denominator.get_mpz_t(), common.get_mpz_t());
    }
};

ScaledRow scaledRow(const std::vector<Fraction>& values) {
    ScaledRow row;
    for (const Fraction& v : values) {
        mpz_lcm(row.denominator.get_mpz_t(), row.denominator.get_mpz_t(), v.get_den_mpz_t());
    }
    row.numerators.reserve(values.size());
    for (const Fraction& v : values) {
        mpz_class n = row.denominator / v.get_den();
        n *= v.get_num();
        row.numerators.push_back(std::move(n));
    }
    return row;
}

class ExactGaussJordan {
public:
    ExactGaussJordan(NumberMatrix<Fraction>& a, StepLog* steps, int barAfter)
        : a_(a), rows_(static_cast<int>(a.size())),
          columns_(a.empty() ? 0 : static_cast<int>(a.front().size())), steps_(steps),
          barAfter_(barAfter) {
        rowsOf_.reserve(a.size());
        for (const std::vector<Fraction>& values : a) {
            rowsOf_.push_back(scaledRow(values));
        }
        if (steps_) {
            shown_.resize(a.size());
        }
    }

    std::vector<int> run() {
        for (int column = 0; column < columns_ && rank() < rows_; ++column) {
            const int k = rank();
            if (!takePivot(k, column)) {
                continue;
            }
            pivots_.push_back(column);
            for (int r = k + 1; r < rows_; ++r) {
                reduce(r, k);
            }
            checkRows(k, rows_);
            closeGroup();
        }
        for (int r = rank() - 2; r >= 0; --r) {
            for (int k = r + 1; k < rank(); ++k) {
                reduce(r, k);
            }
            checkRows(r, r + 1);
            closeGroup();
        }
        for (int r = 0; r < rows_; ++r) {
            a_[static_cast<std::size_t>(r)] = values(r);
        }
        return std::move(pivots_);
    }

private:
    int rank() const { return static_cast<int>(pivots_.size()); }
    ScaledRow& row(int r) { return rowsOf_[static_cast<std::size_t>(r)]; }
    const ScaledRow& row(int r) const { return rowsOf_[static_cast<std::size_t>(r)]; }

    std::vector<Fraction> values(int r) const {
        std::vector<Fraction> result;
        result.reserve(static_cast<std::size_t>(columns_));
        for (int c = 0; c < columns_; ++c) {
            result.push_back(row(r).value(static_cast<std::size_t>(c)));
        }
        return result;
    }

    // Puts a non-zero pivot of `column` into row k and divides the row by it; false where the
    // column has none from row k down.
    bool takePivot(int k, int column) {
        const auto c = static_cast<std::size_t>(column);
        int pivotRow = k;
        while (pivotRow < rows_ && sgn(row(pivotRow).numerators[c]) == 0) {
            ++pivotRow;
        }
        if (pivotRow == rows_) {
            return false;
        }
        if (pivotRow != k) {
            std::swap(row(pivotRow), row(k));
            if (steps_) {
                std::swap(shown_[static_cast<std::size_t>(pivotRow)],
                          shown_[static_cast<std::size_t>(k)]);
            }
            log([&] { return swapRowsLine(k + 1, pivotRow + 1); });
        }
        ScaledRow& pivot = row(k);
        if (pivot.numerators[c] == pivot.denominator) {
            return true;
        }
        log([&] { return scaleRowLine(k + 1, fractionText(Fraction(1 / pivot.value(c)))); });
        // (n_j / d) / (n_c / d) = n_j / n_c: the row's numerators over its pivot's.
        pivot.denominator = pivot.numerators[c];
        if (sgn(pivot.denominator) < 0) {
            pivot.denominator = -pivot.denominator;
            for (mpz_class& n : pivot.numerators) {
                n = -n;
            }
        }
        pivot.reduceToLowestTerms();
        changed(k);
        return true;
    }

    // Row r minus its element in pivot row k's column times row k, whose pivot is 1:
    // (n_j·d_k − n_c·m_j) / (d·d_k), with m and d_k row k's numerators and denominator.
    void reduce(int r, int k) {
        const auto column = static_cast<std::size_t>(pivots_[static_cast<std::size_t>(k)]);
        ScaledRow& target = row(r);
        if (sgn(target.numerators[column]) == 0) {
            return;
        }
        const ScaledRow& source = row(k);
        log([&] {
            return reductionLine(r + 1, k + 1, target.value(column), FractionArithmetic{});
        });
        factor_ = target.numerators[column];
        const bool sourceIsInteger = source.denominator == 1;
        for (std::size_t c = 0; c < target.numerators.size(); ++c) {
            mpz_class& n = target.numerators[c];
            if (!sourceIsInteger && sgn(n) != 0) {
                n *= source.denominator;
            }
            // Row k is 0 left of its pivot, where row r keeps its values (rescaled).
            const mpz_class& m = source.numerators[c];
            if (c > column && sgn(m) != 0) {
                mpz_submul(n.get_mpz_t(), factor_.get_mpz_t(), m.get_mpz_t());
            }
        }
        target.numerators[column] = 0;
        if (!sourceIsInteger) {
            target.denominator *= source.denominator;
        }
        target.reduceToLowestTerms();
        changed(r);
    }

    // The shown texts of a changed row are written again at the end of its group.
    void changed(int r) {
        if (steps_) {
            shown_[static_cast<std::size_t>(r)].clear();
        }
    }

    // The digit limit holds for the values a group leaves, whether the steps are shown or not,
    // so that the report does not depend on the steps mode. A value whose numerator and the
    // row's denominator are both within it is, in lowest terms, within it too.
    void checkRows(int first, int end) const {
        const mpz_class& limit = fractionDigitLimit();
        for (int r = first; r < end; ++r) {
            const ScaledRow& scaled = row(r);
            const bool denominatorWithin =
                mpz_cmp(scaled.denominator.get_mpz_t(), limit.get_mpz_t()) < 0;
            for (std::size_t c = 0; c < scaled.numerators.size(); ++c) {
                if (!denominatorWithin ||
                    mpz_cmpabs(scaled.numerators[c].get_mpz_t(), limit.get_mpz_t()) >= 0) {
                    checkedFraction(scaled.value(c));
                }
            }
        }
    }

    template <class LineMaker> void log(const LineMaker& line) {
        if (steps_) {
            steps_->addOperation(line());
        }
    }

    void closeGroup() {
        if (steps_ && steps_->hasPendingOperations()) {
            for (int r = 0; r < rows_; ++r) {
                std::vector<std::string>& texts = shown_[static_cast<std::size_t>(r)];
                if (texts.empty() && columns_ > 0) {
                    for (int c = 0; c < columns_; ++c) {
                        if (barAfter_ > 0 && c == barAfter_) {
                            texts.emplace_back("|");
                        }
                        texts.push_back(fractionText(row(r).value(static_cast<std::size_t>(c))));
                    }
                }
            }
            steps_->closeGroup(matrixLines(shown_, MatrixLayout::System));
        }
    }

    NumberMatrix<Fraction>& a_;
    int rows_;
    int columns_;
    StepLog* steps_;
    int barAfter_;
    std::vector<ScaledRow> rowsOf_;
    // With steps: each row's values as the matrix after a group shows them; empty once changed.
    std::vector<std::vector<std::string>> shown_;
    std::vector<int> pivots_;
    mpz_class factor_; // reused: one allocation instead of one per operation
};

} // namespace

std::vector<int> reduceToEchelonForm(NumberMatrix<Fraction>& a, StepLog* steps, int barAfter) {
    return ExactGaussJordan(a, steps, barAfter).run();
}

} // namespace kova
