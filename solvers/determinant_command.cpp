// SPDX-License-Identifier: GPL-2.0-or-later
// The determinant grid's "OK": its shape selects a determinant of order 2 to 6 or Cramer's
// rule; the determinant commands themselves, with the exact value, the steps of elimination,
// the rank and the inverse where the user asked for them.
#include "solvers/cell_grid.h"
#include "solvers/command_frame.h"
#include "solvers/commands.h"
#include "solvers/determinants.h"
#include "solvers/eigen_report.h"
#include "solvers/exact_analysis.h"
#include "solvers/exam_text.h"
#include "solvers/parametric_system.h"
#include "solvers/row_elimination.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace kova {

namespace {

constexpr int kLastDataIndex = 6;

// Converts the order x order block row by row; the first text that is not a number fails.
template <std::size_t Count>
std::array<double, Count> convertBlock(const std::vector<std::string>& texts,
                                       const NumberFormat& format) {
    std::array<double, Count> a{};
    for (std::size_t i = 0; i < Count; ++i) {
        a[i] = convertCellText(texts[i], format);
    }
    return a;
}

double computeDeterminant(int order, const std::vector<std::string>& texts,
                          const NumberFormat& format) {
    switch (order) {
    case 2: {
        // The 2 x 2 rule converts the texts itself, inside its products.
        double determinant = 0.0;
        D2x2(TextValue::text(texts[0]), TextValue::text(texts[1]), TextValue::text(texts[2]),
             TextValue::text(texts[3]), determinant, format);
        return determinant;
    }
    case 3:
        return D3x3(convertBlock<9>(texts, format));
    case 4:
        return D4x4(convertBlock<16>(texts, format));
    case 5:
        return D5x5(convertBlock<25>(texts, format));
    default:
        return D6x6(convertBlock<36>(texts, format));
    }
}

// What follows the echo lines: the steps, if asked for, the value, and what follows it (the
// rank and the inverse).
struct DeterminantResult {
    std::vector<std::string> steps;
    std::string value;
    std::vector<std::string> after;
};

// The texts converted row by row, as the standard command converts them.
template <class Number>
NumberMatrix<Number> squareMatrix(int order, const std::vector<std::string>& texts,
                                  Number (*convert)(std::string_view, const NumberFormat&),
                                  const NumberFormat& format) {
    NumberMatrix<Number> a(static_cast<std::size_t>(order));
    for (int r = 0; r < order; ++r) {
        for (int c = 0; c < order; ++c) {
            a[r].push_back(convert(texts[static_cast<std::size_t>(r * order + c)], format));
        }
    }
    return a;
}

// The rank and the inverse, after the steps of Gauss-Jordan on [A | I] where they are asked for.
std::vector<std::string> rankAndInverse(int order, const std::vector<std::string>& texts,
                                        const NumberFormat& format, bool withSteps) {
    StepLog steps;
    const MatrixAnswer answer =
        analyseMatrixExactly(textRows(texts, order), format, withSteps ? &steps : nullptr);
    std::vector<std::string> lines = withMinusSign(steps.finishedLines());
    for (std::string& line : inverseLines(answer)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

// The eigenvalues after everything else, where they are asked for.
void appendEigenLines(DeterminantResult& result, const TextMatrix& cells,
                      const NumberFormat& format, ReportModes modes) {
    if (modes.eigen) {
        for (std::string& line : eigenLines(cells, format, modes.steps)) {
            result.after.push_back(std::move(line));
        }
    }
}

// "Det A = (−1)^1 · producto de la diagonal = (−1)^1 · 2 · (−1/2) · 3 = 3": how the triangular
// form's diagonal and the exchanges that led to it give the determinant.
std::string diagonalProductLine(int exchanges, const NumberMatrix<Fraction>& triangular,
                                const Fraction& determinant) {
    const std::string sign = "(-1)^" + integerText(exchanges);
    std::string line = "Det A = " + sign + " · producto de la diagonal = " + sign;
    for (std::size_t k = 0; k < triangular.size(); ++k) {
        const Fraction& d = triangular[k][k];
        line += " · " + (sgn(d) < 0 ? "(" + fractionText(d) + ")" : fractionText(d));
    }
    return withMinusSign(line + " = " + fractionText(determinant));
}

// The exact value by elimination, which also gives the steps; with a parameter, the determinant
// as a polynomial, discussed by cases. FractionLimitExceeded where a value is past the digit
// limit.
DeterminantResult exactDeterminant(int order, const std::vector<std::string>& texts,
                                   const NumberFormat& format, ReportModes modes) {
    const TextMatrix cells = textRows(texts, order);
    if (hasParameter(cells)) {
        const ParametricMatrix matrix = discussParametricMatrix(cells, format, modes.steps);
        DeterminantResult result;
        result.steps = matrix.determinantSteps;
        result.value = matrix.discussion.determinant.report;
        result.after = parametricMatrixLines(matrix, modes.inverse, format);
        appendEigenLines(result, cells, format, modes);
        return result;
    }
    const bool withSteps = modes.steps;
    const FractionArithmetic arithmetic;
    NumberMatrix<Fraction> a = squareMatrix<Fraction>(order, texts, exactCellValue, format);
    StepLog steps;
    const int exchanges = triangulate(a, arithmetic, steps);
    Fraction determinant = exchanges % 2 != 0 ? -1 : 1;
    for (int k = 0; k < order; ++k) {
        determinant *= a[k][k];
    }
    DeterminantResult result;
    result.value = withMinusSign(fractionText(checkedFraction(determinant)));
    if (withSteps) {
        // The product closes the steps, before the blank line that ends them.
        result.steps = withMinusSign(steps.finishedLines());
        if (!result.steps.empty()) {
            result.steps.pop_back();
        }
        result.steps.push_back(diagonalProductLine(exchanges, a, determinant));
        result.steps.emplace_back();
    }
    if (modes.inverse) {
        result.after = rankAndInverse(order, texts, format, withSteps);
    }
    appendEigenLines(result, cells, format, modes);
    return result;
}

// The standard value; the steps come from an elimination in doubles that only shows the way.
DeterminantResult standardDeterminant(int order, const std::vector<std::string>& texts,
                                      const NumberFormat& format, bool withSteps) {
    DeterminantResult result;
    result.value = numberToText(computeDeterminant(order, texts, format), format);
    if (withSteps) {
        const DoubleArithmetic arithmetic{format};
        NumberMatrix<double> a = squareMatrix<double>(order, texts, convertCellText, format);
        StepLog steps;
        try {
            triangulate(a, arithmetic, steps);
        } catch (const SolveFailure&) {
            // A value the elimination forms (after a tiny pivot, say) is beyond the double
            // range although the formula's is not: the steps stop there, the value stands.
        }
        result.steps = steps.finishedLines();
    }
    return result;
}

} // namespace

DeterminantGridCommand detectDeterminantGridCommand(const Providers& providers) {
    const int rows = countFilledDown(providers, GridId::Determinant, 1, kLastDataIndex);
    const int columns = countFilledRight(providers, GridId::Determinant, 1, kLastDataIndex);
    if (rows == columns) {
        switch (rows) {
        case 2:
            return DeterminantGridCommand::Determinant2;
        case 3:
            return DeterminantGridCommand::Determinant3;
        case 4:
            return DeterminantGridCommand::Determinant4;
        case 5:
            return DeterminantGridCommand::Determinant5;
        case 6:
            return DeterminantGridCommand::Determinant6;
        default:
            return DeterminantGridCommand::None;
        }
    }
    if (rows == 2 && columns == 3) {
        return DeterminantGridCommand::Cramer2;
    }
    if (rows == 3 && columns == 4) {
        return DeterminantGridCommand::Cramer3;
    }
    return DeterminantGridCommand::None;
}

CommandOutcome determinantCommand(int order, Providers& providers, const NumberFormat& format) {
    if (order < 2 || order > kLastDataIndex) {
        return CommandOutcome::NotStarted;
    }
    const ReportModes modes = providers.reportModes();
    return runInCommandFrame(providers, [&] {
        // Row by row; the grid cannot change during the command, so the texts read for the
        // conversion are also those echoed.
        std::vector<std::string> texts;
        texts.reserve(static_cast<std::size_t>(order * order));
        for (int row = 1; row <= order; ++row) {
            for (int column = 1; column <= order; ++column) {
                texts.push_back(providers.cellText(GridId::Determinant, column, row));
            }
        }
        // Everything is computed before the first line, so a failure appends nothing.
        DeterminantResult result;
        bool fellBack = false;
        if (modes.fractions) {
            try {
                result = exactDeterminant(order, texts, format, modes);
            } catch (const FractionLimitExceeded&) {
                fellBack = true;
            }
        }
        if (!modes.fractions || fellBack) {
            result = standardDeterminant(order, texts, format, modes.steps);
        }

        for (int row = 1; row <= order; ++row) {
            std::string line = row == 1 ? "[" : "";
            for (int column = 1; column <= order; ++column) {
                if (column > 1) {
                    line += ' ';
                }
                line += texts[static_cast<std::size_t>((row - 1) * order + column - 1)];
            }
            if (row == order) {
                line += ']';
            }
            providers.appendLine(line);
        }
        for (const std::string& line : result.steps) {
            providers.appendLine(line);
        }
        providers.appendLine("Det A = ");
        providers.appendLine(result.value);
        for (const std::string& line : result.after) {
            providers.appendLine(line);
        }
        if (fellBack) {
            providers.appendLine(std::string(kFractionsFallbackNote));
        }
    });
}

CommandOutcome runDeterminantGrid(Providers& providers, const NumberFormat& format) {
    switch (detectDeterminantGridCommand(providers)) {
    case DeterminantGridCommand::Determinant2:
        return determinantCommand(2, providers, format);
    case DeterminantGridCommand::Determinant3:
        return determinantCommand(3, providers, format);
    case DeterminantGridCommand::Determinant4:
        return determinantCommand(4, providers, format);
    case DeterminantGridCommand::Determinant5:
        return determinantCommand(5, providers, format);
    case DeterminantGridCommand::Determinant6:
        return determinantCommand(6, providers, format);
    case DeterminantGridCommand::Cramer2:
        return cramerCommand(2, providers, format);
    case DeterminantGridCommand::Cramer3:
        return cramerCommand(3, providers, format);
    case DeterminantGridCommand::None:
        break;
    }
    return CommandOutcome::NotStarted;
}

} // namespace kova
