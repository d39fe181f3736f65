// SPDX-License-Identifier: GPL-2.0-or-later
// Ranks, the kind of a system and its general solution, the determinant and the inverse, all
// read off the reduced row echelon form of exact Gauss-Jordan.
#include "solvers/exact_analysis.h"

#include "solvers/exact_algebra.h"
#include "solvers/exact_gauss_jordan.h"
#include "solvers/exam_text.h"
#include "solvers/row_elimination.h"

#include <algorithm>

namespace kova {

namespace {

// Converts every cell before any elimination starts, so a text that is not a number fails here and
// no partial answer is built. Rows keep their own lengths, which lets the same reader serve A and
// A|b.
NumberMatrix<Fraction> exactMatrix(const TextMatrix& cells, const NumberFormat& format) {
    NumberMatrix<Fraction> a(cells.size());
    for (std::size_t r = 0; r < cells.size(); ++r) {
        a[r].reserve(cells[r].size());
        for (const std::string& text : cells[r]) {
            a[r].push_back(exactCellValue(text, format));
        }
    }
    return a;
}

// Inverse direction of exactMatrix(): the values become the canonical texts the answers carry, so
// a typed cell comes back as its exact value and not as the user wrote it.
TextMatrix texts(const NumberMatrix<Fraction>& a) {
    TextMatrix rows(a.size());
    for (std::size_t r = 0; r < a.size(); ++r) {
        rows[r].reserve(a[r].size());
        for (const Fraction& value : a[r]) {
            rows[r].push_back(fractionText(value));
        }
    }
    return rows;
}

// The free unknowns' parameters and every unknown's value in terms of them, from the reduced
// form of a consistent system: a basic unknown is its row's right-hand side minus its row's
// elements in the free columns times their parameters.
void readGeneralSolution(const NumberMatrix<Fraction>& a, const std::vector<int>& pivots,
                         SystemAnswer& answer) {
    const int unknowns = answer.unknowns;
    // Inverts the pivot list: pivots[i] is the column of row i's pivot, and -1 marks a column with
    // no pivot, a free unknown. Every pivot must be below `unknowns`; a pivot in the b column
    // would index past the end, so an incompatible system must never reach this function.
    std::vector<int> pivotRowOf(static_cast<std::size_t>(unknowns), -1);
    for (std::size_t i = 0; i < pivots.size(); ++i) {
        pivotRowOf[static_cast<std::size_t>(pivots[i])] = static_cast<int>(i);
    }
    std::vector<int> freeColumns;
    for (int j = 0; j < unknowns; ++j) {
        if (pivotRowOf[static_cast<std::size_t>(j)] < 0) {
            freeColumns.push_back(j);
            answer.freeUnknowns.push_back(j + 1);
        }
    }
    // Starts every direction at "0", so a free unknown only has to set its own "1" and stays 0 in
    // the other directions.
    answer.directions.assign(freeColumns.size(),
                             std::vector<std::string>(static_cast<std::size_t>(unknowns), "0"));
    for (int j = 0; j < unknowns; ++j) {
        const int row = pivotRowOf[static_cast<std::size_t>(j)];
        if (row < 0) {
            // The position among the free columns numbers the parameter: with columns 1 and 3
            // free, column 3 gives k = 1 and is named t2.
            const auto k = static_cast<std::size_t>(
                std::find(freeColumns.begin(), freeColumns.end(), j) - freeColumns.begin());
            answer.solution.emplace_back("0");
            answer.directions[k][static_cast<std::size_t>(j)] = "1";
            answer.generalValues.push_back("t" + integerText(static_cast<int>(k) + 1));
            continue;
        }
        // For the row 1 0 2 | 3 with column 2 free, the constant is 3 and the coefficient -2: the
        // direction gets "-2" and the general value reads 3 − 2·t1.
        const std::vector<Fraction>& pivotRow = a[static_cast<std::size_t>(row)];
        const std::string constant = fractionText(pivotRow[static_cast<std::size_t>(unknowns)]);
        std::vector<ParameterTerm> terms;
        for (std::size_t k = 0; k < freeColumns.size(); ++k) {
            const Fraction coefficient = -pivotRow[static_cast<std::size_t>(freeColumns[k])];
            answer.directions[k][static_cast<std::size_t>(j)] = fractionText(coefficient);
            // Zero terms are left out of the written value, though the direction vector still
            // records their "0". The sign goes apart from the magnitude, and a magnitude of 1 is
            // left empty so that the text shows t1 and not 1·t1.
            if (sgn(coefficient) != 0) {
                terms.push_back(
                    {sgn(coefficient) < 0,
                     abs(coefficient) == 1 ? std::string() : fractionText(abs(coefficient)),
                     "t" + integerText(static_cast<int>(k) + 1)});
            }
        }
        answer.solution.push_back(constant);
        answer.generalValues.push_back(generalValueText(constant, terms));
    }
}

} // namespace

TextMatrix textRows(const std::vector<std::string>& texts, int columns) {
    TextMatrix rows;
    // The size of `texts` must be a multiple of `columns`, since each step takes a whole row. Zero
    // or negative columns give no rows instead of a loop that never advances.
    for (auto row = texts.begin(); columns > 0 && row != texts.end(); row += columns) {
        rows.emplace_back(row, row + columns);
    }
    return rows;
}

TextMatrix readTextBlock(const Providers& cells, GridId grid, int rows, int columns) {
    TextMatrix block(static_cast<std::size_t>(rows));
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            // The provider takes the column before the row, both counted from 1, while the block
            // is indexed by row from 0.
            block[static_cast<std::size_t>(r) - 1].push_back(cells.cellText(grid, c, r));
        }
    }
    return block;
}

