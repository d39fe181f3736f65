// Exact Gauss-Jordan. Each pass skips the elements that are already zero in the pivot row:
// with fractions x - f 0 is x exactly, and a 29-unknown system spends most of its time there.
//
// The backward sweep finishes one row at a time (from the last but one up, each subtracting the
// rows below it), not one column at a time as the standard command does: the operations and the
// result are the same, but the matrix shown after each group then holds only values of the
// final or the triangular form, which stay as short as the answer. Column by column, a row
// half-way through holds sums of fractions with unrelated denominators: for 29 unknowns with
// entries from -9 to 9 they reach some 70 digits where no value of the answer has 40.
#include "solvers/exact_gauss_jordan.h"

#include "solvers/failure.h"

#include <utility>

namespace kova {

namespace {

class ExactGaussJordan {
public:
    ExactGaussJordan(NumberMatrix<Fraction>& a, int columns, StepLog* steps)
        : a_(a), rows_(static_cast<int>(a.size())), columns_(columns), steps_(steps) {}

    void run() {
        if (columns_ < rows_) {
            throw SolveFailure("fewer columns than rows: no pivot for the last rows");
        }
        for (int k = 0; k < rows_; ++k) {
            takePivot(k);
            for (int r = k + 1; r < rows_; ++r) {
                reduce(r, k);
            }
            checkRows(k, rows_);
            closeGroup();
        }
        for (int r = rows_ - 2; r >= 0; --r) {
            for (int k = r + 1; k < rows_; ++k) {
                reduce(r, k);
            }
            checkRows(r, r + 1);
            closeGroup();
        }
    }

private:
    // Puts a non-zero pivot at (k, k) and divides its row by it.
    void takePivot(int k) {
        int pivotRow = k;
        while (pivotRow < rows_ && sgn(a_[pivotRow][k]) == 0) {
            ++pivotRow;
        }
        if (pivotRow == rows_) {
            closeGroup();
            throw SolveFailure("no unique solution: a column without a pivot");
        }
        if (pivotRow != k) {
            std::swap(a_[pivotRow], a_[k]);
            log([&] { return swapRowsLine(k + 1, pivotRow + 1); });
        }
        if (a_[k][k] == 1) {
            return;
        }
        const Fraction pivot = a_[k][k];
        for (int c = k + 1; c < columns_; ++c) {
            Fraction& element = a_[k][c];
            if (sgn(element) != 0) {
                element /= pivot;
            }
        }
        a_[k][k] = 1;
        log([&] { return scaleRowLine(k + 1, FractionArithmetic::reciprocalText(pivot)); });
    }

    // Row r minus its element in column k times row k, whose pivot is 1.
    void reduce(int r, int k) {
        if (sgn(a_[r][k]) == 0) {
            return;
        }
        const Fraction factor = a_[r][k];
        for (int c = k + 1; c < columns_; ++c) {
            const Fraction& source = a_[k][c];
            if (sgn(source) != 0) {
                product_ = factor * source;
                a_[r][c] -= product_;
            }
        }
        a_[r][k] = 0;
        log([&] { return reductionLine(r + 1, k + 1, factor, FractionArithmetic{}); });
    }

    // The digit limit holds for the values a group leaves, whether the steps are shown or not,
    // so that the report does not depend on the steps mode.
    void checkRows(int first, int end) const {
        for (int r = first; r < end; ++r) {
            for (const Fraction& value : a_[r]) {
                checkedFraction(value);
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
            steps_->closeGroup(matrixLines(a_, FractionArithmetic{}, MatrixLayout::System));
        }
    }

    NumberMatrix<Fraction>& a_;
    int rows_;
    int columns_;
    StepLog* steps_;
    Fraction product_; // reused: one allocation instead of one per element
};

} // namespace

void eliminateGaussJordanExact(NumberMatrix<Fraction>& a, int columns, StepLog* steps) {
    ExactGaussJordan(a, columns, steps).run();
}

} // namespace kova
