// The Gauss-Jordan command: echo, convert, eliminate, report.
#include "solvers/gauss_jordan.h"

#include "solvers/cell_grid.h"
#include "solvers/command_frame.h"
#include "solvers/commands.h"
#include "solvers/extended.h"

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
void eliminateFrom(WorkingMatrix& a, int k, int r, int columns) {
    const Extended factor = a.at(k, r);
    for (int c = 1; c <= columns; ++c) {
        const Extended product = Extended{a.at(c, k)} * factor;
        a.at(c, r) = roundToDouble(Extended{a.at(c, r)} - product);
    }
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

} // namespace

void eliminateGaussJordan(WorkingMatrix& a, int rows, int columns) {
    if (columns < rows) {
        throw SolveFailure("fewer columns than rows: no pivot for the last rows");
    }
    for (int k = 1; k <= rows; ++k) {
        divideRow(a, k, columns);
        for (int r = k + 1; r <= rows; ++r) {
            eliminateFrom(a, k, r, columns);
        }
    }
    for (int k = rows; k >= 1; --k) {
        divideRow(a, k, columns);
        for (int r = k - 1; r >= 1; --r) {
            eliminateFrom(a, k, r, columns);
        }
    }
}

CommandOutcome gaussJordanCommand(Providers& providers, const NumberFormat& format) {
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

        WorkingMatrix a;
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c <= m; ++c) {
                a.at(c, r) =
                    convertCellText(texts[static_cast<std::size_t>((r - 1) * m + c - 1)], format);
            }
        }
        eliminateGaussJordan(a, n, m);

        providers.appendLine("La solución despues de aplicar el metodo de Gauss-Jordan");
        providers.appendLine("[");
        for (int r = 1; r <= n; ++r) {
            providers.appendLine(valueRow(a, r, m, format));
        }
        providers.appendLine("]");
        for (int i = 1; i <= n; ++i) {
            providers.appendLine(unknownLabel(i));
            providers.appendLine(numberToText(a.at(m, i), format));
        }
    });
}

} // namespace kova
