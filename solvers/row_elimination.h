// SPDX-License-Identifier: GPL-2.0-or-later
// Row elimination shared by the steps and fractions modes, over either number type: the
// arithmetic of each (doubles as the standard commands compute, exact fractions), and the
// triangular form a determinant's steps show. Inside the solvers only (uses GMP).
#pragma once

#include "solvers/extended.h"
#include "solvers/fraction.h"
#include "solvers/number_text.h"
#include "solvers/row_steps.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace kova {

// [row][column], both from 0.
template <class Number> using NumberMatrix = std::vector<std::vector<Number>>;

// Doubles with the standard commands' rules: extended intermediates, a value beyond the double
// range or a zero divisor fails.
struct DoubleArithmetic {
    using Number = double;
    const NumberFormat& format;

    static bool isZero(double x) { return x == 0.0; }
    static bool isOne(double x) { return x == 1.0; }
    static bool isNegative(double x) { return x < 0.0; }
    static double quotient(double a, double b) { return extendedQuotient(a, b); }
    // x - a f, the product and the difference extended, rounded once.
    static double subtractProduct(double x, double a, double f) {
        return roundToDouble(Extended{x} - Extended{a} * Extended{f});
    }
    std::string text(double x) const { return numberToText(x, format); }
    std::string magnitudeText(double x) const { return numberToText(std::fabs(x), format); }
    // Division by p written as a factor: "1/p", the sign on the numerator.
    std::string reciprocalText(double p) const {
        return (p < 0.0 ? "-1/" : "1/") + magnitudeText(p);
    }
};

// Exact fractions; any value past the digit limit raises FractionLimitExceeded.
struct FractionArithmetic {
    using Number = Fraction;

    static bool isZero(const Fraction& x) { return sgn(x) == 0; }
    static bool isOne(const Fraction& x) { return x == 1; }
    static bool isNegative(const Fraction& x) { return sgn(x) < 0; }
    static Fraction quotient(const Fraction& a, const Fraction& b) {
        return checkedFraction(Fraction(a / b));
    }
    static Fraction subtractProduct(const Fraction& x, const Fraction& a, const Fraction& f) {
        return checkedFraction(Fraction(x - a * f));
    }
    static std::string text(const Fraction& x) { return fractionText(x); }
    static std::string magnitudeText(const Fraction& x) { return fractionText(abs(x)); }
    static std::string reciprocalText(const Fraction& p) { return fractionText(Fraction(1 / p)); }
};

template <class Arithmetic>
std::vector<std::string> matrixLines(const NumberMatrix<typename Arithmetic::Number>& a,
                                     const Arithmetic& arithmetic, MatrixLayout layout) {
    std::vector<std::vector<std::string>> texts;
    texts.reserve(a.size());
    for (const auto& row : a) {
        std::vector<std::string>& rowTexts = texts.emplace_back();
        rowTexts.reserve(row.size());
        for (const auto& value : row) {
            rowTexts.push_back(arithmetic.text(value));
        }
    }
    return matrixLines(texts, layout);
}

// "Fr → Fr − f·Fk" for the row operation Fr - f Fk, the sign of f moved into the operator.
template <class Arithmetic>
std::string reductionLine(int target, int source, const typename Arithmetic::Number& factor,
                          const Arithmetic& arithmetic) {
    return addMultipleLine(target, source, !arithmetic.isNegative(factor),
                           arithmetic.isOne(factor) || arithmetic.isOne(-factor)
                               ? std::string()
                               : arithmetic.magnitudeText(factor));
}

// Brings a square matrix to upper triangular form as on paper, for a determinant's steps: for
// each column, the first row from the diagonal down whose element is not zero becomes the pivot
// row (exchanged into place), and each row below with a non-zero element in that column
// subtracts the multiple of it that makes the element zero. A column without such a row is left
// as it is (the determinant is 0). The operations of each column are logged with the matrix
// after them, in the determinant's layout; an exchange says that it changes the sign. Returns
// the number of exchanges.
template <class Arithmetic>
int triangulate(NumberMatrix<typename Arithmetic::Number>& a, const Arithmetic& arithmetic,
                StepLog& steps) {
    using Number = typename Arithmetic::Number;
    const int n = static_cast<int>(a.size());
    int exchanges = 0;
    for (int k = 0; k < n; ++k) {
        int pivotRow = k;
        while (pivotRow < n && arithmetic.isZero(a[pivotRow][k])) {
            ++pivotRow;
        }
        if (pivotRow == n) {
            continue;
        }
        if (pivotRow != k) {
            std::swap(a[pivotRow], a[k]);
            ++exchanges;
            steps.addOperation(swapRowsLine(k + 1, pivotRow + 1) + " (cambia el signo)");
        }
        for (int r = k + 1; r < n; ++r) {
            if (arithmetic.isZero(a[r][k])) {
                continue;
            }
            const Number factor = arithmetic.quotient(a[r][k], a[k][k]);
            a[r][k] = Number(0); // what the operation is for; rounding must not leave a trace
            for (int c = k + 1; c < n; ++c) {
                a[r][c] = arithmetic.subtractProduct(a[r][c], a[k][c], factor);
            }
            steps.addOperation(reductionLine(r + 1, k + 1, factor, arithmetic));
        }
        steps.closeGroup(matrixLines(a, arithmetic, MatrixLayout::Determinant));
    }
    return exchanges;
}

} // namespace kova
