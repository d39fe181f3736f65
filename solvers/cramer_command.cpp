// SPDX-License-Identifier: GPL-2.0-or-later
// Cramer's rule for two or three unknowns on the determinant grid. Every product, sum,
// difference and quotient is rounded to a double before it is used further; in the fractions
// mode everything is exact instead, and a system whose Delta is 0 is classified.
#include "solvers/cell_grid.h"
#include "solvers/command_frame.h"
#include "solvers/commands.h"
#include "solvers/exact_analysis.h"
#include "solvers/exam_text.h"
#include "solvers/gauss_jordan.h"
#include "solvers/grid_providers.h"
#include "solvers/parametric_system.h"
#include "solvers/row_elimination.h"
#include "solvers/text_value.h"

#include <array>
#include <string>
#include <vector>

namespace kova {

namespace {

struct Solution {
    double delta = 0.0;
    std::array<double, 3> numerators{}; // Dx, Dy, Dz
    std::array<double, 3> unknowns{};
};

// (left x right) at extended precision, rounded; the right operand is converted first.
TextValue product(TextValue left, const TextValue& right, const NumberFormat& format) {
    multiplyBy(left, right, format);
    return left;
}

TextValue difference(TextValue left, const TextValue& right, const NumberFormat& format) {
    subtract(left, right, format);
    return left;
}

TextValue sum(TextValue left, const TextValue& right, const NumberFormat& format) {
    add(left, right, format);
    return left;
}

double quotient(TextValue left, const TextValue& right, const NumberFormat& format) {
    divideBy(left, right, format);
    return left.toNumber(format);
}

// Columns of text values, indexed by equation.
using Column3 = std::array<TextValue, 3>;

// (((P1 Q2) R3 + (P2 Q3) R1) + (P3 Q1) R2) - (((P2 Q1) R3 + (P1 Q3) R2) + (P3 Q2) R1), each
// step in its own statement so that the order of evaluation is the written one.
TextValue ruleOfThree(const Column3& p, const Column3& q, const Column3& r, const NumberFormat& f) {
    const auto triple = [&f](const TextValue& x, const TextValue& y, const TextValue& z) {
        const TextValue xy = product(x, y, f);
        return product(xy, z, f);
    };
    const TextValue p1 = triple(p[0], q[1], r[2]);
    const TextValue p2 = triple(p[1], q[2], r[0]);
    const TextValue p3 = triple(p[2], q[0], r[1]);
    const TextValue positive = sum(sum(p1, p2, f), p3, f);
    const TextValue q1 = triple(p[1], q[0], r[2]);
    const TextValue q2 = triple(p[0], q[2], r[1]);
    const TextValue q3 = triple(p[2], q[1], r[0]);
    const TextValue negative = sum(sum(q1, q2, f), q3, f);
    return difference(positive, negative, f);
}

Solution solveTwo(const CellGrid& block, const NumberFormat& f) {
    const auto cell = [&block](int column, int row) {
        return TextValue::text(block.text(column, row));
    };
    const TextValue a1 = cell(1, 1), b1 = cell(2, 1), c1 = cell(3, 1);
    const TextValue a2 = cell(1, 2), b2 = cell(2, 2), c2 = cell(3, 2);
    // Each step in its own statement so that the order of evaluation is the written one.
    const auto cross = [&f](const TextValue& p, const TextValue& q, const TextValue& r,
                            const TextValue& s) {
        const TextValue pq = product(p, q, f);
        const TextValue rs = product(r, s, f);
        return difference(pq, rs, f);
    };
    const TextValue delta = cross(a1, b2, a2, b1);
    Solution s;
    s.delta = delta.toNumber(f);
    const TextValue dx = cross(c1, b2, c2, b1);
    s.unknowns[0] = quotient(dx, delta, f);
    const TextValue dy = cross(a1, c2, a2, c1);
    s.unknowns[1] = quotient(dy, delta, f);
    s.numerators = {dx.toNumber(f), dy.toNumber(f), 0.0};
    return s;
}

Solution solveThree(const CellGrid& block, const NumberFormat& f) {
    const auto column = [&block](int c) {
        return Column3{TextValue::text(block.text(c, 1)), TextValue::text(block.text(c, 2)),
                       TextValue::text(block.text(c, 3))};
    };
    const Column3 a = column(1), b = column(2), c = column(3), d = column(4);
    const TextValue delta = ruleOfThree(a, b, c, f);
    const TextValue dx = ruleOfThree(d, b, c, f);
    const TextValue dy = ruleOfThree(a, d, c, f);
    const TextValue dz = ruleOfThree(a, b, d, f);
    Solution s;
    s.delta = delta.toNumber(f);
    s.unknowns[0] = quotient(dx, delta, f);
    s.unknowns[1] = quotient(dy, delta, f);
    s.unknowns[2] = quotient(dz, delta, f);
    s.numerators = {dx.toNumber(f), dy.toNumber(f), dz.toNumber(f)};
    return s;
}

void appendEchoTwo(Providers& providers, const CellGrid& block) {
    const auto t = [&block](int column, int row) -> const std::string& {
        return block.text(column, row);
    };
    providers.appendLine("[" + t(1, 1) + "x  " + t(2, 1) + "y  = " + t(3, 1));
    providers.appendLine(" " + t(1, 2) + "x " + t(2, 2) + "y  = " + t(3, 2) + "]");
}

void appendEchoThree(Providers& providers, const CellGrid& block) {
    for (int row = 1; row <= 3; ++row) {
        std::string line = row == 1 ? "[" : " ";
        line += block.text(1, row) + "x " + block.text(2, row) + "y " + block.text(3, row) +
                "z  = " + block.text(4, row);
        if (row == 3) {
            line += ']';
        }
        providers.appendLine(line);
    }
}

// The system as numbers, [equation][column], the right-hand side last.
template <class Number>
NumberMatrix<Number> systemMatrix(const CellGrid& block, int unknowns,
                                  Number (*convert)(std::string_view, const NumberFormat&),
                                  const NumberFormat& format) {
    NumberMatrix<Number> system(static_cast<std::size_t>(unknowns));
    for (int row = 1; row <= unknowns; ++row) {
        for (int column = 1; column <= unknowns + 1; ++column) {
            system[row - 1].push_back(convert(block.text(column, row), format));
        }
    }
    return system;
}

// The coefficient matrix, with column `replaced` (from 0) taken from the right-hand side when
// it is not negative.
template <class Number>
NumberMatrix<Number> cramerMatrix(const NumberMatrix<Number>& system, int replaced) {
    const int unknowns = static_cast<int>(system.size());
    NumberMatrix<Number> matrix(system.size());
    for (int r = 0; r < unknowns; ++r) {
        for (int c = 0; c < unknowns; ++c) {
            matrix[r].push_back(system[r][c == replaced ? unknowns : c]);
        }
    }
    return matrix;
}

Fraction exactDeterminant(const NumberMatrix<Fraction>& a) {
    if (a.size() == 2) {
        return a[0][0] * a[1][1] - a[1][0] * a[0][1];
    }
    return a[0][0] * a[1][1] * a[2][2] + a[1][0] * a[2][1] * a[0][2] + a[2][0] * a[0][1] * a[1][2] -
           a[1][0] * a[0][1] * a[2][2] - a[0][0] * a[2][1] * a[1][2] - a[2][0] * a[1][1] * a[0][2];
}

// Delta =, x =, y =, z = with their values, and the determinants before them in the steps mode.
// Exactly, Δ = and the values with the minus sign, the system classified after Δ, and a Δ of 0
// followed by the system's classification by Gauss-Jordan instead of the unknowns.
struct CramerResult {
    bool exact = false;
    std::vector<std::string> parametric; // a system with a parameter: its discussion, alone
    std::vector<std::string> steps;
    std::array<std::string, 4> values; // Delta, x, y, z
    std::vector<std::string> classification;
};

constexpr std::array<const char*, 4> kValueLabels = {"Delta =", "x =", "y =", "z ="};

// Delta, Dx, Dy (Dz) with their matrices and values, as the steps mode shows them.
// `count` of them: Delta alone where it is 0.
template <class Arithmetic>
std::vector<std::string> determinantSteps(const NumberMatrix<typename Arithmetic::Number>& system,
                                          const std::array<std::string, 4>& determinants,
                                          const Arithmetic& arithmetic, int count) {
    static constexpr std::array<const char*, 4> kLabels = {"Δ =", "Δx =", "Δy =", "Δz ="}; // Δ
    StepLog steps;
    for (int i = 0; i < count; ++i) {
        steps.addOperation(kLabels[static_cast<std::size_t>(i)]);
        std::vector<std::string> lines =
            matrixLines(cramerMatrix(system, i - 1), arithmetic, MatrixLayout::Determinant);
        lines.push_back(determinants[static_cast<std::size_t>(i)]);
        steps.closeGroup(std::move(lines));
    }
    return steps.finishedLines();
}

// A system with Delta = 0 has no unique solution: Gauss-Jordan on it says whether it has none or
// infinitely many, and gives them (with its own steps after Delta's).
std::vector<std::string> singularClassification(const CellGrid& block, int unknowns,
                                                const NumberFormat& format, bool withSteps) {
    const TextMatrix cells = readTextBlock(GridProviders(GridId::Determinant, block),
                                           GridId::Determinant, unknowns, unknowns + 1);
    StepLog steps;
    const SystemAnswer answer = solveSystemExactly(cells, format, withSteps ? &steps : nullptr);
    std::vector<std::string> lines{"Δ = 0: no se puede aplicar la regla de Cramer"};
    for (std::string& line : withMinusSign(steps.finishedLines())) {
        lines.push_back(std::move(line));
    }
    lines.emplace_back(kReducedFormHeading);
    for (std::string& line : withMinusSign(matrixLines(answer.reduced, MatrixLayout::System))) {
        lines.push_back(std::move(line));
    }
    const std::vector<std::string> labels(kValueLabels.begin() + 1,
                                          kValueLabels.begin() + 1 + unknowns);
    for (std::string& line : classificationLines(answer, labels)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

// FractionLimitExceeded where a value is past the digit limit.
CramerResult exactCramer(const CellGrid& block, int unknowns, const NumberFormat& format,
                         bool withSteps) {
    const TextMatrix cells = readTextBlock(GridProviders(GridId::Determinant, block),
                                           GridId::Determinant, unknowns, unknowns + 1);
    if (hasParameter(cells)) {
        const std::vector<std::string> labels(kValueLabels.begin() + 1,
                                              kValueLabels.begin() + 1 + unknowns);
        CramerResult result;
        result.parametric = parametricReportLines(discussParametricSystem(cells, format, withSteps),
                                                  labels, format);
        return result;
    }
    const NumberMatrix<Fraction> system =
        systemMatrix<Fraction>(block, unknowns, exactCellValue, format);
    const Fraction delta = checkedFraction(exactDeterminant(cramerMatrix(system, -1)));
    CramerResult result;
    result.exact = true;
    std::array<std::string, 4> determinants{fractionText(delta)};
    result.values[0] = withMinusSign(determinants[0]);
    if (sgn(delta) == 0) {
        if (withSteps) {
            result.steps =
                withMinusSign(determinantSteps(system, determinants, FractionArithmetic{}, 1));
        }
        result.classification = singularClassification(block, unknowns, format, withSteps);
        return result;
    }
    for (int i = 0; i < unknowns; ++i) {
        const Fraction numerator = checkedFraction(exactDeterminant(cramerMatrix(system, i)));
        determinants[static_cast<std::size_t>(i) + 1] = fractionText(numerator);
        result.values[static_cast<std::size_t>(i) + 1] =
            withMinusSign(fractionText(checkedFraction(Fraction(numerator / delta))));
    }
    if (withSteps) {
        result.steps = withMinusSign(
            determinantSteps(system, determinants, FractionArithmetic{}, unknowns + 1));
    }
    return result;
}

CramerResult standardCramer(const CellGrid& block, int unknowns, const NumberFormat& format,
                            bool withSteps) {
    const Solution solution = unknowns == 2 ? solveTwo(block, format) : solveThree(block, format);
    CramerResult result;
    std::array<std::string, 4> determinants{numberToText(solution.delta, format)};
    result.values[0] = determinants[0];
    for (std::size_t i = 0; i < static_cast<std::size_t>(unknowns); ++i) {
        determinants[i + 1] = numberToText(solution.numerators[i], format);
        result.values[i + 1] = numberToText(solution.unknowns[i], format);
    }
    if (withSteps) {
        const DoubleArithmetic arithmetic{format};
        result.steps =
            determinantSteps(systemMatrix<double>(block, unknowns, convertCellText, format),
                             determinants, arithmetic, unknowns + 1);
    }
    return result;
}

} // namespace

CommandOutcome cramerCommand(int unknowns, Providers& providers, const NumberFormat& format) {
    if (unknowns != 2 && unknowns != 3) {
        return CommandOutcome::NotStarted;
    }
    const ReportModes modes = providers.reportModes();
    return runInCommandFrame(providers, [&] {
        // The texts of the block, read in row order; nothing else of the grid is read.
        CellGrid block(unknowns + 2, unknowns + 1);
        for (int row = 1; row <= unknowns; ++row) {
            for (int column = 1; column <= unknowns + 1; ++column) {
                block.setText(column, row, providers.cellText(GridId::Determinant, column, row));
            }
        }
        // Everything is computed before the first line, so a failure appends nothing.
        CramerResult result;
        bool fellBack = false;
        if (modes.fractions) {
            try {
                result = exactCramer(block, unknowns, format, modes.steps);
            } catch (const FractionLimitExceeded&) {
                fellBack = true;
            }
        }
        if (!modes.fractions || fellBack) {
            result = standardCramer(block, unknowns, format, modes.steps);
        }

        if (unknowns == 2) {
            appendEchoTwo(providers, block);
        } else {
            appendEchoThree(providers, block);
        }
        for (const std::string& line : result.parametric) {
            providers.appendLine(line);
        }
        if (!result.parametric.empty()) {
            return;
        }
        for (const std::string& line : result.steps) {
            providers.appendLine(line);
        }
        const int values = result.classification.empty() ? unknowns + 1 : 1;
        for (int i = 0; i < values; ++i) {
            providers.appendLine(
                i == 0 && result.exact ? "Δ =" : kValueLabels[static_cast<std::size_t>(i)]);
            providers.appendLine(result.values[static_cast<std::size_t>(i)]);
            if (i == 0 && result.exact && result.classification.empty()) {
                // Δ ≠ 0: both ranks are the number of unknowns.
                providers.appendLine(roucheFrobeniusLine(unknowns, unknowns, unknowns));
            }
        }
        for (const std::string& line : result.classification) {
            providers.appendLine(line);
        }
        if (fellBack) {
            providers.appendLine(std::string(kFractionsFallbackNote));
        }
    });
}

} // namespace kova
