// SPDX-License-Identifier: GPL-2.0-or-later
// The Gauss-Jordan command: echo, convert, eliminate, report; in the fractions mode exactly, for
// a system of any shape, with its ranks and kind; in the steps mode with the row operations
// before the result.
#include "solvers/gauss_jordan.h"

#include "solvers/cell_grid.h"
#include "solvers/command_frame.h"
#include "solvers/commands.h"
#include "solvers/exact_analysis.h"
#include "solvers/exam_text.h"
#include "solvers/extended.h"
#include "solvers/parametric_system.h"
#include "solvers/row_elimination.h"

#include <charconv>
#include <string>
#include <vector>

namespace kova {

namespace {

// Divides row k by its pivot, copied first so that the later columns still use it.
void divideRow(WorkingMatrix& a, int k, int columns) {
    const double pivot = a.at(k, k);
    for (int c = 1; c <= columns; ++c) {
        a.at(c, k) = extendedQuotient(a.at(c, k), pivot);
    }
}

// Row r minus f times row k, with f copied before row r changes; the product and the
// difference are both extended, only the stored element is rounded.
double eliminateFrom(WorkingMatrix& a, int k, int r, int columns) {
    const Extended factor = a.at(k, r);
    for (int c = 1; c <= columns; ++c) {
        const Extended product = Extended{a.at(c, k)} * factor;
        a.at(c, r) = roundToDouble(Extended{a.at(c, r)} - product);
    }
    return static_cast<double>(factor);
}

std::string valueRow(const WorkingMatrix& a, int row, int columns, const NumberFormat& format) {
    std::string line;
    for (int c = 1; c <= columns; ++c) {
        line += numberToText(a.at(c, row), format);
        line += ' ';
    }
    return line;
}

std::string unknownLabel(int i) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, i);
    return "x[" + std::string(digits, result.ptr) + "] =";
}

void appendLines(Providers& providers, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        providers.appendLine(line);
    }
}

// The standard elimination's operations as the steps mode writes them; divisions by 1 and
// subtractions of 0 times a row change nothing and are left out.
class StepObserver : public EliminationObserver {
public:
    StepObserver(StepLog& steps, int rows, int columns, const NumberFormat& format)
        : steps_(steps), rows_(rows), columns_(columns), arithmetic_{format} {}

    void rowDivided(int row, double divisor) override {
        if (divisor != 1.0) {
            steps_.addOperation(scaleRowLine(row, arithmetic_.reciprocalText(divisor)));
        }
    }
    void rowReduced(int target, int source, double factor) override {
        if (factor != 0.0) {
            steps_.addOperation(reductionLine(target, source, factor, arithmetic_));
        }
    }
    void pivotDone(const WorkingMatrix& a) override {
        if (!steps_.hasPendingOperations()) {
            return;
        }
        std::vector<std::string> lines{"["};
        for (int r = 1; r <= rows_; ++r) {
            lines.push_back(valueRow(a, r, columns_, arithmetic_.format));
        }
        lines.emplace_back("]");
        steps_.closeGroup(std::move(lines));
    }

private:
    StepLog& steps_;
    int rows_;
    int columns_;
    DoubleArithmetic arithmetic_;
};

// Runs `eliminate`; where it fails, the steps done until then are appended before the failure
// goes on, so that the user sees where the elimination stopped.
template <class Eliminate>
void eliminateWithSteps(Providers& providers, StepLog& steps, const Eliminate& eliminate) {
    try {
        eliminate();
    } catch (const SolveFailure&) {
        appendLines(providers, steps.finishedLines());
        throw;
    }
    appendLines(providers, steps.finishedLines());
}

// The result lines: heading, reduced matrix, and x[i] from its last column.
void appendResult(Providers& providers, const std::vector<std::vector<std::string>>& values) {
    providers.appendLine(std::string(kGaussJordanHeading));
    appendLines(providers, matrixLines(values, MatrixLayout::System));
    for (std::size_t i = 0; i < values.size(); ++i) {
        providers.appendLine(unknownLabel(static_cast<int>(i) + 1));
        providers.appendLine(values[i].back());
    }
}