TextMatrix exactValueTexts(const TextMatrix& cells, const NumberFormat& format) {
    return texts(exactMatrix(cells, format));
}

SystemAnswer solveSystemExactly(const TextMatrix& cells, const NumberFormat& format,
                                StepLog* steps) {
    SystemAnswer answer;
    NumberMatrix<Fraction> a = exactMatrix(cells, format);
    // Taken before the reduction, which overwrites `a` in place; it is also the input handed to
    // the algebra module.
    answer.typed = texts(a);
    answer.equations = static_cast<int>(a.size());
    answer.unknowns = a.empty() ? 0 : static_cast<int>(a.front().size()) - 1;
    std::vector<int> pivots;
    // The module returns only the final form, so a caller that wants the row operations gets the
    // elimination here. The same elimination serves when the module cannot be opened.
    const algebra::Entry* algebra = steps ? nullptr : exactAlgebra();
    if (!algebra) {
        pivots = reduceToEchelonForm(a, steps);
        answer.reduced = texts(a);
    } else {
        // The reduced form is unique: FLINT's faster reduction gives the same one.
        algebra::ReducedRows reduced = algebra->reducedRowEchelonForm(answer.typed);
        pivots = std::move(reduced.pivots);
        answer.reduced = std::move(reduced.rows);
        // Reads the module's texts back into `a`, so that the general solution below is taken from
        // the same matrix on both paths, and applies the digit limit to each value.
        for (std::size_t r = 0; r < a.size(); ++r) {
            for (std::size_t c = 0; c < a[r].size(); ++c) {
                a[r][c] = Fraction(answer.reduced[r][c]);
                checkedFraction(a[r][c]);
            }
        }
    }
    // Each pivot is one independent row of A|b. Those left of column `unknowns` count for A alone,
    // so the two ranks differ by at most one, when b's column holds a pivot.
    answer.rankAugmented = static_cast<int>(pivots.size());
    answer.rank = static_cast<int>(
        std::count_if(pivots.begin(), pivots.end(), [&](int c) { return c < answer.unknowns; }));
    if (answer.rankAugmented > answer.rank) {
        answer.kind = SystemKind::None;
        answer.contradictionRow = answer.rankAugmented; // the last pivot is b's
        return answer;
    }
    // With a pivot for every unknown there are no free columns, and the general values are then
    // just the constants.
    answer.kind = answer.rank == answer.unknowns ? SystemKind::Unique : SystemKind::Infinite;
    readGeneralSolution(a, pivots, answer);
    return answer;
}

