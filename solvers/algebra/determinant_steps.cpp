// SPDX-License-Identifier: GPL-2.0-or-later
// How a determinant with a parameter is worked out on paper: the formula of order 2, Sarrus's
// rule for order 3, and for higher orders the expansion along the row or column with the most
// zeros, each minor's value given.
#include "solvers/algebra/determinant_steps.h"
#include "solvers/algebra/algebra_text.h"

#include <flint/fmpz_poly_mat.h>

#include <array>
#include <string>

namespace kova::algebra {

namespace {

using Cells = std::vector<std::vector<std::vector<mpq_class>>>;

// A product's factor: "a", "2", "(a + 1)", "(−3)"; a constant less the letter as it is typed and
// as |A − λ·I| is written by hand, "(2 − λ)" rather than "(−λ + 2)".
std::string factorText(const std::vector<mpq_class>& p, const std::string& letter) {
    // Only for a constant and a negative linear term; {5, −2} in a becomes "(5 − 2·a)". With a
    // zero constant, −λ falls through to the general case and is written "(−λ)".
    if (p.size() == 2 && sgn(p[0]) != 0 && sgn(p[1]) < 0) {
        const mpq_class k = -p[1];
        return "(" + rationalText(p[0], Notation::Report) + " \u2212 " +
               (k == 1 ? "" : rationalText(k, Notation::Report) + "\u00B7") + letter + ")";
    }
    const std::string text = polynomialText(p, letter, Notation::Report);
    // polynomialText puts spaces only between terms, so a space means more than one. A leading
    // minus needs parentheses too, since the factor may follow a "·".
    const bool single = text.find(' ') == std::string::npos && !text.starts_with("\u2212");
    return single ? text : "(" + text + ")";
}

// The positions are (row, column) from 0. A zero entry is written as "0", not skipped, so the
// reader sees the whole formula.
std::string product(const Cells& a, std::initializer_list<std::array<int, 2>> at,
                    const std::string& letter) {
    std::string text;
    for (const auto& [r, c] : at) {
        text += (text.empty() ? "" : "\u00B7") +
                factorText(a[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], letter);
    }
    return text;
}

// The exact determinant of `a`, expanded, over the rationals.
std::vector<mpq_class> determinantOf(const Cells& a) {
    const auto n = static_cast<long>(a.size());
    PolynomialMatrix m(n, n);
    mpz_class scale = 1;
    for (long r = 0; r < n; ++r) {
        // Each row is cleared of denominators by its own factor. The determinant is linear in each
        // row, so it grows by the product of these factors, which is divided out at the end. For
        // the rows (a/2, 1) and (1/3, 1) the factors are 2 and 3, the integer determinant is 3·a −
        // 2, and division by 6 gives a/2 − 1/3.
        mpz_class rowScale = 1;
        for (const auto& cell : a[static_cast<std::size_t>(r)]) {
            for (const mpq_class& c : cell) {
                rowScale = lcm(rowScale, c.get_den());
            }
        }
        scale *= rowScale;
        for (long c = 0; c < n; ++c) {
            const auto& cell = a[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            Integer value;
            for (std::size_t k = 0; k < cell.size(); ++k) {
                const mpz_class scaled = mpq_class(cell[k] * rowScale).get_num();
                fmpz_set_mpz(value, scaled.get_mpz_t());
                fmpz_poly_set_coeff_fmpz(m.at(r, c), static_cast<long>(k), value);
            }
        }
    }
    IntegerPolynomial determinant;
    fmpz_poly_mat_det(determinant, m);
    // A zero determinant comes back as an empty vector, which polynomialText writes as "0".
    std::vector<mpq_class> result = coefficientsOf(determinant);
    for (mpq_class& c : result) {
        c /= scale;
    }
    return result;
}

// Copies the remaining cells in their order and applies no sign; the caller puts the cofactor's
// sign in the sum.
Cells minorOf(const Cells& a, std::size_t row, std::size_t column) {
    Cells minor;
    for (std::size_t r = 0; r < a.size(); ++r) {
        if (r == row) {
            continue;
        }
        auto& line = minor.emplace_back();
        for (std::size_t c = 0; c < a.size(); ++c) {
            if (c != column) {
                line.push_back(a[r][c]);
            }
        }
    }
    return minor;
}

// Cells come from texts and may hold explicit zeros, so each coefficient is looked at; an empty
// cell is zero as well.
bool isZero(const std::vector<mpq_class>& p) {
    for (const mpq_class& c : p) {
        if (sgn(c) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<std::string> determinantSteps(const PolynomialRows& rows, const std::string& letter) {
    return determinantSteps(rows, letter, "Det A", "A");
}

std::vector<std::string> determinantSteps(const PolynomialRows& rows, const std::string& letter,
                                          const std::string& name, const std::string& minorName) {
    Cells a;
    for (const auto& row : rows) {
        auto& line = a.emplace_back();
        for (const PolynomialText& cell : row) {
            auto& coefficients = line.emplace_back();
            for (const std::string& text : cell) {
                // The constructor throws std::invalid_argument for a text that is no rational, and
                // it does not reduce, hence the canonicalize that follows.
                coefficients.emplace_back(text);
                coefficients.back().canonicalize();
            }
        }
    }
    const std::size_t n = a.size();
    // Worked out from the matrix itself, not from the steps shown, and used as the closing line of
    // each case.
    const std::string value =
        name + " = " + polynomialText(determinantOf(a), letter, Notation::Report);
    if (n == 2) {
        return {name + " = " + product(a, {{0, 0}, {1, 1}}, letter) + " \u2212 " +
                    product(a, {{1, 0}, {0, 1}}, letter),
                value};
    }
    // The factors of each product go by columns 0, 1, 2 and only the rows change: the three cyclic
    // orders of the rows are added, the other three subtracted.
    if (n == 3) {
        return {"Regla de Sarrus:",
                name + " = " + product(a, {{0, 0}, {1, 1}, {2, 2}}, letter) + " + " +
                    product(a, {{1, 0}, {2, 1}, {0, 2}}, letter) + " + " +
                    product(a, {{2, 0}, {0, 1}, {1, 2}}, letter) + " \u2212 " +
                    product(a, {{2, 0}, {1, 1}, {0, 2}}, letter) + " \u2212 " +
                    product(a, {{0, 0}, {2, 1}, {1, 2}}, letter) + " \u2212 " +
                    product(a, {{1, 0}, {0, 1}, {2, 2}}, letter),
                value};
    }
    // The line (row or column) with the most zeros; rows first where they tie.
    std::size_t best = 0, bestZeros = 0;
    bool byColumn = false;
    // One index runs over both kinds of line: k below n is row k, the rest are columns k − n. For
    // n = 4, k = 6 is column 2.
    for (std::size_t k = 0; k < 2 * n; ++k) {
        std::size_t zeros = 0;
        for (std::size_t i = 0; i < n; ++i) {
            zeros += isZero(k < n ? a[k][i] : a[i][k - n]);
        }
        // The strict comparison keeps the first line with the highest count, and the first row
        // where the matrix has no zeros.
        if (zeros > bestZeros) {
            best = k % n;
            bestZeros = zeros;
            byColumn = k >= n;
        }
    }
    std::vector<std::string> lines{"Desarrollo por la " +
                                   std::string(byColumn ? "columna " : "fila ") +
                                   std::to_string(best + 1) + ":"};
    std::string sum;
    std::vector<std::string> minors;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t r = byColumn ? i : best;
        const std::size_t c = byColumn ? best : i;
        // A zero entry adds nothing, so neither its term nor its minor is written; this is what
        // choosing the line with the most zeros saves.
        if (isZero(a[r][c])) {
            continue;
        }
        // The cofactor's sign (−1)^(r+c) is the same for indices from 0 or from 1, as both shift
        // together. The entry at r = 1, c = 2 has the odd sum 3: a minus, and the label "|A2,3|"
        // with the minor name A.
        const bool negative = (r + c) % 2 == 1;
        const std::string minor =
            "|" + minorName + std::to_string(r + 1) + "," + std::to_string(c + 1) + "|";
        sum += sum.empty() ? (negative ? "\u2212" : "") : (negative ? " \u2212 " : " + ");
        const std::string factor = factorText(a[r][c], letter);
        // A factor 1 is dropped, leaving the minor alone; −1 stays as "(−1)·", because the sign in
        // front is the cofactor's and not the entry's.
        sum += (factor == "1" ? std::string() : factor + "\u00B7") + minor;
        minors.push_back(minor + " = " +
                         polynomialText(determinantOf(minorOf(a, r, c)), letter, Notation::Report));
    }
    // The sum is empty only where the whole chosen line is zero, and then the determinant is 0
    // with no minors to list.
    lines.push_back(name + " = " + (sum.empty() ? std::string("0") : sum));
    // The minors follow the sum that names them, in the same order, and the value comes last.
    lines.insert(lines.end(), minors.begin(), minors.end());
    lines.push_back(value);
    return lines;
}

} // namespace kova::algebra