// The fractions mode's report after the echo: the steps, the reduced matrix, the ranks and the
// kind of system with its solution; a system with a parameter discussed by cases. False, with
// nothing appended, where a value is past the digit limit. A block of one column has no unknowns to
// classify: its reduced form and its values, as the standard report gives them.
bool reportExactly(Providers& providers, const std::vector<std::string>& texts, int n, int m,
                   const NumberFormat& format, bool withSteps) {
    const TextMatrix cells = textRows(texts, m);
    std::vector<std::string> labels;
    for (int i = 1; i < m; ++i) {
        labels.push_back(unknownLabel(i));
    }
    if (m >= 2 && hasParameter(cells)) {
        try {
            const ParametricSystem system = discussParametricSystem(cells, format, withSteps);
            appendLines(providers, parametricReportLines(system, labels, format));
            return true;
        } catch (const FractionLimitExceeded&) {
            return false;
        }
    }
    StepLog steps;
    SystemAnswer answer;
    try {
        if (m < n && m < 2) {
            throw SolveFailure("fewer columns than rows: no pivot for the last rows");
        }
        answer = solveSystemExactly(cells, format, withSteps ? &steps : nullptr);
    } catch (const FractionLimitExceeded&) {
        return false;
    }
    appendLines(providers, withMinusSign(steps.finishedLines()));
    if (m < 2) {
        appendResult(providers, answer.reduced);
        return true;
    }
    providers.appendLine(std::string(kReducedFormHeading));
    appendLines(providers, withMinusSign(matrixLines(answer.reduced, MatrixLayout::System)));
    appendLines(providers, classificationLines(answer, labels));
    return true;
}

void reportInDoubles(Providers& providers, const std::vector<std::string>& texts, int n, int m,
                     const NumberFormat& format, bool withSteps) {
    WorkingMatrix a;
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= m; ++c) {
            a.at(c, r) =
                convertCellText(texts[static_cast<std::size_t>((r - 1) * m + c - 1)], format);
        }
    }
    if (withSteps) {
        StepLog steps;
        StepObserver observer(steps, n, m, format);
        eliminateWithSteps(providers, steps, [&] { eliminateGaussJordan(a, n, m, &observer); });
    } else {
        eliminateGaussJordan(a, n, m);
    }

    std::vector<std::vector<std::string>> values(static_cast<std::size_t>(n));
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= m; ++c) {
            values[static_cast<std::size_t>(r - 1)].push_back(numberToText(a.at(c, r), format));
        }
    }
    appendResult(providers, values);
}

} // namespace

void eliminateGaussJordan(WorkingMatrix& a, int rows, int columns, EliminationObserver* observer) {
    if (columns < rows) {
        throw SolveFailure("fewer columns than rows: no pivot for the last rows");
    }
    for (int k = 1; k <= rows; ++k) {
        const double pivot = a.at(k, k);
        divideRow(a, k, columns);
        if (observer) {
            observer->rowDivided(k, pivot);
        }
        for (int r = k + 1; r <= rows; ++r) {
            const double factor = eliminateFrom(a, k, r, columns);
            if (observer) {
                observer->rowReduced(r, k, factor);
            }
        }
        if (observer) {
            observer->pivotDone(a);
        }
    }
    for (int k = rows; k >= 1; --k) {
        const double pivot = a.at(k, k);
        divideRow(a, k, columns);
        if (observer) {
            observer->rowDivided(k, pivot);
        }
        for (int r = k - 1; r >= 1; --r) {
            const double factor = eliminateFrom(a, k, r, columns);
            if (observer) {
                observer->rowReduced(r, k, factor);
            }
        }
        if (observer) {
            observer->pivotDone(a);
        }
    }
}

CommandOutcome gaussJordanCommand(Providers& providers, const NumberFormat& format) {
    const ReportModes modes = providers.reportModes();
    return runInCommandFrame(providers, [&] {
        const SystemSize size = detectSystemSize(providers);
        const int n = size.rows;
        const int m = size.columns;

        std::vector<std::string> texts;
        texts.reserve(static_cast<std::size_t>(n * m));
        providers.appendLine("[");
        for (int r = 1; r <= n; ++r) {
            std::string line;
            for (int c = 1; c <= m; ++c) {
                texts.push_back(providers.cellText(GridId::System, c, r));
                line += texts.back();
                line += ' ';
            }
            providers.appendLine(line);
        }
        providers.appendLine("]");

        if (modes.fractions && reportExactly(providers, texts, n, m, format, modes.steps)) {
            return;
        }
        reportInDoubles(providers, texts, n, m, format, modes.steps);
        if (modes.fractions) {
            providers.appendLine(std::string(kFractionsFallbackNote));
        }
    });
}

} // namespace kova