MatrixAnswer analyseMatrixExactly(const TextMatrix& cells, const NumberFormat& format,
                                  StepLog* steps) {
    MatrixAnswer answer;
    const NumberMatrix<Fraction> a = exactMatrix(cells, format);
    const int n = static_cast<int>(a.size());
    answer.order = n;
    answer.typed = texts(a);

    NumberMatrix<Fraction> triangular = a;
    // triangulate() needs a log, but its operations are dropped: the steps shown are those of the
    // elimination on (A | I).
    StepLog unused;
    // An odd result from triangulate() starts the product at -1, because each row swap negates a
    // determinant. The diagonal product then completes it.
    Fraction determinant = triangulate(triangular, FractionArithmetic{}, unused) % 2 ? -1 : 1;
    for (int k = 0; k < n; ++k) {
        determinant *= triangular[static_cast<std::size_t>(k)][static_cast<std::size_t>(k)];
    }
    answer.determinant = fractionText(checkedFraction(determinant));

    NumberMatrix<Fraction> augmented = a;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            augmented[static_cast<std::size_t>(r)].emplace_back(r == c ? 1 : 0);
        }
    }
    if (steps) {
        // The steps start from (A | I), as on paper.
        TextMatrix start = texts(augmented);
        // The bar goes into the texts only; the numeric matrix keeps 2n columns.
        for (std::vector<std::string>& row : start) {
            row.insert(row.begin() + n, "|");
        }
        steps->addOperation("(A | I)");
        steps->closeGroup(matrixLines(start, MatrixLayout::System));
    }
    // (A | I) has n pivots even for a singular A, so only those in the first n columns give its
    // rank. For rows 1 2 and 2 4 the pivots fall in columns 0 and 2, and the rank is 1. Passing n
    // draws the bar in the logged matrices.
    const std::vector<int> pivots = reduceToEchelonForm(augmented, steps, n);
    answer.rank =
        static_cast<int>(std::count_if(pivots.begin(), pivots.end(), [n](int c) { return c < n; }));
    // At full rank the left half has become I, so the right half is the inverse. Otherwise
    // `inverse` stays empty, which inverseLines() takes as the sign that there is none.
    if (answer.rank == n) {
        for (const std::vector<Fraction>& row : augmented) {
            std::vector<std::string>& values = answer.inverse.emplace_back();
            for (auto value = row.begin() + n; value != row.end(); ++value) {
                values.push_back(fractionText(*value));
            }
        }
    }
    return answer;
}

std::vector<std::string> classificationLines(const SystemAnswer& answer,
                                             const std::vector<std::string>& labels) {
    std::vector<std::string> lines{
        roucheFrobeniusLine(answer.rank, answer.rankAugmented, answer.unknowns)};
    std::vector<std::string> unknowns;
    for (const std::string& label : labels) {
        unknowns.push_back(unknownOfLabel(label));
    }
    if (answer.kind == SystemKind::None) {
        lines.push_back(impossibleEquationLine(answer.contradictionRow, unknowns));
        return lines;
    }
    // An incompatible system has already returned, so the values exist here. The second bound
    // stops at the last label when there are fewer labels than unknowns.
    for (std::size_t i = 0; i < answer.generalValues.size() && i < labels.size(); ++i) {
        lines.push_back(labels[i]);
        lines.push_back(withMinusSign(answer.generalValues[i]));
    }
    if (answer.kind == SystemKind::Infinite) {
        for (std::string& line :
             vectorSolutionLines(unknowns, answer.solution, answer.directions)) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

std::vector<std::string> inverseLines(const MatrixAnswer& answer) {
    std::vector<std::string> lines{"rango(A) = " + integerText(answer.rank)};
    if (answer.inverse.empty()) {
        lines.emplace_back("A no tiene inversa (Det A = 0)");
        return lines;
    }
    lines.emplace_back("A\u207B\u00B9 ="); // A⁻¹
    for (std::string& line : matrixLines(answer.inverse, MatrixLayout::Determinant)) {
        lines.push_back(withMinusSign(line));
    }
    return lines;
}

} // namespace kova
